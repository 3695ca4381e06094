#include "foundation/KKonstanten.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>

// The program with all its libraries knows every constant: the shipped constants file names none it
// does not know, each of its values keeps its constant's range and is the constant's built-in value.
TEST(MitgelieferteDatenTest, KonstantenDateiKenntJedenNamenUndHaeltJedenBereich)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  CLogMitschnitt log;
  ASSERT_TRUE(KKonstanten::istDateiGelesen());
  EXPECT_EQ(KKonstanten::pruefeAlle(), 0);
  // Each built-in value is the shipped one: a test or tool that runs without the file plays the game's numbers.
  for (const std::string & abweichung : KKonstanten::getAbweichendeEingebauteWerte())
    ADD_FAILURE() << abweichung;
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 0u);
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

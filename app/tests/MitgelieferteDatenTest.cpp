#include "foundation/KKonstanten.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

// The program with all its libraries knows every constant: the shipped constants file names none it
// does not know, each of its values keeps its constant's range, and each is the constant's built-in
// value except where the shipped balance makes its own choice, listed here.
TEST(MitgelieferteDatenTest, KonstantenDateiKenntJedenNamenUndHaeltJedenBereich)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  CLogMitschnitt log;
  ASSERT_TRUE(KKonstanten::istDateiGelesen());
  EXPECT_EQ(KKonstanten::pruefeAlle(), 0);
  // The shipped file's own choices: a conflict upkeep factor a tenth of the built-in one, the pointer
  // held above the status bar's band while dragging, national parks small enough for the savanna
  // maps, and its own layout of the staff menus' buttons.
  const std::set<std::string> eigeneWahl = {
    "GebaeudeKonfliktFelderUnterhaltsWert", "SpielansichtEinschraenkungDesMausBereichs",
    "SpielerDefaultNationalParkTurmEinzugsGebiet",
    "AngestelltenMenueAngestelltenAusschaltenSpalte", "AngestelltenMenueAngestelltenAusschaltenZeile",
    "AngestelltenMenueFlughafenBauenSpalte", "AngestelltenMenueFlughafenBauenZeile",
    "AngestelltenMenueGebaeudeAusspionierenZeile", "AngestelltenMenueKartenStrasseBauenSpalte",
    "AngestelltenMenueKartenStrasseBauenZeile", "AngestelltenMenueNationalParkTurmBauenSpalte",
    "AngestelltenMenueNationalParkTurmBauenZeile", "AngestelltenMenueSabotageBehebenSpalte",
    "AngestelltenMenueSchleuseBauenSpalte", "AngestelltenMenueSchleuseBauenZeile",
    "AngestelltenMenueSpionVerjagenSpalte", "AngestelltenMenueSpionVerjagenZeile",
    "AngestelltenMenueUrlauberVerschreckenSpalte", "AngestelltenMenueZuErdeAendernSpalte",
    "AngestelltenMenueZuErdeAendernZeile", "AngestelltenMenueZuGrasAendernSpalte",
    "AngestelltenMenueZuGrasAendernZeile", "AngestelltenMenueZuStrandAendernSpalte",
    "AngestelltenMenueZuStrandAendernZeile"};
  for (const std::string & abweichung : KKonstanten::getAbweichendeEingebauteWerte())
    if (eigeneWahl.count(abweichung.substr(0, abweichung.find(':'))) == 0)
      ADD_FAILURE() << abweichung;
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 0u);
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

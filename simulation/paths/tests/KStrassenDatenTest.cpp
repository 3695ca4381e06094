/*
 * Checks the shipped constants file against the built-in road values, using a subclass that only
 * makes two look-ups of KKonstanten public.
 */
#include "simulation/paths/KStrassen.h"

#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class KTestKonstanten : public KKonstanten
{
public:
  using KKonstanten::getInt;
  using KKonstanten::getNamenDieNichtBenutztWurden;
};
} // namespace

// The shipped constants file holds the road keys at their built-in defaults and no other key of the
// road section.
TEST(KStrassenDatenTest, MitgelieferteDateiHaeltDieVorgaben)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  // Reset after the change of directory, so that values read earlier do not answer for this file;
  // the second reset keeps its values from later tests.
  KKonstanten::zuruecksetzen();
  CLogMitschnitt log;
  EXPECT_TRUE(KKonstanten::istDateiGelesen());
  // The fallback -1 equals none of the expected numbers, so a key missing from the file fails
  // here.
  EXPECT_EQ(KTestKonstanten::getInt("StrassenWasserstandsVerwaltungsTakt", -1), 20);
  EXPECT_EQ(KStrassen::mcWasserstandsVerwaltungsTakt, 20);
  EXPECT_EQ(KTestKonstanten::getInt("StrassenPreisFussweg", -1), 500);
  EXPECT_EQ(KTestKonstanten::getInt("StrassenPreisStrasse", -1), 1000);
  for (const std::string & name : KTestKonstanten::getNamenDieNichtBenutztWurden())
    EXPECT_NE(name.rfind("Strassen", 0), 0u) << name;
  EXPECT_EQ(log.anzahl(), 0u);
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

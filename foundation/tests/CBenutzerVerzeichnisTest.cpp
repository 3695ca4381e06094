#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A temporary root holding a copy of the shipped configuration, so the start-up can write into it.
class CBenutzerVerzeichnisTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    std::filesystem::create_directories(mWurzel.pfad() / "global/data");
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config",
                          mWurzel.pfad() / "global/data/config", std::filesystem::copy_options::recursive);
    zuruecksetzen();
  }
  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CBenutzerVerzeichnisTest, MitgelieferteEinstellungenUndWoerterbuchKommenAn)
{
  EXPECT_GT(CBenutzerVerzeichnis::richteEin(), 0);
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("FensterModus"));
  CUebersetzer lader(CHelfer::getTextDatei());
  EXPECT_EQ(Int2Geld(1234567), L"1.234.567 \u20AC");
  EXPECT_EQ(CBenutzerVerzeichnis::richteEin(), 0) << "nothing to do the second time";
}

TEST_F(CBenutzerVerzeichnisTest, ErzeugteListenWerdenErneuertEigeneEinstellungenNicht)
{
  CBenutzerVerzeichnis::richteEin();
  mWurzel.schreibe("benutzer/config/TexteDeutsch_code_auto.txt", "{ }");
  mWurzel.schreibe("benutzer/config/konfiguration.ini", "DETAILSTUFE 0\n");
  EXPECT_EQ(CBenutzerVerzeichnis::richteEin(), 1);
  EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), "DETAILSTUFE 0\n");
  EXPECT_NE(mWurzel.lies("benutzer/config/TexteDeutsch_code_auto.txt"), "{ }");
}

// A campaign scenario of the shipped data set decides the end of a game on the beach map: its
// conditions are read from the scenario file, the game's working copy checks them every day of the
// calendar while the local player spends money on advisors, and an opponent that spends nothing
// wins nothing.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <memory>
#include <vector>

namespace
{
class CStrandSpielEndeMitschrift : public CSpielEndeBedingungen::TVerbindungErfuellt
{
public:
  CStrandSpielEndeMitschrift() { CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(this); }
  ~CStrandSpielEndeMitschrift() override { CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(this); }
  void aufrufen(const ISpieler * spieler) override { mSpieler.push_back(spieler); }
  std::vector<const ISpieler *> mSpieler;
};

// The advisors' work as their money event books it: the account pays, the statistics record it.
void beraterArbeitet(ISpieler & spieler, std::uint32_t betrag)
{
  spieler.getKonto().Ausgeben(betrag);
  const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik())
    .bucheAusgabeAngestellter(&spieler, "Berater", betrag);
}
} // namespace

TEST(SpielEndeAufDerStrandKarteTest, SzenarioEntscheidetDasSpielende)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  {
    CDatei datei(CDateiName("%Szenarien%kampagne_strand_01.dat"));
    ASSERT_TRUE(datei.is_open());
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::istringstream szenarioText(text);
    auto szenario = std::make_unique<CSzenarioBeschreibung>(szenarioText);
    ASSERT_EQ(szenario->getSzenarioTyp(), "TypSzenario");
    ASSERT_EQ(szenario->getName().getText(), "Werbefeldzug");
    ASSERT_FALSE(szenarioText.fail());
    ASSERT_NE(szenario->getSpielEndeBedingungen(), nullptr);

    ASSERT_TRUE(ASpieler::getSpielerListe().empty());
    CStatistikUmgebung umgebung;
    CSimulationsParameter parameter;
    ASSERT_NE(parameter.getMap(), nullptr);
    parameter.setSzenarioBeschreibung(szenario.release());
    auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
    auto * gegner = ASpieler::erstelle<CDummySpieler>();
    // The game's working copy of the scenario's conditions, made last, is the one that checks the days.
    CSpielEndeBedingungen spiel(*parameter.getSzenarioBeschreibung()->getSpielEndeBedingungen());
    ASSERT_EQ(CSpielEndeBedingungen::getAktuelle(), &spiel);
    ASSERT_EQ(spiel.getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 2u);
    CStrandSpielEndeMitschrift mitschrift;
    const int tag = CZeit::getSchritteProTag();

    // Day 1: 250 for advisors is Bronze.
    beraterArbeitet(*lokal, 250);
    umgebung.schritte(tag);
    ASSERT_EQ(mitschrift.mSpieler.size(), 1u);
    EXPECT_EQ(mitschrift.mSpieler[0], lokal);
    EXPECT_TRUE(spiel.warBronzeSchonMalerfuellt());
    // 450 spent in week 1 and nothing earned: enough for the advisors, but the week lost more than
    // 300, and the week just begun (nothing booked yet) does not count.
    beraterArbeitet(*lokal, 200);
    umgebung.schritte(6 * tag);
    EXPECT_EQ(umgebung.getZeit().getWocheSeitBeginnAlsInt(), 2u);
    EXPECT_FALSE(spiel.warSilberSchonMalerfuellt());
    umgebung.schritte(tag);
    EXPECT_FALSE(spiel.warSilberSchonMalerfuellt()) << "week 1 lost 450";
    // Week 2 costs nothing: Silber once it is whole, on the day after it ended.
    umgebung.schritte(6 * tag);
    EXPECT_EQ(umgebung.getZeit().getWocheSeitBeginnAlsInt(), 3u);
    EXPECT_FALSE(spiel.warSilberSchonMalerfuellt());
    umgebung.schritte(tag);
    EXPECT_TRUE(spiel.warSilberSchonMalerfuellt());
    EXPECT_EQ(std::count(mitschrift.mSpieler.begin(), mitschrift.mSpieler.end(), lokal), 2) << "Bronze and Silber";
    EXPECT_EQ(spiel.getSiegBedingungen("Silber")->getAnzahlErfuellteSiegBedingungen(gegner), 1u)
      << "the opponent keeps its balance, spends nothing";
    // The opponent leads on balance; the local player comes second.
    EXPECT_EQ(spiel.getFuehrendenSpieler(), gegner);
    EXPECT_EQ(spiel.getPlazierung(lokal), 2);
    // Gold needed 1000 before week 2 ended.
    EXPECT_FALSE(spiel.warGoldSchonMalerfuellt());
    EXPECT_EQ(lokal->getKonto().getAusgaben(), 450u);

    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
  }
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// A campaign scenario of the shipped data set decides the end of a game on the beach map: its
// conditions are read from the scenario file, the game's working copy checks them every day of the
// calendar while the local player spends money on advisors, and an opponent that spends nothing
// wins nothing.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/ASiegBedingung.h"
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

// The first campaign chapter asks for 1,000 for advertising: Gold within two weeks, Silber within
// four, Bronze at any time. Its goals count what the player did: nothing is met at the start, and
// each medal follows from the week in which the advisors spent the money.
TEST(SpielEndeAufDerStrandKarteTest, SzenarioEntscheidetDasSpielende)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  struct SFall
  {
    std::uint32_t woche; // the week whose third day the advisors spend 1,000 in
    bool silber;
    bool gold;
  };
  for (const SFall fall : {SFall{1, true, true}, SFall{2, true, true}, SFall{3, true, false}, SFall{4, true, false},
                           SFall{5, false, false}, SFall{8, false, false}})
  {
    SCOPED_TRACE("spent in week " + std::to_string(fall.woche));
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
    CStrandSpielEndeMitschrift mitschrift;
    const int tag = CZeit::getSchritteProTag();

    // No goal is met before the player did anything.
    umgebung.schritte(tag);
    EXPECT_TRUE(mitschrift.mSpieler.empty());
    EXPECT_EQ(spiel.getSiegBedingungen("Bronze")->getAnzahlErfuellteSiegBedingungen(lokal), 0u);

    umgebung.schritte((fall.woche - 1) * 7 * tag + tag);
    ASSERT_EQ(umgebung.getZeit().getWocheSeitBeginnAlsInt(), fall.woche);
    beraterArbeitet(*lokal, 400);
    umgebung.schritte(tag);
    EXPECT_FALSE(spiel.warBronzeSchonMalerfuellt()) << "400 are not yet the 1,000 asked for";
    beraterArbeitet(*lokal, 600);
    umgebung.schritte(tag);
    EXPECT_TRUE(spiel.warBronzeSchonMalerfuellt() || spiel.warSilberSchonMalerfuellt() ||
                spiel.warGoldSchonMalerfuellt());
    EXPECT_EQ(spiel.warSilberSchonMalerfuellt() || spiel.warGoldSchonMalerfuellt(), fall.silber);
    EXPECT_EQ(spiel.warGoldSchonMalerfuellt(), fall.gold);
    ASSERT_FALSE(mitschrift.mSpieler.empty());
    EXPECT_EQ(mitschrift.mSpieler.front(), lokal);
    EXPECT_EQ(std::count(mitschrift.mSpieler.begin(), mitschrift.mSpieler.end(), gegner), 0)
      << "the opponent spent nothing";

    ASpieler::loeschAlleSpielerAusListe();
    CDummySpieler::loescheAlleDummySpieler();
  }
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// Every tutorial and campaign chapter of the shipped data: a goal counts what the player did, so a
// fresh player who has done nothing meets none but the deadlines, in any medal.
TEST(SpielEndeAufDerStrandKarteTest, KeinKapitelzielIstAmAnfangErfuellt)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  std::vector<std::string> kapitel;
  for (const char * liste : {"%Szenarien%Tutorial.dat", "%Szenarien%Kampagne.dat"})
  {
    CDatei datei{CDateiName(liste)};
    ASSERT_TRUE(datei.is_open()) << liste;
    std::string wort;
    while (datei >> wort)
      if (wort.rfind("%Szenarien%", 0) == 0 && wort.size() > 4 && wort.compare(wort.size() - 4, 4, ".dat") == 0)
        kapitel.push_back(wort);
  }
  ASSERT_GE(kapitel.size(), 10u);
  // The guest mixes name meta types, which the game has read before it reads a chapter; a word
  // in a chapter that names none is an error of its data.
  ASSERT_GT(CUrlauberMetaTyp::leseUrlauberMetaTypenDatei(), 0);
  for (const std::string & name : kapitel)
  {
    SCOPED_TRACE(name);
    CDatei datei{CDateiName(name)};
    ASSERT_TRUE(datei.is_open());
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::istringstream szenarioText(text);
    CLogMitschnitt log;
    auto szenario = std::make_unique<CSzenarioBeschreibung>(szenarioText);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    ASSERT_NE(szenario->getSpielEndeBedingungen(), nullptr);
    CStatistikUmgebung umgebung;
    CSimulationsParameter parameter;
    parameter.setSzenarioBeschreibung(szenario.release());
    auto * lokal = ASpieler::erstelle<CLokalerSpieler>();
    CSpielEndeBedingungen spiel(*parameter.getSzenarioBeschreibung()->getSpielEndeBedingungen());
    for (const char * kategorie : {"Bronze", "Silber", "Gold"})
    {
      CSiegBedingungen & bedingungen = *spiel.getSiegBedingungen(kategorie);
      EXPECT_GT(bedingungen.getAnzahlSiegBedingungen(), 0u) << kategorie << " asks for nothing";
      for (std::uint32_t i = 0; i < bedingungen.getAnzahlSiegBedingungen(); ++i)
      {
        ASiegBedingung & bedingung = *bedingungen.getNtSiegBedingung(static_cast<int>(i));
        if (bedingung.getName() != "Hoechstzeit")
        {
          EXPECT_FALSE(bedingung.istErfuellt(lokal)) << kategorie << ": " << bedingung.getName() << " met at the start";
        }
      }
    }
    ASpieler::loeschAlleSpielerAusListe();
  }
  CUrlauberMetaTyp::loechsAlleMataTypen();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// Computer players play the shipped scenarios on their own for some simulated weeks: the map gives
// each seat its information office, joined by a footpath to the airport's staff access;
// they hire their staff at the airport, lay roads and footpaths and order buildings through the
// builder commands, the same seed gives the same game, and a game saved mid-way reads back to the
// same text.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/CZeit.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CKonflikt.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <utility>
#include <vector>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
class ComputerSpielerAufDerKarteTest : public AZugangsSpielTest
{
protected:
  // The scenario as the free game's set-up starts it: the human's seat first (unless ohneMensch),
  // then the computer seats, each computer player with the scenario's staff limits; with mitWelt the
  // parameters also get the scenario's setting, as the start screens give it. The map brings the
  // offices.
  void starteSzenario(const std::string & datei, int saat, int computer, bool mitWelt, bool ohneMensch = false)
  {
    setzeZurueckZufallSimu(saat);
    CDatei ein(CDateiName("%Szenarien%" + datei));
    ASSERT_TRUE(ein.is_open());
    const std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    std::istringstream szenarioText(text);
    auto szenario = std::make_unique<CSzenarioBeschreibung>(szenarioText);
    if (!ohneMensch)
      ASpieler::erstelle<CLokalerSpieler>();
    for (int i = 0; i < computer; ++i)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
    }
    CSimulationsParameter parameter;
    if (mitWelt)
    {
      IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario->getUrlaubsWelt());
      ASSERT_NE(welt, nullptr) << szenario->getUrlaubsWelt();
      parameter.setUrlaubsWelt(welt);
    }
    parameter.setSzenarioBeschreibung(szenario.release());
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }

  void starteStrand(int saat) { starteSzenario("freiesspiel_strand.dat", saat, 2, false); }

  // Hotels and attractions the player owns, finished ones only (a site is neither).
  static int fertigeGebaeude(ISpieler & spieler)
  {
    int fertig = 0;
    for (IGebaeude * gebaeude : spieler.getGebaeudeDesSpielers())
      fertig += gebaeude->getGebaeudeTyp().istHotel() || gebaeude->getGebaeudeTyp().istAttraktion() ? 1 : 0;
    return fertig;
  }

  static void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
      simulation().schritt();
  }

  static std::string spielstand(const std::string & name)
  {
    const std::string pfad = (std::filesystem::current_path() / name).string();
    EXPECT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad));
    std::ifstream ein(pfad, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  }

  // Fields carrying that road kind.
  static int zaehleFelder(unsigned int art)
  {
    int anzahl = 0;
    for (int zeile = 0; zeile < map().getAnzahlZeilen(); ++zeile)
      for (int spalte = zeile % 2; spalte < map().getAnzahlSpalten(); spalte += 2)
        anzahl += map().getFeldConst(CKoordinate(spalte, zeile))->getStrasseConst().istVonStrassenArt(art) ? 1 : 0;
    return anzahl;
  }
};
} // namespace

TEST_F(ComputerSpielerAufDerKarteTest, SpielenWochenlangAufDerStrandKarte)
{
  starteStrand(17);
  ASSERT_EQ(CComputerSpieler::getAnzahl(), 2);
  const int wegeVorher = zaehleFelder(4);
  const int strassenVorher = zaehleFelder(1);
  const int startGeld = CComputerSpieler::getComputerSpielerListe().front()->getKonto().getSaldo();
  const int woche = 7 * CZeit::getSchritteProTag();
  schritte(2 * woche);

  for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
  {
    const CAngestelltenPool & pool = *spieler->getAngestelltenPool();
    EXPECT_EQ(pool.getAnzahlBauarbeiter(), 1);
    EXPECT_EQ(pool.getAnzahlBerater(), 2);
    EXPECT_EQ(pool.getAnzahlAnimateure(), 2);
    EXPECT_EQ(pool.getAnzahlSpione(), 1);
    EXPECT_LT(spieler->getKonto().getSaldo(), startGeld) << "roads, paths and buildings are paid for";
    int bestellt = 0;
    for (IGebaeude * gebaeude : spieler->getGebaeudeDesSpielers())
      bestellt += gebaeude->getGebaeudeTyp().istFeriantenInformation() ? 0 : 1;
    EXPECT_GT(bestellt, 0) << spieler->getObjektID().getText() << " ordered no building";
  }
  EXPECT_GT(zaehleFelder(4), wegeVorher) << "footpaths around the offices";
  EXPECT_GT(zaehleFelder(1), strassenVorher) << "roads towards the border";
  // Each office is joined to the airport's staff access by a footpath: the builders walk to the
  // sites and finish them.
  for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
    EXPECT_GT(fertigeGebaeude(*spieler), 0) << spieler->getObjektID().getText();

  // Saved mid-game, the game reads back to the same text, computer players included.
  const std::string mitte = spielstand("mitte.sav");
  EXPECT_NE(mitte.find("ComputerSpieler ("), std::string::npos);
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon((std::filesystem::current_path() / "mitte.sav").string()));
  EXPECT_EQ(CComputerSpieler::getAnzahl(), 2);
  EXPECT_EQ(spielstand("wieder.sav"), mitte);
  // The restored players go on deciding.
  schritte(woche);
  for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
    EXPECT_EQ(spieler->getAngestelltenPool()->getAnzahlAllerAngestellter(), 6);
}

TEST_F(ComputerSpielerAufDerKarteTest, GleicheSaatGleichesSpiel)
{
  // Both games number their objects from where an ended game leaves the counters, whatever the
  // tests before raised them to.
  starte();
  CSLSimulation::beenden();
  CEchtesSpielTaktWiederAn::starte();
  std::string stand[2];
  for (std::string & text : stand)
  {
    starteStrand(5);
    schritte(3 * CZeit::getSchritteProTag());
    text = spielstand("saat.sav");
    // The players, the calendar and the buildings; the rails that follow belong to the module
    // manager, which this fixture keeps from one game to the next.
    text = text.substr(0, text.find("Schiene("));
    CSLSimulation::beenden();
    CEchtesSpielTaktWiederAn::starte();
  }
  EXPECT_NE(stand[0].find("ComputerSpieler ("), std::string::npos);
  EXPECT_EQ(stand[0], stand[1]);
}

// A free game of each shipped setting, set up as the start screens do. With all four seats taken,
// the n-th player finds the n-th office on the map, the human's included, and no office stands in
// another's conflict zone. Each office is joined to the airport: a computer player on the first
// seat, the human's, or on the second one reaches its sites from the airport and finishes
// buildings within a few weeks.
TEST_F(ComputerSpielerAufDerKarteTest, JederSitzImFreienSpielHatEinBueroUndBautFertig)
{
  const CKoordinate bueros[] = {CKoordinate(30, 10), CKoordinate(9, 13), CKoordinate(10, 30), CKoordinate(30, 30)};
  for (const char * datei : {"freiesspiel_strand.dat", "freiesspiel_safari.dat", "freiesspiel_tiefsee.dat"})
  {
    SCOPED_TRACE(datei);
    starteSzenario(datei, 11, 3, true);
    for (int nummer = 1; nummer <= 4; ++nummer)
    {
      ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer);
      ASSERT_NE(spieler, nullptr) << nummer;
      ASSERT_EQ(spieler->getFeriantenInformationenListe().size(), 1u) << nummer;
      IGebaeude & buero = *spieler->getFeriantenInformationenListe().front();
      EXPECT_EQ(buero.getKoordinate(), bueros[nummer - 1]) << nummer;
      EXPECT_EQ(CKonflikt::getAnzahlKonfliktFelderAllerKonflikte(buero), 0) << nummer;
    }
    CSLSimulation::beenden();
    CEchtesSpielTaktWiederAn::starte();

    for (const bool ohneMensch : {true, false})
    {
      SCOPED_TRACE(ohneMensch ? "computer on the first seat" : "computer on the second seat");
      starteSzenario(datei, 11, 1, true, ohneMensch);
      ASSERT_EQ(CComputerSpieler::getAnzahl(), 1);
      CComputerSpieler & computer = *CComputerSpieler::getComputerSpielerListe().front();
      ASSERT_EQ(computer.getFeriantenInformationenListe().size(), 1u);
      EXPECT_EQ(computer.getFeriantenInformationenListe().front()->getKoordinate(), bueros[ohneMensch ? 0 : 1]);
      for (int i = 0; i < 3 * 7 * CZeit::getSchritteProTag(); ++i)
        simulation().schritt();
      EXPECT_GT(fertigeGebaeude(computer), 0);
      CSLSimulation::beenden();
      CEchtesSpielTaktWiederAn::starte();
    }
  }
}

namespace
{
class EigeneAngestelltenNummernTest : public ComputerSpielerAufDerKarteTest,
                                      public ::testing::WithParamInterface<const char *>
{
protected:
  // The shown number of every member of every player, by identity.
  static std::map<std::uint32_t, int> nummern()
  {
    std::map<std::uint32_t, int> n;
    for (int i = 1; ISpieler * spieler = ASpieler::getSpielerMitDerNummer(i); ++i)
      for (const CAngestellter * a : spieler->getAngestelltenPool()->getAlleAngestellten())
        n[a->getAngestelltenID().getWert()] = spieler->getAngestelltenPool()->getNummerSeinerArt(*a);
    return n;
  }
};
} // namespace

// The player's own staff of a kind is numbered 1, 2, 3 in the order he hired it, in every setting,
// while the computers hire theirs in between; each computer's staff is numbered likewise, and a
// saved game read back numbers everyone as before.
TEST_P(EigeneAngestelltenNummernTest, ZaehlenVonEinsInDerReihenfolgeDerEinstellung)
{
  starteSzenario(GetParam(), 5, 2, true);
  ASSERT_EQ(CComputerSpieler::getAnzahl(), 2);
  ISpieler * mensch = ASpieler::getSpielerMitDerNummer(1);
  ASSERT_NE(mensch, nullptr);
  std::vector<std::pair<std::string, std::uint32_t>> eingestellt; // kind and identity, in hiring order
  for (const char * art : {"Bauarbeiter", "Berater", "Bauarbeiter", "Bauarbeiter", "Berater"})
  {
    CAngestellter * neu = mensch->stelleAngestelltenEin(art);
    ASSERT_NE(neu, nullptr) << art;
    eingestellt.emplace_back(art, neu->getAngestelltenID().getWert());
    schritte(150); // the computers hire meanwhile
  }
  const std::map<std::uint32_t, int> vorher = nummern();
  std::map<std::string, int> zaehler;
  for (const auto & [art, id] : eingestellt)
    EXPECT_EQ(vorher.at(id), ++zaehler[art]) << art << " #" << id;
  // The computers' hires fall between the player's: the identities alone would not count from 1.
  int dazwischen = 0;
  for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
    for (const CAngestellter * a : spieler->getAngestelltenPool()->getAlleAngestellten())
      dazwischen += a->getAngestelltenID().getWert() > eingestellt.front().second &&
                        a->getAngestelltenID().getWert() < eingestellt.back().second
                      ? 1
                      : 0;
  EXPECT_GT(dazwischen, 0);
  // Every player's members of a kind carry 1 to n, each once.
  for (int i = 1; ISpieler * spieler = ASpieler::getSpielerMitDerNummer(i); ++i)
  {
    const CAngestelltenPool & pool = *spieler->getAngestelltenPool();
    std::map<std::string, std::set<int>> vergeben;
    for (const CAngestellter * a : pool.getAlleAngestellten())
      vergeben[a->getTypNamen()].insert(pool.getNummerSeinerArt(*a));
    for (const auto & [art, menge] : vergeben)
    {
      EXPECT_EQ(static_cast<int>(menge.size()), pool.getAnzahl(art)) << i << " " << art;
      EXPECT_EQ(*menge.begin(), 1) << i << " " << art;
      EXPECT_EQ(*menge.rbegin(), pool.getAnzahl(art)) << i << " " << art;
    }
  }

  spielstand("nummern.sav");
  ASSERT_TRUE(CSLSimulation::ladeSpielstandVon((std::filesystem::current_path() / "nummern.sav").string()));
  EXPECT_EQ(nummern(), vorher);
}

INSTANTIATE_TEST_SUITE_P(DreiWelten, EigeneAngestelltenNummernTest,
                         ::testing::Values("freiesspiel_strand.dat", "freiesspiel_safari.dat", "freiesspiel_tiefsee.dat"));

// Computer players play the shipped beach scenario on their own for some simulated weeks: they hire
// their staff at the airport, lay roads and footpaths and order buildings through the builder
// commands, the same seed gives the same game, and a game saved mid-way reads back to the same text.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/buildings/tests/GebaeudeZugangTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace
{
class ComputerSpielerAufDerKarteTest : public AZugangsSpielTest
{
protected:
  // The scenario as the free game's set-up starts it, with a local player and two computer players;
  // each computer player gets an information office of its own, as a scenario map would give it,
  // the first one with a footpath from the airport's staff access to its office.
  void starteStrand(int saat)
  {
    setzeZurueckZufallSimu(saat);
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(datei.is_open());
    const std::string text((std::istreambuf_iterator<char>(datei)), std::istreambuf_iterator<char>());
    std::istringstream szenarioText(text);
    auto szenario = std::make_unique<CSzenarioBeschreibung>(szenarioText);
    new CLokalerSpieler();
    for (int i = 0; i < 2; ++i)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
    }
    CSimulationsParameter parameter;
    parameter.setSzenarioBeschreibung(szenario.release());
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
    const CKoordinate bueros[] = {CKoordinate(9, 13), CKoordinate(10, 30)};
    for (int schritt = 1; schritt <= 8; ++schritt)
      legeWeg(CKoordinate(20 - schritt, 20 - schritt), 4, schritt == 8 ? 0x2 : 0xA);
    int n = 0;
    for (CComputerSpieler * spieler : CComputerSpieler::getComputerSpielerListe())
      spieler->platziereGebaude(fabrik().getPrototyp("FeriantenInformation"), bueros[n++]);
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
  schritte(woche);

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
  // The first office is joined to the airport's staff access by a footpath: its builder walks to
  // the sites and finishes them.
  int fertig = 0;
  for (IGebaeude * gebaeude : CComputerSpieler::getComputerSpielerListe().front()->getGebaeudeDesSpielers())
    fertig += gebaeude->getGebaeudeTyp().istHotel() || gebaeude->getGebaeudeTyp().istAttraktion() ? 1 : 0;
  EXPECT_GT(fertig, 0);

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

#pragma once

// A running game over a copy of the shipped data: the module manager reads its rail types, the path
// system its factory files and the building factory its types from the copy, so that a test sees the
// game the player gets. Tests that write their own types write them into the copy.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KKonstanten.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/players/CSpielerID.h"
#include "simulation/staff/CAngestelltenID.h"
#include "simulation/staff/CAnimateurID.h"
#include "simulation/staff/CBauarbeiterID.h"
#include "simulation/staff/CBeraterID.h"
#include "simulation/staff/CSpionID.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

class AEchtesSpielTest : public ::testing::Test
{
protected:
  // A game that ends halts the process-wide simulation clock; the next test finds it running again.
  struct CEchtesSpielTaktWiederAn : ASimulationsTaktKlient
  {
    static void starte() { starteTakt(); }
  };

  AEchtesSpielTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    // The game's constants are the copied data's, not what an earlier test found (or missed).
    KKonstanten::zuruecksetzen();
    // A game's players and staff are numbered from the first, as after the last game ended; those an
    // earlier test made without a game leave the numbering raised, and saves would name others. (The
    // path nodes and edges keep theirs: a path system starts them afresh once none is left.)
    CSpielerID::reset();
    CAngestelltenID::reset();
    CAnimateurID::reset();
    CBauarbeiterID::reset();
    CBeraterID::reset();
    CSpionID::reset();
    // Only now: the module manager reads its rail types from the copied data.
    mpManager = std::make_unique<CNorveltManager>();
    mVerbindungenVorher = CNorveltManager::getTaktManager().getAnzahlVerbindungenZuTakten();
  }
  ~AEchtesSpielTest() override
  {
    CSLSimulation::beenden();
    KKonstanten::zuruecksetzen();
    // The game's calendar is process-wide and stays where the game left it; a test that counts
    // clock phases from the first step (the water ticks) would find them shifted.
    CSimulation::getSpielZeit().reset();
    // An object still connected to the process-wide clock once its game has ended is called in a
    // later test's step or teardown after it is gone: the test that leaves it fails here, not the one
    // that meets it. Connections an earlier test left are not this test's, and ending a game may
    // drop them.
    EXPECT_LE(CNorveltManager::getTaktManager().getAnzahlVerbindungenZuTakten(), mVerbindungenVorher)
        << "connections left on the simulation clock after the game ended";
    CEchtesSpielTaktWiederAn::starte();
    mpManager.reset();
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  // A new game on an empty square map of that many fields a side.
  static bool starteSpiel(int groesse)
  {
    CSimulationsTestStandardParameter parameter(CIntvector2D(groesse, groesse));
    return CSLSimulation::initialisiereUndStarte(parameter);
  }
  void starte(int groesse = 24) { ASSERT_TRUE(starteSpiel(groesse)); }

  // The beach of the free game with guests and a builder of the local player, some steps on.
  static void starteStrandMitGaesten(int urlauber, int schritte)
  {
    CDatei datei{CDateiName("%Szenarien%freiesspiel_strand.dat")};
    auto szenario = std::make_unique<CSzenarioBeschreibung>();
    ASSERT_TRUE(datei >> *szenario);
    CSimulationsParameter parameter;
    parameter.setSzenarioBeschreibung(szenario.release());
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
    CUrlauberFabrik & gaeste = simulation().getUrlauberFabrik();
    ASSERT_FALSE(gaeste.getPrototypListe().empty());
    for (int i = 0; i < urlauber; ++i)
      gaeste.produziere(*gaeste.getPrototypListe().front());
    CBauarbeiterFabrik & bauarbeiter = simulation().getBauarbeiterFabrik();
    ASSERT_FALSE(bauarbeiter.getPrototypListe().empty());
    bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front())->setArbeitgeber(*ASpieler::getSpielerListe().begin());
    for (int i = 0; i < schritte; ++i)
      simulation().schritt();
  }

  // Who sits where in a game of a shipped scenario: stand-ins for the network players on the seats
  // before the local player's, the local player (unless ohneMensch), the computer opponents, then
  // stand-ins on the seats after them.
  struct SSitze
  {
    int computer = 0;
    int netzwerkDavor = 0;
    int netzwerkDanach = 0;
    bool ohneMensch = false;
  };

  // The scenario in its own setting as the start screens and the lobby start it, the seats taken
  // before the game is built (the map gives each seat its office by its place in the player list),
  // each computer opponent with the scenario's staff limits.
  static void starteSzenario(const std::string & datei, int saat, const SSitze & sitze)
  {
    setzeZurueckZufallSimu(saat);
    CDatei ein(CDateiName("%Szenarien%" + datei));
    ASSERT_TRUE(ein.is_open()) << datei;
    std::istringstream szenarioText(std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>()));
    auto szenario = std::make_unique<CSzenarioBeschreibung>(szenarioText);
    // The network ids of the seats after lie above those the local and computer players draw.
    for (int n = 0; n < sitze.netzwerkDavor; ++n)
      CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(101 + n));
    if (!sitze.ohneMensch)
      ASpieler::erstelle<CLokalerSpieler>();
    for (int i = 0; i < sitze.computer; ++i)
    {
      CComputerSpieler::erstelleEinen();
      CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*szenario);
    }
    for (int n = 0; n < sitze.netzwerkDanach; ++n)
      CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(201 + n));
    starteInSeinerWelt(std::move(szenario));
  }

  // The game of the scenario in the world it names, the players already seated.
  static void starteInSeinerWelt(std::unique_ptr<CSzenarioBeschreibung> szenario)
  {
    IUrlaubsWelt * welt = CUrlaubsWelt::newUrlaubsWelt(szenario->getUrlaubsWelt());
    ASSERT_NE(welt, nullptr) << szenario->getUrlaubsWelt();
    CSimulationsParameter parameter;
    parameter.setUrlaubsWelt(welt);
    parameter.setSzenarioBeschreibung(szenario.release());
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }

  static ISimulationIntern & simulation() { return CSLSimulation::getSimulation(); }
  static CMap & map() { return *simulation().getMap(); }
  static CGebaeudeFabrik & fabrik() { return simulation().getGebaeudeFabrik(); }

  // Produced with its add-ons and put on its fields with its anchor there, as the placing command
  // does; with melden the changed fields are announced to the map's listeners as well.
  static IGebaeude & stelleAuf(const std::string & typName, const CKoordinate & anker, bool melden = false)
  {
    const CGebaeudeTyp & typ = fabrik().getPrototyp(typName);
    IGebaeude & haus = fabrik().produziereMitAddons(typ);
    CBauFlaeche flaeche(&map(), anker, typ);
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(haus);
    if (melden)
      map().ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    return haus;
  }

  CTestDatenWurzel mWurzel;
  std::unique_ptr<CNorveltManager> mpManager;
  int mVerbindungenVorher = 0;
};

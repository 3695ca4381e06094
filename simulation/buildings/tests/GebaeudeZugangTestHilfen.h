#pragma once

// A running game over a copy of the shipped data (the path system with its graphs and the rail
// types of the module manager), in which buildings of the shipped types, or of types written into
// the copy, are placed and footpaths and roads are laid and torn up the way the commands announce
// them.

#include "foundation/CDateiName.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CBefehlsHilfe.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class AZugangsSpielTest : public ::testing::Test
{
protected:
  struct CTaktWiederAn : ASimulationsTaktKlient
  {
    static void starte() { starteTakt(); }
  };

  AZugangsSpielTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    mpManager = std::make_unique<CNorveltManager>();
  }
  ~AZugangsSpielTest() override
  {
    CSLSimulation::beenden();
    // The game stopped the process-wide clock on its way out; tests after this one find it running,
    // as it was before.
    CTaktWiederAn::starte();
    mpManager.reset();
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  // A type of its own, read by the factory from the type folder when first asked for.
  void schreibeTyp(const std::string & name, int no, int so, const std::string & addOns) const
  {
    mWurzel.schreibe("global/data/typen/gebaeude/" + name,
                     "\"" + name + "\" " + std::to_string(no) + " " + std::to_string(so)
                       + " 1 { 1 1 1 1 } { 0 0 10 0 0 } 20 1000 50 30 8 4 60 { " + addOns
                       + " } { } { FusswegOderStrassenAnschluss UntergrundNormal TypHotel IstNichtWeltenSpezifisch }\n");
  }

  void starte(int groesse = 24)
  {
    CSimulationsTestStandardParameter parameter(CIntvector2D(groesse, groesse));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(parameter));
  }

  ISimulationIntern & simulation() { return CSLSimulation::getSimulation(); }
  CMap & map() { return *simulation().getMap(); }
  CGebaeudeFabrik & fabrik() { return simulation().getGebaeudeFabrik(); }
  IWegeSystem & wege() { return simulation().getWegeSystem(); }

  // Produced in its add-ons, given its place and put on its fields, as the placing command does.
  IGebaeude & stelleAuf(const std::string & typName, const CKoordinate & anker)
  {
    const CGebaeudeTyp & typ = fabrik().getPrototyp(typName);
    IGebaeude & haus = fabrik().produziereMitAddons(typ);
    haus.setKoordinaten(anker);
    CBauFlaeche(&map(), anker, typ).GebaeudeBauenOhneSicherheitsabfrage(haus);
    return haus;
  }

  // Road pieces of a kind (4 footpath, 1 player's road) on a field, announced as a command does.
  void legeWeg(const CKoordinate & feld, unsigned int art, unsigned int stuecke)
  {
    const CMapIterator iterator(&map(), feld);
    const CFeldErweitert vorher(iterator);
    map().getFeld(feld)->getStrasse().addStrasse(art, stuecke);
    CBefehlsHilfe::meldeStrassenGebaut(&map(), {CMapVeraenderung(iterator, vorher)});
  }

  void reisseWegAb(const CKoordinate & feld)
  {
    const CMapIterator iterator(&map(), feld);
    const CFeldErweitert vorher(iterator);
    map().getFeld(feld)->getStrasse().abreissen();
    CBefehlsHilfe::meldeStrassenAbgerissen(&map(), {CMapVeraenderung(iterator, vorher)});
  }

  // The edges at the node whose rail type has that name, leading away or towards it.
  static int zaehleKanten(const CWegeKnoten & knoten, const std::string & schienenTyp, bool wegfuehrend)
  {
    int anzahl = 0;
    for (const CWegeKante * kante :
         wegfuehrend ? knoten.getWegfuehrendeVerbindungen() : knoten.getHinfuehrendeVerbindungen())
      if (kante->getSchiene()->getSchienenTyp().getName() == schienenTyp)
        ++anzahl;
    return anzahl;
  }

  CTestDatenWurzel mWurzel;
  std::unique_ptr<CNorveltManager> mpManager;
};

// The footpath planners on a generated beach map with the shipped road-type list and rail types:
// a footpath laid through the terrain operations makes the guests' graph grow by one node for every
// rail end and one edge for every rail of the changed fields, and tearing it up shrinks it back.

#include "foundation/CDateiName.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/CZufallsMap.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegePlanerFahrbahnen.h"
#include "simulation/paths/CWegePlanerFusswegeAngestellte.h"
#include "simulation/paths/CWegePlanerFusswegeUrlauber.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/FusswegMitKnick.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace
{
// Hands the map's changes to the planners and lets them work, as the path system does.
class CPlanerAnDerMap
{
public:
  CPlanerAnDerMap(CMap & map, std::initializer_list<AStrassenWegePlaner *> planer) : mMap(map), mPlaner(planer)
  {
    mMap.anmeldenAnEreignisAenderungFelder(&mVerbindung);
  }
  ~CPlanerAnDerMap() { mMap.abmeldenVonEreignisAenderungFelder(&mVerbindung); }

private:
  void wennMapVeraenderung(const CMap::TVeraenderungsListe & veraenderungen)
  {
    for (const CMapVeraenderung & veraenderung : veraenderungen)
      for (AStrassenWegePlaner * planer : mPlaner)
        planer->merkeAenderung(veraenderung.mIterator, veraenderung.mFeldVorher);
    for (AStrassenWegePlaner * planer : mPlaner)
      planer->arbeiteAenderungenAb();
  }

  CMap & mMap;
  std::vector<AStrassenWegePlaner *> mPlaner;
  CEreignisBehandler1<CPlanerAnDerMap, const CMap::TVeraenderungsListe &> mVerbindung{
    this, &CPlanerAnDerMap::wennMapVeraenderung};
};
} // namespace

TEST(WegePlanerAufDerZufallsMapTest, FusswegWaechstUndSchrumpft)
{
  CTestDatenWurzel wurzel;
  std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                        std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  {
    CNorveltManager manager; // the rail types of the data set, the lock manager
    CZufallsMap map(CIntvector2D(61, 61));
    CTestSimulation simulation;
    simulation.mpMap = &map;
    manager.getSchleusenVerwaltung().initialisiere();
    CTestWegeSystem graphen;
    CWegePlanerFahrbahnen strassen(graphen.mFahrbahnen);
    strassen.fuegeAnderenGraphHinzu(graphen.mAngestellte);
    strassen.fuegeAnderenGraphHinzu(graphen.mUrlauber);
    CWegePlanerFusswegeUrlauber gaeste(graphen.mUrlauber);
    gaeste.fuegeAnderenGraphHinzu(graphen.mFahrbahnen);
    CWegePlanerFusswegeAngestellte personal(graphen.mAngestellte);
    personal.fuegeAnderenGraphHinzu(graphen.mFahrbahnen);
    for (AStrassenWegePlaner * planer : {static_cast<AStrassenWegePlaner *>(&strassen),
                                         static_cast<AStrassenWegePlaner *>(&gaeste), static_cast<AStrassenWegePlaner *>(&personal)})
      planer->bauAuf(&map);
    CPlanerAnDerMap verbunden(map, {&gaeste, &personal, &strassen});
    const int knotenVorher = graphen.mUrlauber.getAnzahlKnoten();
    const int kantenVorher = graphen.mUrlauber.getAnzahlKanten();

    // Somewhere dry and flat for a footpath with a bend, and what its rails make.
    const wegetest::CGelegterFussweg weg =
      wegetest::legeFusswegMitKnick(map, manager.getSchienenFabrik(), CKoordinate(4, 2));
    ASSERT_FALSE(weg.mVeraenderungen.empty()) << "no dry, flat land for the footpath";
    EXPECT_TRUE(weg.mUnbekannteTypen.empty()) << weg.mUnbekannteTypen.front();
    EXPECT_GT(weg.mSchienen, 4);
    EXPECT_EQ(graphen.mUrlauber.getAnzahlKanten(), kantenVorher + weg.mSchienen);
    EXPECT_EQ(graphen.mUrlauber.getAnzahlKnoten(), knotenVorher + static_cast<int>(weg.mEnden.size()));
    EXPECT_EQ(graphen.mAngestellte.getAnzahlKanten(), graphen.mUrlauber.getAnzahlKanten());
    EXPECT_FALSE(manager.getSchleusenVerwaltung().getSchleusen().empty()) << "the bend has its lock";

    // Torn up again, as the demolition of a path records and announces it.
    CMap::TVeraenderungsListe abriss;
    for (const CKoordinate & feld : weg.mFelder)
    {
      const CMapIterator iterator(&map, feld);
      const CFeldErweitert vorher(iterator);
      map.getFeld(feld)->getStrasse().abreissen();
      abriss.emplace_back(iterator, vorher);
    }
    map.ausloesenEreignisAenderungFelder(abriss);
    EXPECT_EQ(graphen.mUrlauber.getAnzahlKanten(), kantenVorher);
    EXPECT_EQ(graphen.mUrlauber.getAnzahlKnoten(), knotenVorher);
    EXPECT_EQ(graphen.mAngestellte.getAnzahlKanten(), kantenVorher);
    manager.getSchleusenVerwaltung().deinitialisiere();
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
}

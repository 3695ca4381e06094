#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CZufallsMap.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraphFahrbahnen.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteID.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeKnotenID.h"
#include "simulation/paths/CWegeSystem.h"
#include "simulation/paths/tests/FusswegMitKnick.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The simulation's share a path system needs: the map, its building factory and the events.
class CWegeSystemTestSimulation : public CTestSimulation
{
public:
  CGebaeudeFabrik & getGebaeudeFabrik() override { return mGebaeudeFabrik; }
  CGebaeudeFabrik mGebaeudeFabrik;
};

// A copy of the shipped data as the data root: the path system reads its factory files and the
// module manager its rail types from it, and nothing is written into the repository.
class WegeSystemTest : public ::testing::Test
{
protected:
  WegeSystemTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CStrassentyp2SchienenListe::zuruecksetzen();
    // A game starts its numbering afresh; nodes and edges an earlier test made without a path
    // system leave the counters where they stopped.
    CWegeKnotenID::reset();
    CWegeKanteID::reset();
  }
  ~WegeSystemTest() override
  {
    CStrassentyp2SchienenListe::zuruecksetzen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  CTestDatenWurzel mWurzel;
};

std::string wegeSystemAlsText(const CWegeSystem & wegeSystem)
{
  std::ostringstream aus;
  aus << wegeSystem;
  return aus.str();
}

// A path system on a small empty map, with one small aircraft of its own factory.
struct CWegeSystemMitFlugzeug
{
  CWegeSystemMitFlugzeug() : mMap(CIntvector2D(12, 12))
  {
    mSimulation.mpMap = &mMap;
    mpWegeSystem = std::make_unique<CWegeSystem>();
    CLFZFabrik & fabrik = mpWegeSystem->getLFZFabrik();
    mpFlugzeug = fabrik.produziere(fabrik.getPrototyp("Flugzeug_Klein"));
  }

  CNorveltManager mManager;
  CMap mMap;
  CWegeSystemTestSimulation mSimulation;
  std::unique_ptr<CWegeSystem> mpWegeSystem;
  CLFZ * mpFlugzeug = nullptr;
};

// A path system on a small empty map, following the map's changes while it lives.
struct CWegeSystemAufLeererMap
{
  CWegeSystemAufLeererMap() : mMap(CIntvector2D(12, 12))
  {
    mSimulation.mpMap = &mMap;
    mpWegeSystem = std::make_unique<CWegeSystem>();
    mpWegeSystem->AnmeldenAnSimulation();
  }
  ~CWegeSystemAufLeererMap() { mpWegeSystem->AbmeldenVonSimulation(); }

  // Changes the field's road record as a command does and reports the change.
  template <typename TVeraenderung>
  void aendere(const CKoordinate & feld, TVeraenderung veraenderung)
  {
    const CMapIterator iterator(&mMap, feld);
    const CFeldErweitert vorher(iterator);
    veraenderung(mMap.getFeld(feld)->getStrasse());
    mMap.ausloesenEreignisAenderungFelder({CMapVeraenderung(iterator, vorher)});
  }

  CNorveltManager mManager;
  CMap mMap;
  CWegeSystemTestSimulation mSimulation;
  std::unique_ptr<CWegeSystem> mpWegeSystem;
};
} // namespace

// The path system makes its graphs, one for each access kind, its seven factories with the types
// of the shipped factory files, and becomes the current path system.
TEST_F(WegeSystemTest, AufbauMitGraphenUndFabriken)
{
  CNorveltManager manager;
  CMap map(CIntvector2D(12, 12));
  CWegeSystemTestSimulation simulation;
  simulation.mpMap = &map;
  CWegeSystem wegeSystem;
  EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("KfzZugang"), &wegeSystem.getWegeGraphKFZ());
  EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("UrlauberZugang"), &wegeSystem.getWegeGraphUrlauber());
  EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("AngestelltenZugang"), &wegeSystem.getWegeGraphAngestellte());
  EXPECT_EQ(CWegeGraph::getWegeGraphDurchZugangsArt("LuftZugang"), &wegeSystem.getWegeGraphLFZ());
  for (const char * name : {"KFZFabrik", "UrlauberFabrik", "BauarbeiterFabrik", "AnimateurFabrik", "SpionFabrik",
                            "BeraterFabrik", "LFZFabrik"})
    EXPECT_NE(CMobilFabrikRegistratur::getMobilFabrik(name), nullptr) << name;
  EXPECT_EQ(wegeSystem.getKFZFabrik().getPrototypListe().size(), 1u);
  EXPECT_EQ(wegeSystem.getLFZFabrik().getPrototypListe().size(), 3u);
  EXPECT_FALSE(wegeSystem.getBauarbeiterFabrik().getPrototypListe().empty());
}

// A change that keeps the road record (a new water level) leaves the footpath edges as they were;
// a new footpath piece rebuilds the field.
TEST_F(WegeSystemTest, NurStrassenAenderungenBauenNeu)
{
  CWegeSystemAufLeererMap welt;
  CWegeSystem & wegeSystem = *welt.mpWegeSystem;
  const CKoordinate feld(4, 4);
  welt.aendere(feld, [](CStrasse & strasse) { strasse.addStrasse(4, 0x3); });
  ASSERT_EQ(wegeSystem.getWegeGraphUrlauber().getAnzahlKanten(), 2);
  const CWegeKante * vorher = wegeSystem.getWegeGraphUrlauber().getKantenListe().getListe().front();
  welt.aendere(feld, [](CStrasse & strasse) { strasse.setWasserStand(3); });
  EXPECT_EQ(wegeSystem.getWegeGraphUrlauber().getKantenListe().getListe().front(), vorher);
  welt.aendere(feld, [](CStrasse & strasse) { strasse.addStrasse(4, 0x4); });
  EXPECT_EQ(wegeSystem.getWegeGraphUrlauber().getAnzahlKanten(), 6);
  EXPECT_EQ(wegeSystem.getWegeGraphAngestellte().getAnzahlKanten(), 6);
  EXPECT_EQ(wegeSystem.getWegeGraphKFZ().getAnzahlKanten(), 0);
}

// A path system that ends takes its numbering with it: a game loaded after it is first built as a
// fresh one and then read over, so the next path system must give the same nodes and edges the
// same identities, or those it makes meet the ones its save names.
TEST_F(WegeSystemTest, NaechstesWegeSystemNummeriertWieEinNeues)
{
  const auto kennungen = []
  {
    CWegeSystemAufLeererMap welt;
    welt.aendere(CKoordinate(4, 4), [](CStrasse & strasse) { strasse.addStrasse(4, 0x7); });
    CWegeGraph & gaeste = welt.mpWegeSystem->getWegeGraphUrlauber();
    std::vector<std::string> ids;
    for (const CWegeKnoten * knoten : gaeste.getKnotenListe())
      ids.push_back(knoten->getObjektID());
    for (const CWegeKante * kante : gaeste.getKantenListe())
      ids.push_back(kante->getObjektID());
    return ids;
  };
  const std::vector<std::string> erstes = kennungen();
  ASSERT_FALSE(erstes.empty());
  EXPECT_EQ(kennungen(), erstes);
}

// The real map: the module manager is up, the path system follows a footpath laid through the
// terrain operations on a generated beach map: the guests' graph grows by a node for every rail
// end and an edge for every rail of the changed fields, and shrinks back when the footpath is torn
// up. The path system's block reads back to the same text.
TEST_F(WegeSystemTest, FusswegAufDerZufallsMap)
{
  CNorveltManager manager;
  CZufallsMap map(CIntvector2D(61, 61));
  CWegeSystemTestSimulation simulation;
  simulation.mpMap = &map;
  manager.getSchleusenVerwaltung().initialisiere();
  CWegeSystem wegeSystem;
  wegeSystem.AnmeldenAnSimulation();
  wegeSystem.bauAuf(&map);
  CWegeGraph & gaeste = wegeSystem.getWegeGraphUrlauber();
  const int knotenVorher = gaeste.getAnzahlKnoten();
  const int kantenVorher = gaeste.getAnzahlKanten();

  // Somewhere dry and flat for a footpath with a bend, and what its rails make.
  const wegetest::CGelegterFussweg weg =
    wegetest::legeFusswegMitKnick(map, manager.getSchienenFabrik(), CKoordinate(4, 2));
  ASSERT_FALSE(weg.mVeraenderungen.empty()) << "no dry, flat land for the footpath";
  EXPECT_TRUE(weg.mUnbekannteTypen.empty()) << weg.mUnbekannteTypen.front();
  EXPECT_EQ(gaeste.getAnzahlKanten(), kantenVorher + weg.mSchienen);
  EXPECT_EQ(gaeste.getAnzahlKnoten(), knotenVorher + static_cast<int>(weg.mEnden.size()));
  EXPECT_EQ(wegeSystem.getWegeGraphAngestellte().getAnzahlKanten(), gaeste.getAnzahlKanten());
  EXPECT_FALSE(manager.getSchleusenVerwaltung().getSchleusen().empty()) << "the bend has its lock";

  const std::string text = wegeSystemAlsText(wegeSystem);
  {
    std::istringstream ein(text);
    ein >> wegeSystem;
    EXPECT_TRUE(ein);
    EXPECT_EQ(wegeSystemAlsText(wegeSystem), text);
  }

  // Torn up again, as the demolition command does.
  CMap::TVeraenderungsListe abriss;
  for (const CMapVeraenderung & veraenderung : weg.mVeraenderungen)
  {
    const CFeldErweitert vorher(veraenderung.mIterator);
    map.getFeld(veraenderung.mIterator.getKoordinate())->getStrasse().abreissen();
    abriss.emplace_back(veraenderung.mIterator, vorher);
  }
  map.ausloesenEreignisAenderungFelder(abriss);
  EXPECT_EQ(gaeste.getAnzahlKanten(), kantenVorher);
  EXPECT_EQ(gaeste.getAnzahlKnoten(), knotenVorher);
  manager.getSchleusenVerwaltung().deinitialisiere();
  wegeSystem.AbmeldenVonSimulation();
}

// A moving object that any factory recycles leaves the movement scheduler in the same call.
TEST_F(WegeSystemTest, RecycelteMobileVerlassenDieQueue)
{
  CWegeSystemMitFlugzeug aufbau;
  CWegeSystem & wegeSystem = *aufbau.mpWegeSystem;
  CLFZFabrik & fabrik = wegeSystem.getLFZFabrik();
  CLFZ & flugzeug = *aufbau.mpFlugzeug;
  wegeSystem.setzeMobilAus(flugzeug, 3);
  ASSERT_TRUE(wegeSystem.getMobilQueue().istMobilEnthalten(flugzeug));
  fabrik.recycle(static_cast<CMobil &>(flugzeug));
  int inDerQueue = 0;
  for (const CMobilQueue::CMobilQueueEintrag & eintrag : wegeSystem.getMobilQueue().getMobilSchlange())
    inDerQueue += eintrag.getAnzahlMobile();
  EXPECT_EQ(inDerQueue, 0);
  EXPECT_TRUE(fabrik.getProduktListe().empty());
}

// A save whose aircraft names an edge the block does not hold: after loading, the aircraft is
// dropped with a log line instead of stepping onto nothing later.
TEST_F(WegeSystemTest, MobilMitFehlenderKanteWirdNachDemLadenEntfernt)
{
  CWegeSystemMitFlugzeug aufbau;
  CWegeSystem & wegeSystem = *aufbau.mpWegeSystem;
  CLFZFabrik & fabrik = wegeSystem.getLFZFabrik();
  CLFZ & flugzeug = *aufbau.mpFlugzeug;
  const std::string id = flugzeug.getMobilID().getText();
  std::string text = wegeSystemAlsText(wegeSystem);
  const std::string eintrag = id + " Flugzeug_Klein N J #0 ";
  const std::size_t stelle = text.find(eintrag);
  ASSERT_NE(stelle, std::string::npos) << text;
  text.replace(stelle, eintrag.size(), id + " Flugzeug_Klein N J #77 ");

  CLogMitschnitt log;
  std::istringstream ein(text);
  ein >> wegeSystem;
  EXPECT_TRUE(ein);
  EXPECT_EQ(CMobil::getMobil(id), nullptr);
  EXPECT_TRUE(fabrik.getProduktListe().empty());
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}

#include "simulation/mobiles/CMobil.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CEreignisVerbindung2.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/KUntergrund.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <vector>

using namespace wegetest;

namespace
{
// Ground a footpath may be laid on: neither sea nor rock, and no tree.
class CWanderBoden : public KUntergrund
{
public:
  static bool istBegehbar(const CMap & map, const CKoordinate & feld)
  {
    if (!map.istFeldKoordinateTeilDerMap(feld))
      return false;
    const CFeld & f = *map.getFeldConst(feld);
    return f.getUntergrund() != mcUA_Meer && f.getUntergrund() != mcUA_Fels && f.getBaumArt() == mcBA_Keine;
  }
};

// A guest kind: it walks the guests' footpaths and enters buildings by their guest access.
class CWanderGastTyp : public CTestMobilTyp
{
public:
  CWanderGastTyp() : CTestMobilTyp("Wandergast") { setGeschwindigkeit(4); }
  const std::string & getZugangsArt() const override
  {
    static const std::string zugangsArt = "UrlauberZugang";
    return zugangsArt;
  }
};

class CWanderGast : public CMobil
{
public:
  CWanderGast(const CMobilTyp & typ, IWegeGraph & graph) : CMobil(typ, graph) {}

protected:
  void aendereZustandZuWarten() override {}
};

// Every edge a mobile steps onto, in order.
class CWanderProtokoll : public CEreignisVerbindung2<CMobil &, CWegeKante &>
{
public:
  void aufrufen(CMobil &, CWegeKante & kante) override { mKanten.push_back(&kante); }
  std::vector<CWegeKante *> mKanten;
};

// Hop counts over edges that are no loops, from the start.
std::map<const CWegeKnoten *, int> wanderEntfernungen(const CWegeKnoten & start)
{
  std::map<const CWegeKnoten *, int> entfernung{{&start, 0}};
  std::deque<const CWegeKnoten *> offen{&start};
  while (!offen.empty())
  {
    const CWegeKnoten * k = offen.front();
    offen.pop_front();
    for (const CWegeKante * kante : k->getWegfuehrendeVerbindungen())
      if (entfernung.emplace(&kante->getZiel(), entfernung[k] + 1).second)
        offen.push_back(&kante->getZiel());
  }
  return entfernung;
}
} // namespace

// On the footpath network laid with the shipped rail types over the start-up's random beach map (as
// the footpath planner lays it from the road records), a guest leaves one building
// by its exit, walks the route its own search finds edge after edge as the simulation clock's
// path-system tick steps the scheduler, enters the other building by its access and waits there.
TEST(MobilWandertAufDerKarteTest, VonGebaeudeZuGebaeude)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CStrassentyp2SchienenListe::zuruecksetzen();
  setzeZaehlerZurueck();
  {
    CLogMitschnitt log;
    setzeZurueckZufallSimu(42);
    CSimulationsParameter parameter;
    CMap & map = *parameter.getMap();
    CTestSimulation simulation;
    simulation.mpMap = &map;
    CSimulationsTakt takt;
    CMobilTestWegeSystem wegeSystem;
    wegeSystem.getMobilQueue().setzteTakt();
    // The shipped rail types: the footpaths, the wait loops and the building connections.
    CSchienenFabrik fabrik;
    const CDateiName schienenTypen(std::string("%SchienenTypenDatei%"));
    CDatei schienenDatei(schienenTypen);
    ASSERT_TRUE(fabrik.ladePrototypen(schienenDatei, schienenTypen.getName()));
    ASSERT_NE(fabrik.getPrototyp("GebaeudeZugang"), nullptr);
    CWegeGraphFusswegeUrlauber & graph = wegeSystem.mUrlauber;
    const int felder = legeFusswegNetz(graph, fabrik, &map, map.getAnzahlSpalten(), map.getAnzahlZeilen(),
                                       [&map](const CKoordinate & k) { return CWanderBoden::istBegehbar(map, k); });
    ASSERT_GT(felder, 500);

    // Two footpath nodes far apart on one network, each with a building beside it.
    CWegeKnoten & start = **graph.getKnotenListe().begin();
    const auto entfernungen = wanderEntfernungen(start);
    const CWegeKnoten * fernster = &start;
    for (const auto & [knoten, hops] : entfernungen)
      if (hops > entfernungen.at(fernster) ||
          (hops == entfernungen.at(fernster) && knoten->getKnotenID().getText() < fernster->getKnotenID().getText()))
        fernster = knoten;
    ASSERT_GE(entfernungen.at(fernster), 20);
    CWegeKnoten & ziel = *const_cast<CWegeKnoten *>(fernster);

    CGebaeudeTestTyp hotelTyp("WanderHotel", 10, 10, 10);
    CZugangsTestGebaeude abfahrt(hotelTyp), ankunft(hotelTyp);
    const auto schliesseAn = [&](CZugangsTestGebaeude & gebaeude, CWegeKnoten & weg) -> CWegeKnoten & {
      CWegeKnoten & drinnen = graph.erstelleKnoten(weg.getAbsolutePixelKoordinate() + CFloatVektor2D(0.0f, -26.0f));
      drinnen.setGebaeude(&gebaeude);
      const CMapIterator feld(&map, weg.getFeldKoordinate());
      graph.erstelleKante(weg, drinnen, *fabrik.produziere("GebaeudeZugang", feld));
      graph.erstelleKante(drinnen, weg, *fabrik.produziere("GebaeudeAusgang", feld));
      gebaeude.mZugaenge["UrlauberZugang"] = &drinnen;
      return drinnen;
    };
    CWegeKnoten & inAbfahrt = schliesseAn(abfahrt, start);
    CWegeKnoten & inAnkunft = schliesseAn(ankunft, ziel);

    CWanderProtokoll protokoll;
    wegeSystem.anmeldenAnEreignisMobilGesetzt(&protokoll);
    CWanderGastTyp typ;
    CWanderGast gast(typ, graph);
    gast.setAufenthaltsort(inAbfahrt);
    gast.wennAngekommen();
    ASSERT_TRUE(gast.istWartend());
    gast.setZiel(static_cast<const IGebaeude &>(ankunft));
    protokoll.mKanten.clear();

    int schritte = 0;
    std::vector<const CWegeKnoten *> orte;
    while (schritte < 20000 && !(gast.istWartend() && gast.istAmZiel()))
    {
      simulation.getZeit().einSchritt();
      takt.schritt();
      ++schritte;
      if (orte.empty() || orte.back() != &gast.getAufenthaltsort())
        orte.push_back(&gast.getAufenthaltsort());
    }
    wegeSystem.abmeldenVonEreignisMobilGesetzt(&protokoll);

    ASSERT_TRUE(gast.istAmZiel()) << "after " << schritte << " steps";
    EXPECT_TRUE(gast.istWartend());
    EXPECT_EQ(&gast.getAufenthaltsort(), &inAnkunft);

    // The walk: out of the first building, along connected footpath edges, into the second; the
    // last edge is the wait loop it waits on.
    std::vector<CWegeKante *> weg;
    for (CWegeKante * kante : protokoll.mKanten)
      if (kante != gast.getWarteKante() && &kante->getQuelle() != &kante->getZiel())
        weg.push_back(kante);
    ASSERT_GE(weg.size(), 20u);
    EXPECT_EQ(weg.front()->getSchiene()->getName(), "GebaeudeAusgang");
    EXPECT_EQ(&weg.front()->getQuelle(), &inAbfahrt);
    EXPECT_EQ(weg.back()->getSchiene()->getName(), "GebaeudeZugang");
    EXPECT_EQ(&weg.back()->getZiel(), &inAnkunft);
    int erwarteteSchritte = 1; // the first arrival ends the wait at the start
    for (std::size_t i = 0; i < weg.size(); ++i)
    {
      if (i > 0)
      {
        EXPECT_EQ(&weg[i]->getQuelle(), &weg[i - 1]->getZiel()) << i;
      }
      EXPECT_TRUE(CWanderBoden::istBegehbar(map, weg[i]->getSchiene()->getMapIterator()->getKoordinate())) << i;
      erwarteteSchritte += CMobilQueue::berechneEintrag(weg[i]->getLaenge(), typ.getGeschwindigkeit()) + 1;
    }
    // Each edge takes the steps its length and the speed give, one after the other.
    EXPECT_EQ(schritte, erwarteteSchritte);
    EXPECT_GE(orte.size(), weg.size());
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    RecordProperty("Schritte", schritte);
    RecordProperty("Kanten", static_cast<int>(weg.size()));
  }
  CStrassentyp2SchienenListe::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
  setzeZufallSimuAufAnfang();
  std::filesystem::current_path(vorher);
}

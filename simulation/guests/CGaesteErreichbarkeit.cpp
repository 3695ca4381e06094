/*
 * Answers where guests can walk from an office by searching the guests' graph once from the
 * office's access node and keeping the reached nodes per building id. getNetz makes or reuses such
 * a walk; the static functions work on the walk handed to them, so a caller fetches it first and
 * passes the same graph along. The walk holds bare node pointers, and the generation number given
 * by the caller is what retires them. Demolishing a building drops its walk.
 */
#include "simulation/guests/CGaesteErreichbarkeit.h"

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CKoordinate.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeGraph.h"
#include "simulation/paths/KStrassen.h"

#include <algorithm>
#include <cstdlib>
#include <list>
#include <vector>

CGaesteErreichbarkeit::CGaesteErreichbarkeit()
  : mpBehandlerRecycled(std::make_unique<CEreignisBehandler1<CGaesteErreichbarkeit, IGebaeude &>>(
      this, &CGaesteErreichbarkeit::wennGebaeudeWirdRecycled))
{
  CGebaeudeFabrik::anmeldenAnEreignisGebaeudeWirdRecycled(mpBehandlerRecycled.get());
}

CGaesteErreichbarkeit::~CGaesteErreichbarkeit()
{
  // Runs before the members are destroyed, so the handler still exists while it is taken off the
  // event.
  CGebaeudeFabrik::abmeldenVonEreignisGebaeudeWirdRecycled(mpBehandlerRecycled.get());
}

const CGaesteErreichbarkeit::SNetz * CGaesteErreichbarkeit::getNetz(const IGebaeude & buero, IWegeGraph & graph,
                                                                    std::uint64_t generation, const CMobilTyp & gast)
{
  const CWegeKnoten * start = buero.getZugangsKnoten(graph.getZugangsArt());
  if (start == nullptr)
    return nullptr;
  // The first request for an office creates an empty entry here, whose generation 0 may equal the
  // caller's; the test for the start node below keeps it from passing as a finished walk.
  SNetz & netz = mNetze[buero.getGebaeudeID().getWert()];
  if (netz.mGeneration == generation && netz.mKnoten.count(start) != 0)
    return &netz;
  ++mAnzahlSuchen;
  netz.mGeneration = generation;
  netz.mKnoten = {start};
  netz.mZugaenge.clear();
  netz.mFelder.clear();
  netz.mFelderBekannt = false;
  // A guest put down at the office stands on its node and heads for no building yet: every way in
  // but an office's is closed to him, and the way into the building he will head for is open as
  // long as its edge is dry, as his own search finds it then.
  const CMobil::SKantenRegel regel{gast, false, start, nullptr};
  // Nodes still to be expanded. Taking them from the back makes the search depth-first, which is
  // enough because only reachability counts, not distance.
  std::vector<const CWegeKnoten *> offen{start};
  while (!offen.empty())
  {
    const CWegeKnoten * knoten = offen.back();
    offen.pop_back();
    for (const CWegeKante * kante : knoten->getWegfuehrendeVerbindungen())
    {
      const CWegeKnoten * ziel = &kante->getZiel();
      // Noted apart from the edge rule below: a building's node can be listed as a way in although
      // the rule refuses to walk through it.
      if (ziel->hatGebaeude() && !kante->istGeflutet())
        netz.mZugaenge.insert(ziel);
      // A negative cost means the edge is closed. The insert succeeds only once per node, so loops
      // in the paths end; a node refused here can still be reached over another edge.
      if (CMobil::getKostenFuerWegeKante(*kante, regel) >= 0.0f && netz.mKnoten.insert(ziel).second)
        offen.push_back(ziel);
    }
  }
  return &netz;
}

bool CGaesteErreichbarkeit::istFeldImNetz(const SNetz & netz, IWegeGraph & graph, const CKoordinate & feld)
{
  if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(feld))
    for (const CWegeKnoten * k : *knoten)
      if (netz.mKnoten.count(k) != 0)
        return true;
  return false;
}

bool CGaesteErreichbarkeit::istFlaecheAmNetz(const SNetz & netz, IWegeGraph & graph, CMap * map,
                                             const CBauFlaeche & flaeche)
{
  CBauFlaecheNachbarIterator nachbar(map, flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
    if (istFeldImNetz(netz, graph, nachbar.getKoordinate()))
      return true;
  return false;
}

const char * CGaesteErreichbarkeit::getGrundOhneAnschluss(const SNetz & netz, IWegeGraph & graph, CMap * map,
                                                          const CBauFlaeche & flaeche)
{
  // The flags collect over the neighbouring fields, since a later one may still be joined and end
  // the search with null.
  bool fussweg = false, geflutet = false, strasse = false;
  CBauFlaecheNachbarIterator nachbar(map, flaeche);
  for (nachbar.Anfang(); !nachbar.istFertig(); nachbar.Weiter())
  {
    const CKoordinate feld = nachbar.getKoordinate();
    if (istFeldImNetz(netz, graph, feld))
      return nullptr;
    // Without a map, or beyond its edge, there is no field to examine, so the neighbour leaves the
    // flags alone.
    if (map == nullptr || !map->istFeldKoordinateTeilDerMap(feld))
      continue;
    const CFeld & nachbarFeld = *map->getFeld(feld);
    strasse = strasse || nachbarFeld.hatStrasse();
    // A building's entrance is a node on the guests' graph too, but no way a guest could walk to
    // the place: only a field that carries a footpath makes the place one the network misses.
    if (!nachbarFeld.istVonStrassenArt(KStrassen::mcSA_Fussweg))
      continue;
    fussweg = true;
    if (const std::list<CWegeKnoten *> * knoten = graph.getKnotenListeConst(feld))
      for (const CWegeKnoten * k : *knoten)
        for (const CWegeKante * kante : k->getWegfuehrendeVerbindungen())
          geflutet = geflutet || kante->istGeflutet();
  }
  // The most specific reason wins: with a car road on one side and a dry, unjoined footpath on
  // another, the footpath text is returned. The literals are split after \xDF because a hex escape
  // would also swallow the following "e".
  if (geflutet)
    return "Der Fu\xDFweg hier ist geflutet: Schlie\xDF" "en Sie das offene Ende seiner R\xF6hre mit einer Schleuse "
           "des Bauarbeiters";
  if (fussweg)
    return "Der Fu\xDFweg hier ist nicht mit dem Wegenetz Ihres B\xFCros verbunden";
  if (strasse)
    return "G\xE4ste gehen nicht auf Stra\xDF" "en, nur auf Fu\xDFwegen";
  return "Kein Fu\xDFweg f\xFChrt an diesen Platz";
}

// The larger of the two differences: from (2, 3) to (5, 4) they are 3 and 1, giving 3 steps.
int CGaesteErreichbarkeit::getSchritte(const CKoordinate & a, const CKoordinate & b)
{
  // The map's axes run diagonally through the coordinates: a step along one changes both numbers.
  return std::max(std::abs(a.getSpalte() - b.getSpalte()), std::abs(a.getZeile() - b.getZeile()));
}

bool CGaesteErreichbarkeit::findeNaechstesFeld(const SNetz & netz, IWegeGraph & graph, CMap & map,
                                               const CKoordinate & feld, CKoordinate & naechstes)
{
  // Scans the whole map once per walk. The separate flag also remembers an empty result, and
  // getNetz clears it when it walks again.
  if (!netz.mFelderBekannt)
  {
    for (int zeile = 0; zeile < map.getAnzahlZeilen(); ++zeile)
      for (int spalte = 0; spalte < map.getAnzahlSpalten(); ++spalte)
        if (istFeldImNetz(netz, graph, CKoordinate(spalte, zeile)))
          netz.mFelder.emplace_back(spalte, zeile);
    netz.mFelderBekannt = true;
  }
  const CKoordinate * beste = nullptr;
  // The strict comparison keeps the first of equally near fields, the one in the lowest row and
  // then the lowest column.
  for (const CKoordinate & k : netz.mFelder)
    if (beste == nullptr || getSchritte(k, feld) < getSchritte(*beste, feld))
      beste = &k;
  if (beste != nullptr)
    naechstes = *beste;
  return beste != nullptr;
}

void CGaesteErreichbarkeit::wennGebaeudeWirdRecycled(IGebaeude & gebaeude)
{
  mNetze.erase(gebaeude.getGebaeudeID().getWert());
}

/*
 * Keeps the air graph in step with the airports on the map. Changes of single fields are only
 * queued by merkeAenderung; arbeiteAenderungenAb works them off later, either by laying the new
 * airports' routes or, once an airport is gone, by clearing the network and laying all routes
 * again. A route is laid rail by rail while a cursor walks across the map, and its open ends then
 * become aircraft sources and sinks.
 */
#include "simulation/paths/CWegePlanerLuft.h"

#include "foundation/CLog.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/IWegeSystem.h"

#include <algorithm>
#include <set>

CWegePlanerLuft::CWegePlanerLuft() : AWegePlaner(getWegeSystem().getWegeGraphLFZ()) {}

CWegePlanerLuft::~CWegePlanerLuft()
{
  // Sources and sinks sit in class-wide lists, not in this planner, so they would outlive it
  // otherwise.
  CLFZQuelle::loescheAlle();
  CLFZSenke::loescheAlle();
}

void CWegePlanerLuft::bauAuf(CMap *)
{
  // Both queues are dropped first: the full rebuild covers new airports anyway, and a leftover
  // entry in mEntfernte would make baueAlleRouten skip a building at that address.
  mEntfernte.clear();
  mFlughaefen.clear();
  entferneAlleRouten();
  baueAlleRouten();
}

void CWegePlanerLuft::merkeAenderung(const CMapIterator & feld, const CFeldErweitert & feldVorher)
{
  const CFeld & jetzt = feld.getFeld();
  // The former building is compared by address only: it may be gone already.
  const IGebaeude * vorher = &feldVorher.getGebaeude();
  const bool vorherOhneGebaeude = vorher == &CNullGebaeude::getExemplar();
  // Only the field that held part 0 reports the loss, so a building of many fields is not queued
  // once per field.
  if (!vorherOhneGebaeude && feldVorher.getGebaeudeteil() == 0 && vorher != &jetzt.getGebaeude())
  {
    // The former building cannot be asked for its type any more. Having a source or sink stands in
    // for being an airport, so other buildings never trigger the full rebuild.
    const auto gehoert = [vorher](const auto * ort) { return ort->getGebaeude() == vorher; };
    if (std::any_of(CLFZQuelle::getListe().begin(), CLFZQuelle::getListe().end(), gehoert) ||
        std::any_of(CLFZSenke::getListe().begin(), CLFZSenke::getListe().end(), gehoert))
      mEntfernte.push_back(vorher);
  }
  // The field must have been empty before, so that a later change to the first field of a standing
  // airport does not queue it for a second route.
  if (!jetzt.hatKeinGebaeude() && jetzt.getGebaeude().getGebaeudeTyp().istFlughafen() && jetzt.getGebaeudeteil() == 0 &&
      vorherOhneGebaeude)
    mFlughaefen.push_back(&jetzt.getGebaeude());
}

void CWegePlanerLuft::arbeiteAenderungenAb()
{
  if (!mEntfernte.empty())
  {
    // The new airports are in the building factory already and get their routes with the others.
    mFlughaefen.clear();
    entferneAlleRouten();
    baueAlleRouten();
    // Cleared only after the rebuild, because baueAlleRouten asks istEntfernt about each airport
    // in case the factory still lists a demolished one.
    mEntfernte.clear();
    return;
  }
  // The loop runs over a local list, so nothing queued meanwhile can disturb it. The member is
  // cleared as well, since a moved-from list has no guaranteed content.
  const std::list<IGebaeude *> flughaefen = std::move(mFlughaefen);
  mFlughaefen.clear();
  for (IGebaeude * flughafen : flughaefen)
    baueFlugRouten(*flughafen);
}

bool CWegePlanerLuft::istEntfernt(const IGebaeude * gebaeude) const
{
  return std::find(mEntfernte.begin(), mEntfernte.end(), gebaeude) != mEntfernte.end();
}

void CWegePlanerLuft::entferneAlleRouten()
{
  // Sources and sinks were made from nodes of this graph, so they go before the nodes do.
  CLFZQuelle::loescheAlle();
  CLFZSenke::loescheAlle();
  CWegeGraph & graph = getWegeGraph();
  // One by one, so that the aircraft on the edges go back to their factory.
  graph.entferneKanten(std::list<CWegeKante *>(graph.getKantenListe().begin(), graph.getKantenListe().end()));
  // Copied like the edge list above, since removing entries would change the list being walked.
  // The edges had to go first because they refer to the nodes at their ends.
  graph.entferneKnoten(std::list<CWegeKnoten *>(graph.getKnotenListe().begin(), graph.getKnotenListe().end()));
  graph.loescheAlles();
}

void CWegePlanerLuft::baueAlleRouten()
{
  if (!existiertSimulation())
    return;
  for (CGebaeude * gebaeude : getSimulation().getGebaeudeFabrik().getProduktListe())
  {
    if (gebaeude == nullptr || !gebaeude->getGebaeudeTyp().istFlughafen())
      continue;
    IGebaeude & flughafen = gebaeude->getKompositum();
    // The factory lists single buildings while the route belongs to the composite. Both addresses
    // are checked, as the queue holds whichever of them the map field referred to.
    if (!istEntfernt(&flughafen) && !istEntfernt(gebaeude))
      baueFlugRouten(flughafen);
  }
}

// Makes one rail on the field and an edge for it, between nodes at the rail type's start and end
// points shifted by the field's pixel origin. Without a factory or a type of that name nothing is
// added, so the route has a gap there. A node may be appended twice; erstelleQuellenUndSenken
// sorts that out with a set.
void CWegePlanerLuft::baueFlugSchiene(const CMapIterator & feld, const std::string & name,
                                      std::vector<CWegeKnoten *> & routenKnoten)
{
  if (!ASchienenFabrikKlient::existiertSchienenFabrik())
    return;
  CSchienenFabrik & fabrik = ASchienenFabrikKlient::getSchienenFabrik();
  const CSchienenTyp * typ = fabrik.getPrototyp(name);
  if (typ == nullptr)
  {
    CLog::fehler("Flugroute: Schienentyp \"" + name + "\" fehlt");
    return;
  }
  CWegeGraph & graph = getWegeGraph();
  const CFloatVektor2D ursprung = feld.getAbsolutePixelPosition();
  CSchiene & schiene = fabrik.produziere(*typ, feld);
  CWegeKnoten & a = graph.erstelleKnoten(typ->getAnfangsPunkt() + ursprung);
  CWegeKnoten & b = graph.erstelleKnoten(typ->getEndPunkt() + ursprung);
  graph.erstelleKante(a, b, schiene);
  routenKnoten.push_back(&a);
  routenKnoten.push_back(&b);
}

void CWegePlanerLuft::baueFlugRouten(IGebaeude & flughafen)
{
  CMap * map = existiertSimulation() ? getSimulation().getMap() : nullptr;
  if (map == nullptr)
    return;
  const CKoordinate anker = flughafen.getKoordinate();
  CMapIterator feld(map, anker);
  // Runs up the diagonal until the cursor has just left the map; the one step back then puts it on
  // the outermost map field, where the route begins.
  while (feld.istTeilDerMap())
    feld.ObenLinks();
  feld.UntenRechts();
  const int n = flughafen.getAusdehnungSO();
  // Without parameters or a setting the route is the normal one.
  const IUrlaubsWelt * welt = getUrlaubsWelt();
  const bool tiefsee = welt != nullptr && welt->istTiefseeWelt();
  std::vector<CWegeKnoten *> routenKnoten;
  // Every branch has to move the cursor, or the loop would not end. Example for n = 6: landing at
  // offset 1, taxiing at 2 to 4, turn and take-off at 5, and after the step to the upper right the
  // case for column offset 6 and row offset 4. The order of the cases counts: for n = 2, offset 1
  // is taken by the landing and never reaches the turn.
  while (feld.istTeilDerMap())
  {
    const int dx = feld.getKoordinate().getSpalte() - anker.getSpalte();
    const int dy = feld.getKoordinate().getZeile() - anker.getZeile();
    // The deep-sea route uses the fixed offsets 4 and 5 instead of the airport's size, and only
    // ever steps to the lower right.
    if (tiefsee)
    {
      if (dx == 4 && dy == 4)
        baueFlugSchiene(feld, "FliegenLandenUboot", routenKnoten);
      else if (dx == 5 && dy == 5)
        baueFlugSchiene(feld, "FliegenStartenUboot", routenKnoten);
      else
        baueFlugSchiene(feld, "FliegenVonLinksObenNachRechtsUnten", routenKnoten);
      feld.UntenRechts();
    }
    else if (dx == 1 && dy == 1)
    {
      baueFlugSchiene(feld, "FliegenLandenVonLinksObenNachRechtsUnten", routenKnoten);
      baueFlugSchiene(feld, "FliegenTaxiVonRechtsUntenNachRechtsUnten", routenKnoten);
      feld.UntenRechts();
    }
    else if (dx == dy && 1 < dx && dx < n - 1)
    {
      baueFlugSchiene(feld, "FliegenTaxiVonLinksObenNachRechtsUnten", routenKnoten);
      baueFlugSchiene(feld, "FliegenTaxiVonRechtsUntenNachLinksOben", routenKnoten);
      feld.UntenRechts();
    }
    else if (dx == dy && dx == n - 1)
    {
      baueFlugSchiene(feld, "FliegenTaxiVonLinksObenNachRechtsOben", routenKnoten);
      baueFlugSchiene(feld, "FliegenTaxiVonRechtsObenNachLinksOben", routenKnoten);
      baueFlugSchiene(feld, "FliegenStartenVonLinksObenNachRechtsUnten", routenKnoten);
      feld.ObenRechts();
    }
    else if (dx == dy + 2 && dx == n)
    {
      baueFlugSchiene(feld, "FliegenTaxiVonLinksUntenNachLinksUnten", routenKnoten);
      feld.Unten();
    }
    else
    {
      baueFlugSchiene(feld, "FliegenVonLinksObenNachRechtsUnten", routenKnoten);
      feld.UntenRechts();
    }
  }
  // Only after the last rail: while the route is being laid, an inner node still lacks its next
  // edge and would be taken for an end.
  erstelleQuellenUndSenken(flughafen, routenKnoten);
}

void CWegePlanerLuft::erstelleQuellenUndSenken(IGebaeude & flughafen, const std::vector<CWegeKnoten *> & routenKnoten)
{
  // Only the ends of this route: the ends of other airports' routes have their own sources and
  // sinks already. Walked in the graph's node order; the set only answers membership.
  const std::set<const CWegeKnoten *> route(routenKnoten.begin(), routenKnoten.end());
  for (CWegeKnoten * knoten : getWegeGraph().getKnotenListe())
  {
    if (route.count(knoten) == 0)
      continue;
    if (knoten->getAnzahlHinfuehrendeVerbindungen() == 0)
      CLFZQuelle::erstelle(knoten, &flughafen);
    if (knoten->getAnzahlWegfuehrendeVerbindungen() == 0)
      CLFZSenke::erstelle(knoten, &flughafen);
  }
}

/*
 * Keeps the nodes and directed edges of one road network together with indexes by pixel position,
 * by field and for cross edges. Two further pairs of lists hold waiting loops and work loops,
 * which the indexes do not cover. The erstelle methods and fuegeZu enter an object in list and
 * index, and entferne undoes both before the object is freed. Around a rebuild, the nimm methods
 * lift mobiles off a field and the versuche methods set them down again on what then exists. The
 * stream operators carry the lists and indexes, and reading ends with a check that they agree.
 */
#include "simulation/paths/CWegeGraph.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CLog.h"
#include "foundation/KlammerListe.h"
#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapUmkreisIterator.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKanteVerbindung.h"
#include "simulation/paths/CWegeKnoten.h"

#include <atomic>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <set>
#include <vector>

// Each edge list is built from its node list. Members are initialised in the order the class
// declares them, not in the order written here, so every node list has to be declared ahead of its
// edge list. Registering under the access kind lets getWegeGraphDurchZugangsArt and the pointer
// reader find the graph.
CWegeGraph::CWegeGraph(const std::string & zugangsArt)
  : mKnotenListe(std::make_unique<CKnotenListe>()), mKantenListe(std::make_unique<CKantenListe>(*mKnotenListe)),
    mWarteKnotenListe(std::make_unique<CKnotenListe>()),
    mWarteKantenListe(std::make_unique<CKantenListe>(*mWarteKnotenListe)),
    mArbeitsKnotenListe(std::make_unique<CKnotenListe>()),
    mArbeitsKantenListe(std::make_unique<CKantenListe>(*mArbeitsKnotenListe)), mZugangsArt(zugangsArt)
{
  alleWegeGraphen().registriere(mZugangsArt, this);
}

// Leaves the registry first, so that no lookup returns a graph that is being taken apart. In each
// pair the edges go before the nodes they refer to.
CWegeGraph::~CWegeGraph()
{
  alleWegeGraphen().deregistriere(mZugangsArt);
  mKantenListe.reset();
  mKnotenListe.reset();
  mWarteKantenListe.reset();
  mWarteKnotenListe.reset();
  mArbeitsKantenListe.reset();
  mArbeitsKnotenListe.reset();
}

TRegistrierung<IWegeGraph> & CWegeGraph::alleWegeGraphen()
{
  static TRegistrierung<IWegeGraph> alle;
  return alle;
}

IWegeGraph * CWegeGraph::getWegeGraphDurchZugangsArt(const std::string & zugangsArt)
{
  return alleWegeGraphen().finde(zugangsArt);
}

CWegeKnoten * CWegeGraph::getWegeKnotenAusAllenWegeGraphen(const CWegeKnotenID & id) { return CWegeKnoten::getKnoten(id); }

CMap * CWegeGraph::getMap() { return CMap::getSimulationsMap(); }

// The first number is 1, so 0 can stand for "no generation yet". The atomic counter keeps two
// threads from drawing the same number.
std::uint64_t CWegeGraph::naechsteGeneration()
{
  // Never reset: its whole worth is that no number comes twice.
  static std::atomic<std::uint64_t> zaehler{0};
  return ++zaehler;
}

const std::string & CWegeGraph::getWarteKantenAnfangsString() const
{
  static const std::string anfang = "FWarten";
  return anfang;
}

// Does nothing here. erstelleKnoten and erstelleTemporaereKante call it on a new node before the
// node has its position.
void CWegeGraph::markiereKnotenAlsKFZKnoten(CWegeKnoten &) {}

// Keeps one node for each pixel position: a position that is already indexed returns the node
// standing there, and roads that meet at a point share it.
CWegeKnoten & CWegeGraph::erstelleKnoten(const CFloatVektor2D & pixel)
{
  auto vorhanden = mPixelKoordinate2Knoten.find(pixel);
  if (vorhanden != mPixelKoordinate2Knoten.end())
    return *vorhanden->second;
  auto * knoten = new CWegeKnoten();
  markiereKnotenAlsKFZKnoten(*knoten);
  // Has to come before fuegeZu, which derives the field and pixel entries from the position.
  knoten->setAbsolutePixelKoordinate(pixel);
  fuegeZu(*knoten);
  return *knoten;
}

void CWegeGraph::fuegeKnotenInKoordinate2KnotenListeEin(CWegeKnoten & knoten, const CKoordinate & feld)
{
  TKnotenFeldListe & liste = getKnotenListe(feld);
  // A node is entered in a field's list once at most, so a repeated call changes nothing.
  for (const CWegeKnoten * vorhanden : liste)
    if (vorhanden == &knoten)
      return;
  liste.push_back(&knoten);
}

void CWegeGraph::fuegeZu(CWegeKnoten & knoten)
{
  zaehleVeraenderung();
  getKnotenListe().push_back(&knoten);
  const CKoordinate feld = knoten.getFeldKoordinate();
  if (knoten.istAufFeldKoordinate(feld))
    fuegeKnotenInKoordinate2KnotenListeEin(knoten, feld);
  // A node on the border of its field can lie on a diagonal neighbour too and is then listed under
  // both. entferne and pruefeGelesenes assume these same five fields, so a change here has to be
  // made there as well.
  for (const CKoordinate & versatz : {CKoordinate(1, 1), CKoordinate(-1, 1), CKoordinate(1, -1), CKoordinate(-1, -1)})
    if (knoten.istAufFeldKoordinate(feld + versatz))
      fuegeKnotenInKoordinate2KnotenListeEin(knoten, feld + versatz);
  // emplace keeps an existing entry: a second node at the same position is listed in the graph,
  // but the lookup by pixel goes on returning the first.
  mPixelKoordinate2Knoten.emplace(knoten.getAbsolutePixelKoordinate(), &knoten);
}

CWegeKante & CWegeGraph::erstelleKante(CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene)
{
  auto * kante = new CWegeKante(quelle, ziel);
  // The rail comes first because fuegeZu files the edge under the field of its rail.
  kante->setSchiene(schiene);
  fuegeZu(*kante);
  return *kante;
}

void CWegeGraph::fuegeZu(CWegeKante & kante)
{
  zaehleVeraenderung();
  getKantenListe().push_back(&kante);
  // An edge without a rail, or whose rail has no map position, is filed under the default
  // coordinate. getFeldVonKante falls back to the same one, which is how entferne finds the entry
  // again.
  const CMapIterator * feld = kante.getSchiene() != nullptr ? kante.getSchiene()->getMapIterator() : nullptr;
  getKantenListe(feld != nullptr ? feld->getKoordinate() : CKoordinate()).push_back(&kante);
}

CWegeKante & CWegeGraph::erstelleQuerKante(const std::list<IWegeGraph *> & andereGraphen, const CMapIterator & feld,
                                           CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene)
{
  CWegeKante & kante = erstelleKante(quelle, ziel, schiene);
  // Entered before the other graphs are asked. andereGraphen must therefore not contain this
  // graph, or the edge would be collected as its own cross edge.
  mQuerKanten.emplace(feld, &kante);
  std::list<CWegeKante *> querKanten;
  for (IWegeGraph * graph : andereGraphen)
    graph->getQuerKanten(feld, querKanten);
  // The link is made in both directions: the new edge learns of those already on the field, and
  // each of them learns of the new one.
  kante.fuegeQuerKantenHinzu(querKanten);
  for (CWegeKante * andere : querKanten)
    andere->fuegeQuerKanteHinzu(kante);
  return kante;
}

// Appends to the result without clearing it, so that erstelleQuerKante can gather the edges of
// several graphs in one list.
void CWegeGraph::getQuerKanten(const CMapIterator & feld, std::list<CWegeKante *> & ergebnis)
{
  auto bereich = mQuerKanten.equal_range(feld);
  for (auto it = bereich.first; it != bereich.second; ++it)
    ergebnis.push_back(it->second);
}

// The index is keyed by field, so the edge is searched by its address through all entries. The
// search ends right after the erase, which makes the iterator invalid; an edge that is no cross
// edge is simply not found.
void CWegeGraph::entferneQuerKante(const CWegeKante & kante)
{
  for (auto it = mQuerKanten.begin(); it != mQuerKanten.end(); ++it)
    if (it->second == &kante)
    {
      mQuerKanten.erase(it);
      return;
    }
}

// Builds a loop, an edge whose source and target are the same node, at the position of the given
// node. The loop gets a node of its own, so the given one gains no edge. Both new objects go into
// the lists passed in and into no index.
CWegeKante & CWegeGraph::erstelleTemporaereKante(const CWegeKnoten & knoten, const std::string & anfang,
                                                 CKnotenListe & knotenListe, CKantenListe & kantenListe)
{
  const CFloatVektor2D pixel = knoten.getAbsolutePixelKoordinate();
  const CKoordinate feld = knoten.getFeldKoordinate();
  const CMapIterator iterator(getMap(), feld);
  // The node's position relative to the flat pixel position of its field, by which a fitting rail
  // type is chosen. A node at (130, 70) on a field at (100, 50) gives (30, 20).
  const CFloatVektor2D versatz = pixel - CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach());

  CSchiene * schiene = nullptr;
  if (ASchienenFabrikKlient::existiertSchienenFabrik())
  {
    CSchienenFabrik & fabrik = ASchienenFabrikKlient::getSchienenFabrik();
    if (const CSchienenTyp * typ = fabrik.getPrototypDerAnfaengtMit(anfang, versatz))
      schiene = &fabrik.produziere(*typ, iterator);
  }
  // The mobile asking expects a loop back; without a fitting rail type it gets a loop without rail,
  // which has length 0, and the data's gap is logged.
  if (schiene == nullptr)
    CLog::warnung("CWegeGraph: kein Schienentyp \"" + anfang + "...\" beginnt bei " + feld.alsString() +
                  "; Schleife ohne Schiene");

  auto * neuerKnoten = new CWegeKnoten();
  markiereKnotenAlsKFZKnoten(*neuerKnoten);
  neuerKnoten->setAbsolutePixelKoordinate(pixel);
  auto * kante = new CWegeKante(*neuerKnoten, *neuerKnoten);
  if (schiene != nullptr)
    kante->setSchiene(*schiene);
  // From here on the lists own the two objects, and recycleTemporaereKante gives them back.
  knotenListe.push_back(neuerKnoten);
  kantenListe.push_back(kante);
  return *kante;
}

void CWegeGraph::recycleTemporaereKante(CWegeKante & kante, CKnotenListe & knotenListe, CKantenListe & kantenListe)
{
  // A loop this graph did not make (a mobile holding another graph's edge as its loop) stays with
  // its own list, which frees it.
  if (!kantenListe.enthaelt(&kante))
  {
    CLog::fehler("CWegeGraph " + mZugangsArt + ": die Schleife " + kante.getObjektID() +
                 " gehoert nicht zu diesem Graphen und bleibt stehen");
    return;
  }
  // Rail and node are fetched now because removing the edge frees it. The edge goes before its
  // node, and the rail goes back to the factory once no edge holds it.
  CSchiene * schiene = kante.getSchiene();
  // In a loop the target is also the source, so one node is all there is to remove.
  CWegeKnoten * ziel = kante.hatEnden() ? &kante.getZiel() : nullptr;
  kantenListe.remove(&kante);
  if (ziel != nullptr)
    knotenListe.remove(ziel);
  if (schiene != nullptr && ASchienenFabrikKlient::existiertSchienenFabrik())
    ASchienenFabrikKlient::getSchienenFabrik().recycle(*schiene);
}

CWegeKante & CWegeGraph::erstelleWarteKante(const CWegeKnoten & knoten)
{
  return erstelleTemporaereKante(knoten, getWarteKantenAnfangsString(), *mWarteKnotenListe, *mWarteKantenListe);
}

// Takes loops from erstelleWarteKante. A work loop is not in the waiting list, so it would be
// logged and left standing.
void CWegeGraph::recycleWarteKante(CWegeKante & kante)
{
  recycleTemporaereKante(kante, *mWarteKnotenListe, *mWarteKantenListe);
}

// The caller chooses the beginning of the rail type's name here, while erstelleWarteKante uses a
// fixed one. Such a loop goes back through recycleArbeitsKante.
CWegeKante & CWegeGraph::erstelleArbeitsKante(const CWegeKnoten & knoten, const std::string & anfang)
{
  return erstelleTemporaereKante(knoten, anfang, *mArbeitsKnotenListe, *mArbeitsKantenListe);
}

void CWegeGraph::recycleArbeitsKante(CWegeKante & kante)
{
  recycleTemporaereKante(kante, *mArbeitsKnotenListe, *mArbeitsKantenListe);
}

// Waiting loops have no field index, so all of them are walked. The result is a list of its own
// that stays usable when loops are recycled, though its pointers to recycled edges do not.
CWegeGraph::TKantenFeldListe CWegeGraph::getWarteKantenListe(const CKoordinate & feld) const
{
  TKantenFeldListe ergebnis;
  for (CWegeKante * kante : *mWarteKantenListe)
  {
    const CMapIterator * iterator = kante->getSchiene() != nullptr ? kante->getSchiene()->getMapIterator() : nullptr;
    // A loop that found no rail type has no map position, so the field of its node stands in.
    const CKoordinate kantenFeld = iterator != nullptr ? iterator->getKoordinate() : kante->getZiel().getFeldKoordinate();
    if (kantenFeld == feld)
      ergebnis.push_back(kante);
  }
  return ergebnis;
}

int CWegeGraph::getAnzahlKnoten() const
{
  int anzahl = 0;
  for (auto it = mKnotenListe->begin(); it != mKnotenListe->end(); ++it)
    ++anzahl;
  return anzahl;
}

int CWegeGraph::getAnzahlKanten() const
{
  int anzahl = 0;
  for (auto it = mKantenListe->begin(); it != mKantenListe->end(); ++it)
    ++anzahl;
  return anzahl;
}

// Looks a field up without adding an entry, and returns null when the field has none.
const CWegeGraph::TKnotenFeldListe * CWegeGraph::getKnotenListeConst(const CKoordinate & feld) const
{
  auto eintrag = mKoordinate2KnotenListe.find(feld);
  return eintrag == mKoordinate2KnotenListe.end() ? nullptr : &eintrag->second;
}

// Asks every node in turn and does not use the field index, so the cost grows with the size of the
// graph.
bool CWegeGraph::gibtKnotenBeiFeldKoordinate(const CKoordinate & feld) const
{
  for (const CWegeKnoten * knoten : *mKnotenListe)
    if (knoten->istAufFeldKoordinate(feld))
      return true;
  return false;
}

// Finds a node at exactly this position, or returns null. sucheNaechstenKnoten is the search that
// accepts a distance.
CWegeKnoten * CWegeGraph::getKnoten(const CFloatVektor2D & pixel) const
{
  auto eintrag = mPixelKoordinate2Knoten.find(pixel);
  return eintrag == mPixelKoordinate2Knoten.end() ? nullptr : eintrag->second;
}

CWegeKnoten & CWegeGraph::getKnoten(const CWegeKnotenID & id) const { return mKnotenListe->getKnoten(id); }

// Searches the work and waiting nodes too, unlike getKnoten with an id, which asks the main list
// alone.
CWegeKnoten * CWegeGraph::getpKnoten(const CWegeKnotenID & id) const
{
  for (const CKnotenListe * liste : {mKnotenListe.get(), mArbeitsKnotenListe.get(), mWarteKnotenListe.get()})
    if (CWegeKnoten * knoten = liste->getpKnoten(id))
      return knoten;
  return nullptr;
}

// Direction counts: an edge from ziel to quelle does not match. With several parallel edges the
// first in the list is returned, and null when there is none.
CWegeKante * CWegeGraph::getKante(const CWegeKnoten & quelle, const CWegeKnoten & ziel) const
{
  for (CWegeKante * kante : *mKantenListe)
    if (&kante->getQuelle() == &quelle && &kante->getZiel() == &ziel)
      return kante;
  return nullptr;
}

CWegeKante * CWegeGraph::getKanteMitQuellKnoten(const CWegeKnoten & quelle) const
{
  for (CWegeKante * kante : *mKantenListe)
    if (&kante->getQuelle() == &quelle)
      return kante;
  return nullptr;
}

CWegeKante * CWegeGraph::getKanteMitZielKnotenUndMinimalenAbstandZuKoordinate(const CWegeKnoten & ziel) const
{
  for (CWegeKante * kante : *mKantenListe)
    if (&kante->getZiel() == &ziel)
      return kante;
  return nullptr;
}

// There must be an edge from quelle to ziel, because the result is a reference. Among edges of
// equal length the one listed first wins.
CWegeKante & CWegeGraph::getKuerzesteKante(const CWegeKnoten & quelle, const CWegeKnoten & ziel) const
{
  CWegeKante * beste = nullptr;
  for (CWegeKante * kante : *mKantenListe)
    if (&kante->getQuelle() == &quelle && &kante->getZiel() == &ziel &&
        (beste == nullptr || kante->getLaenge() < beste->getLaenge()))
      beste = kante;
  return *beste;
}

// Walks the fields around the given one up to the radius and compares the nodes in their lists.
// With ohneZentrum the list of the middle field is passed over. The result is null when no visited
// list holds a node.
CWegeKnoten * CWegeGraph::sucheNaechstenKnoten(const CKoordinate & feld, const CFloatVektor2D & pixel, int radius,
                                               bool ohneZentrum)
{
  CWegeKnoten * bester = nullptr;
  float besterAbstand = 0.0f;
  CMapUmkreisIterator ring(getMap(), feld, radius);
  for (ring.Anfang(); !ring.istFertig(); ring.Weiter())
  {
    const CKoordinate position = ring.getKoordinate();
    if (ohneZentrum && position == feld)
      continue;
    for (CWegeKnoten * knoten : getKnotenListe(position))
    {
      const float abstand = knoten->getAbsolutePixelKoordinate().AbstandQAD(pixel);
      // The null test accepts the first node whatever its distance; without it the starting value
      // 0.0 would beat every candidate. On a tie the node found first stays.
      if (bester == nullptr || abstand < besterAbstand)
      {
        bester = knoten;
        besterAbstand = abstand;
      }
    }
  }
  return bester;
}

CWegeKnoten * CWegeGraph::getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(
  const CKoordinate & feld, const CFloatVektor2D & pixel, int radius)
{
  return sucheNaechstenKnoten(feld, pixel, radius, false);
}

CWegeKnoten * CWegeGraph::getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstandAberNichtAufKoordinate(
  const CKoordinate & feld, const CFloatVektor2D & pixel, int radius)
{
  return sucheNaechstenKnoten(feld, pixel, radius, true);
}

CKoordinate CWegeGraph::getFeldVonKante(const CWegeKante & kante)
{
  const CMapIterator * feld = kante.getSchiene() != nullptr ? kante.getSchiene()->getMapIterator() : nullptr;
  return feld != nullptr ? feld->getKoordinate() : CKoordinate();
}

// Unlinks the edge from everything that refers to it and frees it last. Mobiles still on it are
// recycled, so a caller that wants to keep them has to move or lift them beforehand.
void CWegeGraph::entferne(CWegeKante & kante)
{
  // Removing gives back the edge's rail and mobiles and frees the edge: only an edge of this graph
  // may do that, or an edge that another graph still lists would lose its rail and be freed twice.
  // A connection edge between two graphs goes with the node of either.
  const bool verbindung = CWegeKanteVerbindung::istVerbindungsKante(kante);
  if (!verbindung && !mKantenListe->enthaelt(&kante))
  {
    CLog::fehler("CWegeGraph " + mZugangsArt + ": die Wegekante " + kante.getObjektID() +
                 " gehoert nicht zu diesem Graphen und bleibt stehen");
    return;
  }
  zaehleVeraenderung();
  // Done while the rail is still attached, since the field is read from it. Once the rail was gone
  // the search would go to the default coordinate and leave the entry behind.
  getKantenListe(getFeldVonKante(kante)).remove(&kante);
  if (CSchiene * schiene = kante.getSchiene())
  {
    if (ASchienenFabrikKlient::existiertSchienenFabrik())
      ASchienenFabrikKlient::getSchienenFabrik().recycle(*schiene);
    // Detaches the rail even without a factory, so the edge never keeps one that was given back.
    kante.entferneSchiene();
  }
  kante.recycleAlleMobile();
  if (kante.hatEnden())
  {
    // The source knows the edge as outgoing and the target as incoming; for a loop both calls go
    // to the same node.
    kante.getQuelle().entferneWegfuehrend(kante);
    kante.getZiel().entferneHinfuehrend(kante);
  }
  kante.entferneDichVonQuerKanten();
  entferneQuerKante(kante);
  // A connection edge need not be in this graph's list, so it is deleted directly. The others are
  // freed by their list.
  if (verbindung)
    delete &kante;
  else
    getKantenListe().remove(&kante);
}

// A node takes all its edges with it, together with their rails and any mobiles left on them.
void CWegeGraph::entferne(CWegeKnoten & knoten)
{
  if (!mKnotenListe->enthaelt(&knoten))
  {
    CLog::fehler("CWegeGraph " + mZugangsArt + ": der Wegeknoten " + knoten.getObjektID() +
                 " gehoert nicht zu diesem Graphen und bleibt stehen");
    return;
  }
  zaehleVeraenderung();
  // Each removal changes the node's own lists, so walk copies; the incoming copy is taken after the
  // outgoing edges are gone, so that a loop is not removed twice.
  const CWegeKnoten::TKantenListe wegfuehrend = knoten.getWegfuehrendeVerbindungen();
  entferneKanten(std::list<CWegeKante *>(wegfuehrend.begin(), wegfuehrend.end()));
  const CWegeKnoten::TKantenListe hinfuehrend = knoten.getHinfuehrendeVerbindungen();
  entferneKanten(std::list<CWegeKante *>(hinfuehrend.begin(), hinfuehrend.end()));

  const CKoordinate feld = knoten.getFeldKoordinate();
  // The same five fields in which fuegeZu may have entered the node.
  const CKoordinate felder[] = {feld, feld + CKoordinate(1, 1), feld + CKoordinate(-1, 1), feld + CKoordinate(1, -1),
                                feld + CKoordinate(-1, -1)};
  for (const CKoordinate & nachbar : felder)
    getKnotenListe(nachbar).remove(&knoten);
  // Lists left empty are dropped from the index. This destroys the list itself, so a caller must
  // not be walking one of these field lists during the removal.
  for (const CKoordinate & nachbar : felder)
    if (getKnotenListe(nachbar).empty())
      mKoordinate2KnotenListe.erase(nachbar);
  // Only this node's own entry: a second node at the same position was never entered there.
  auto eintrag = mPixelKoordinate2Knoten.find(knoten.getAbsolutePixelKoordinate());
  if (eintrag != mPixelKoordinate2Knoten.end() && eintrag->second == &knoten)
    mPixelKoordinate2Knoten.erase(eintrag);
  // Last, because it frees the node, whose position the steps above still need.
  getKnotenListe().remove(&knoten);
}

void CWegeGraph::entferneKanten(const std::list<CWegeKante *> & kanten)
{
  // Removing erases the edge from its field list, which may be the list the caller handed in.
  const std::list<CWegeKante *> schnappschuss = kanten;
  for (CWegeKante * kante : schnappschuss)
    entferne(*kante);
}

void CWegeGraph::entferneKanten(const CKoordinate & feld) { entferneKanten(TKantenFeldListe(getKantenListe(feld))); }

void CWegeGraph::entferneKnoten(const std::list<CWegeKnoten *> & knoten)
{
  // The list handed in may be a field's own node list, which shrinks and can vanish while its
  // nodes are removed.
  const std::list<CWegeKnoten *> schnappschuss = knoten;
  for (CWegeKnoten * einer : schnappschuss)
    entferne(*einer);
}

void CWegeGraph::entferneVerwaisteKnoten(const CMapIterator & feld)
{
  // Collected first and removed afterwards, because each removal changes the field list being
  // walked.
  std::list<CWegeKnoten *> verwaiste;
  for (CWegeKnoten * knoten : getKnotenListe(feld.getKoordinate()))
    if (knoten->istVerwaist())
      verwaiste.push_back(knoten);
  entferneKnoten(verwaiste);
}

// Empties the indexes alone; the nodes and edges stay in their lists. They must not be left like
// this for long, as lookups by pixel or field then find nothing.
void CWegeGraph::loescheIndizes()
{
  mQuerKanten.clear();
  mKoordinate2KnotenListe.clear();
  mPixelKoordinate2Knoten.clear();
  mKoordinate2KantenListe.clear();
}

void CWegeGraph::loeseVerknuepfungen()
{
  for (const CKnotenListe * liste : {mKnotenListe.get(), mArbeitsKnotenListe.get(), mWarteKnotenListe.get()})
    for (CWegeKnoten * knoten : liste->getListe())
      knoten->vergissVerknuepfungen();
  for (const CKantenListe * liste : {mKantenListe.get(), mArbeitsKantenListe.get(), mWarteKantenListe.get()})
    for (CWegeKante * kante : liste->getListe())
      kante->vergissVerknuepfungen();
  loescheIndizes();
}

// loescheAlles clears the main pair only, so the work and waiting pairs are emptied here first,
// with edges before nodes.
void CWegeGraph::leereVorDemLesen()
{
  mArbeitsKantenListe->clear();
  mWarteKantenListe->clear();
  mArbeitsKnotenListe->clear();
  mWarteKnotenListe->clear();
  loescheAlles();
}

// Work and waiting loops survive this call. Edges are cleared before the nodes they join.
void CWegeGraph::loescheAlles()
{
  zaehleVeraenderung();
  mKantenListe->clear();
  mKnotenListe->clear();
  // No index entry may outlive its object; the cross-edge index is emptied with the others.
  loescheIndizes();
}

// Writes the main nodes and edges alone. Without the other lists and the indexes the result is no
// input for the reading operator. A file that cannot be opened costs a warning and nothing more.
void CWegeGraph::dump() const
{
  CDatei datei;
  datei.openForWrite(CDateiName(std::string("%LogDir%WegeGraphDump.txt")));
  if (!datei)
  {
    CLog::warnung("CWegeGraph: WegeGraphDump.txt im Log-Ordner kann nicht geschrieben werden");
    return;
  }
  datei << "{\n" << *mKnotenListe << *mKantenListe << "}\n";
}

namespace
{
// "[ ", the entries, " ]"; the caller writes each entry.
template <typename TMap, typename TSchreiber>
void schreibeWegeGraphIndex(std::ostream & aus, const TMap & index, TSchreiber schreibeEintrag)
{
  aus << "[ ";
  for (const auto & eintrag : index)
  {
    schreibeEintrag(eintrag);
    aus << ' ';
  }
  aus << " ]";
}

template <typename T>
void schreibeWegeGraphFeldListe(std::ostream & aus, const std::list<T *> & liste)
{
  aus << "{ ";
  for (const T * objekt : liste)
    aus << objekt << ' ';
  aus << " }";
}

// The "->" between key and value, read as a word and not compared.
bool leseWegeGraphPfeil(std::istream & ein)
{
  std::string pfeil;
  return static_cast<bool>(ein >> pfeil);
}

template <typename T>
bool leseWegeGraphFeldListe(std::istream & ein, std::list<T *> & liste)
{
  return leseKlammerListe(ein, [&]() {
           T * objekt = nullptr;
           if (!(ein >> objekt))
             return false;
           // A null entry is left out, so the walks over a field list can dereference each element
           // without a test.
           if (objekt != nullptr)
             liste.push_back(objekt);
           return true;
         }) == EListenEnde::Geschlossen;
}
} // namespace

// The order is main, work and waiting nodes, then the edges likewise, then the indexes: cross
// edges, field to nodes, pixel to node, field to edges. The reading operator expects exactly this
// order, so the two have to change together.
std::ostream & operator<<(std::ostream & aus, const CWegeGraph & graph)
{
  aus << "{\n";
  aus << *graph.mKnotenListe << *graph.mArbeitsKnotenListe << *graph.mWarteKnotenListe;
  aus << *graph.mKantenListe << *graph.mArbeitsKantenListe << *graph.mWarteKantenListe;
  schreibeWegeGraphIndex(aus, graph.mQuerKanten,
                         [&](const auto & eintrag) { aus << eintrag.first << " -> " << eintrag.second; });
  schreibeWegeGraphIndex(aus, graph.mKoordinate2KnotenListe, [&](const auto & eintrag) {
    aus << eintrag.first << " -> ";
    schreibeWegeGraphFeldListe(aus, eintrag.second);
  });
  schreibeWegeGraphIndex(aus, graph.mPixelKoordinate2Knoten,
                         [&](const auto & eintrag) { aus << eintrag.first << " -> " << eintrag.second; });
  schreibeWegeGraphIndex(aus, graph.mKoordinate2KantenListe, [&](const auto & eintrag) {
    aus << eintrag.first << " -> ";
    schreibeWegeGraphFeldListe(aus, eintrag.second);
  });
  return aus << "}\n";
}

std::istream & operator>>(std::istream & ein, CWegeGraph & graph)
{
  char zeichen = 0;
  ein >> zeichen;
  graph.zaehleVeraenderung();
  // The entries point to objects that reading the lists may replace, so they go first.
  graph.loescheIndizes();
  // Nodes before edges, so that an edge finds its ends by identity.
  ein >> *graph.mKnotenListe >> *graph.mArbeitsKnotenListe >> *graph.mWarteKnotenListe;
  ein >> *graph.mKantenListe >> *graph.mArbeitsKantenListe >> *graph.mWarteKantenListe;

  // Does nothing once the stream has failed, and turns a list without its closing bracket into a
  // stream error. After the first failure the remaining indexes are therefore skipped.
  const auto leseIndex = [&](auto liesEintrag) {
    if (ein && leseKlammerListe(ein, liesEintrag, ']') != EListenEnde::Geschlossen)
      ein.setstate(std::ios::failbit);
  };
  leseIndex([&]() {
    // An iterator needs a map to stand on, so it starts at the default coordinate of the
    // simulation map and then takes the position it reads.
    CMapIterator feld(CWegeGraph::getMap(), CKoordinate());
    CWegeKante * kante = nullptr;
    if (!(ein >> feld) || !leseWegeGraphPfeil(ein) || !(ein >> kante))
      return false;
    if (kante != nullptr)
      graph.mQuerKanten.emplace(feld, kante);
    return true;
  });
  leseIndex([&]() {
    CKoordinate feld;
    // The field is checked before it is used as a key, so a rejected coordinate adds no entry to
    // the index. The list that follows is read straight into the entry.
    if (!(ein >> feld) || !CSpielstandPruefung::pruefeFeld(ein, feld, "Wegegraph") || !leseWegeGraphPfeil(ein))
      return false;
    return leseWegeGraphFeldListe(ein, graph.mKoordinate2KnotenListe[feld]);
  });
  leseIndex([&]() {
    CFloatVektor2D pixel;
    CWegeKnoten * knoten = nullptr;
    if (!(ein >> pixel) || !leseWegeGraphPfeil(ein) || !(ein >> knoten))
      return false;
    if (knoten != nullptr)
      graph.mPixelKoordinate2Knoten.emplace(pixel, knoten);
    return true;
  });
  leseIndex([&]() {
    CKoordinate feld;
    if (!(ein >> feld) || !CSpielstandPruefung::pruefeFeld(ein, feld, "Wegegraph") || !leseWegeGraphPfeil(ein))
      return false;
    return leseWegeGraphFeldListe(ein, graph.mKoordinate2KantenListe[feld]);
  });
  if (ein)
    ein >> zeichen;
  // The check runs only on a completely read graph, because it follows the pointers that the text
  // supplied.
  if (ein)
    graph.pruefeGelesenes(ein);
  return ein;
}

void CWegeGraph::pruefeGelesenes(std::istream & ein) const
{
  // Removing an object finds its index entries through its own position and its own lists; an entry
  // the text put anywhere else would outlive the object it names.
  const auto fehler = [&](const std::string & grund) {
    CSpielstandPruefung::fehler(ein, "Wegegraph " + mZugangsArt + ": " + grund);
    return false;
  };
  // Gathers the nodes and edges of one pair and requires both ends of each edge to be nodes of
  // that same pair.
  const auto pruefeListen = [&](const CKnotenListe & knotenListe, const CKantenListe & kantenListe,
                                std::set<const CWegeKnoten *> & knoten, std::set<const CWegeKante *> & kanten) {
    knoten.insert(knotenListe.getListe().begin(), knotenListe.getListe().end());
    for (const CWegeKante * kante : kantenListe.getListe())
    {
      if (!kante->hatEnden() || !knoten.contains(&kante->getQuelle()) || !knoten.contains(&kante->getZiel()))
        return fehler("Wegekante " + kante->getObjektID() + " verbindet Knoten, die nicht in ihrer Knotenliste stehen");
      kanten.insert(kante);
    }
    return true;
  };
  std::set<const CWegeKnoten *> knoten;
  std::set<const CWegeKante *> kanten;
  {
    // Work and waiting objects go into separate sets. The index checks below look only at the main
    // sets, so an index entry that names a loop is refused.
    std::set<const CWegeKnoten *> andereKnoten;
    std::set<const CWegeKante *> andereKanten;
    if (!pruefeListen(*mKnotenListe, *mKantenListe, knoten, kanten) ||
        !pruefeListen(*mArbeitsKnotenListe, *mArbeitsKantenListe, andereKnoten, andereKanten))
      return;
    // Without this a waiting edge could end at a work node and still pass.
    andereKnoten.clear();
    if (!pruefeListen(*mWarteKnotenListe, *mWarteKantenListe, andereKnoten, andereKanten))
      return;
  }
  for (const auto & [feld, kante] : mQuerKanten)
    if (!kanten.contains(kante))
      return (void)fehler("der Querkanten-Eintrag " + feld.getKoordinate().alsString() + " nennt Wegekante " +
                          kante->getObjektID() + ", die nicht im Graphen steht");
  for (const auto & [feld, liste] : mKoordinate2KnotenListe)
    for (const CWegeKnoten * einer : liste)
    {
      // Its own field or one of the four diagonal neighbours, where adding a node enters it.
      const CKoordinate eigenes = knoten.contains(einer) ? einer->getFeldKoordinate() : CKoordinate();
      // Widened to 64 bits, so the difference of two extreme coordinates cannot overflow. For a
      // node on column 5, row 7, an entry at (6, 6) gives 1 and 1 and passes; (6, 7) gives 1 and 0
      // and is refused.
      const long long spalten = std::llabs(static_cast<long long>(feld.getSpalte()) - eigenes.getSpalte());
      const long long zeilen = std::llabs(static_cast<long long>(feld.getZeile()) - eigenes.getZeile());
      if (!knoten.contains(einer) || spalten > 1 || spalten != zeilen)
        return (void)fehler("der Feld-Eintrag " + feld.alsString() + " nennt Wegeknoten " + einer->getObjektID() +
                            ", der dort nicht liegt");
    }
  for (const auto & [pixel, einer] : mPixelKoordinate2Knoten)
    if (!knoten.contains(einer) || einer->getAbsolutePixelKoordinate() != pixel)
      return (void)fehler("der Pixel-Eintrag nennt Wegeknoten " + einer->getObjektID() + ", der dort nicht liegt");
  for (const auto & [feld, liste] : mKoordinate2KantenListe)
    for (const CWegeKante * kante : liste)
      if (!kanten.contains(kante) || getFeldVonKante(*kante) != feld)
        return (void)fehler("der Feld-Eintrag " + feld.alsString() + " nennt Wegekante " + kante->getObjektID() +
                            ", die dort nicht liegt");
}

// Each rail may belong to one edge. The set comes from the caller and keeps growing, so passing
// the same set to several graphs also finds a rail shared between them. The check stops at the
// first clash.
void CWegeGraph::pruefeSchienenVergabe(std::istream & ein, std::set<const CSchiene *> & vergeben) const
{
  for (const CKantenListe * liste : {mKantenListe.get(), mArbeitsKantenListe.get(), mWarteKantenListe.get()})
    for (const CWegeKante * kante : liste->getListe())
      if (const CSchiene * schiene = kante->getSchiene(); schiene != nullptr && !vergeben.insert(schiene).second)
      {
        CSpielstandPruefung::fehler(ein, "Wegegraph " + mZugangsArt + ": die Schiene " +
                                           schiene->getSchienenID().getText() + " von Wegekante " +
                                           kante->getObjektID() + " traegt schon eine andere Kante");
        return;
      }
}

// A graph pointer is written as its access kind, so it must not be null, and the kind must hold no
// white space to be read back as one word.
std::ostream & operator<<(std::ostream & aus, const IWegeGraph * graph) { return aus << graph->getZugangsArt() << ' '; }

// Resolves the word through the registry, so the graph has to be registered before anything that
// refers to it is read. When no word can be read, the pointer is null.
std::istream & operator>>(std::istream & ein, IWegeGraph *& graph)
{
  graph = nullptr;
  std::string zugangsArt;
  if (ein >> zugangsArt)
    graph = CWegeGraph::getWegeGraphDurchZugangsArt(zugangsArt);
  return ein;
}

void CWegeGraph::entferneKantenAberLasseMobileLeben(const CKoordinate & feld)
{
  // Hands over a copy, because removing the edges changes the field's own list.
  entferneKantenAberLasseMobileLeben(TKantenFeldListe(getKantenListe(feld)));
}

void CWegeGraph::entferneKantenAberLasseMobileLeben(const std::list<CWegeKante *> & kanten)
{
  for (CWegeKante * kante : kanten)
    if (kante->getAnzahlMobile() > 0)
      kante->setzeMobileAufNaechsteKante();
  entferneKanten(kanten);
}

// Takes the standing mobiles off their nodes and remembers each with its pixel position. The
// position outlasts the node, which may be removed before
// versucheStationaereMobileWiederHinzusetzen runs.
void CWegeGraph::nimmStationaereMobileMitFeinKoordinateAufFeldHoch(const CKoordinate & feld, TStehendeMobile & stehende)
{
  for (CWegeKnoten * knoten : getKnotenListe(feld))
    while (!knoten->getStationaereMobile().empty())
    {
      CMobil * mobil = knoten->getStationaereMobile().front();
      stehende.emplace(knoten->getAbsolutePixelKoordinate(), mobil);
      knoten->entferneStationaeresMobil(*mobil);
      // The place of origin may be a node that is about to go, so the mobile must not keep
      // pointing to it.
      mobil->setUrspruenglicherAufenthaltsOrt(nullptr);
    }
}

// Tries the old position first, then the nearest node around its field, and sends the mobile to
// safety when neither exists. The container is not emptied, so a second call would move the same
// mobiles again.
void CWegeGraph::versucheStationaereMobileWiederHinzusetzen(TStehendeMobile & stehende)
{
  for (const auto & [pixel, mobil] : stehende)
  {
    CWegeKnoten * knoten = getKnoten(pixel);
    if (knoten == nullptr)
    {
      CKoordinate feld;
      if (getMap() != nullptr)
        feld = getMap()->Pixel2FeldKoordinaten(CIntvector2D(pixel));
      else
        feld.setAlsAbsolutePixelKoordinateFlach(CIntvector2D(pixel));
      knoten = getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(feld, pixel, mcAbstandNeuenKnotenSuchen);
      // A second search centred one field diagonally back reaches nodes the first one missed:
      // after (10, 20) it looks around (9, 19).
      if (knoten == nullptr)
        knoten = getNachstGelegenenKnotenZuAbsoluterFeinKoordinateMitMaximalenAbstand(feld + CKoordinate(-1, -1), pixel,
                                                                                     mcAbstandNeuenKnotenSuchen);
    }
    if (knoten != nullptr)
    {
      mobil->setUrspruenglicherAufenthaltsOrt(knoten);
      mobil->teleportiereNach(*knoten);
    }
    else
      mobil->teleportiereStationaeresMobilInSicherheit();
  }
}

// Empties the queue of each edge on the field from the front. The loop ends only because every
// pass takes the front mobile out.
void CWegeGraph::nimmBewegendeMobileAufFeldHoch(const CKoordinate & feld, CBewegteMobileListe & bewegte)
{
  for (CWegeKante * kante : getKantenListe(feld))
    while (CMobil * mobil = kante->getFrontMobil())
    {
      // Noted before the mobile leaves its edge; the start and end kept in the entry are what
      // getBesteKanteFuer later works with.
      bewegte.merkeMobil(mobil);
      mobil->verlasseKante();
      // A mobile whose own edge is another one would stay in this queue for ever.
      if (kante->getFrontMobil() == mobil)
        kante->wirdVerlassenVonMobil(*mobil);
      mobil->setUrspruenglicherAufenthaltsOrt(nullptr);
    }
}

// With nodes at both positions only a direct edge between them counts, and the result may be null.
// With one node left, its edges on the matching side are compared by how near their other end lies
// to the lost position. With neither node the result is null.
CWegeKante * CWegeGraph::getBesteKanteFuer(const CFloatVektor2D & von, const CFloatVektor2D & nach) const
{
  CWegeKnoten * a = getKnoten(von);
  CWegeKnoten * b = getKnoten(nach);
  if (a != nullptr && b != nullptr)
    return getKante(*a, *b);
  CWegeKante * beste = nullptr;
  float besterAbstand = 0.0f;
  const auto pruefe = [&](CWegeKante * kante, const CWegeKnoten & ende, const CFloatVektor2D & ziel) {
    const float abstand = ende.getAbsolutePixelKoordinate().AbstandQAD(ziel);
    if (beste == nullptr || abstand < besterAbstand)
    {
      beste = kante;
      besterAbstand = abstand;
    }
  };
  // The start is gone: of the edges into b, the one whose source is nearest to von wins. With
  // distances 9 and 4 it is the second.
  if (a == nullptr && b != nullptr)
    for (CWegeKante * kante : b->getHinfuehrendeVerbindungen())
      pruefe(kante, kante->getQuelle(), von);
  else if (a != nullptr && b == nullptr)
    for (CWegeKante * kante : a->getWegfuehrendeVerbindungen())
      pruefe(kante, kante->getZiel(), nach);
  return beste;
}

void CWegeGraph::versucheBewegendeMobileWiederHinzusetzen(CBewegteMobileListe & bewegte)
{
  for (const CBewegteMobileListe::SEintrag & eintrag : bewegte)
  {
    if (CWegeKante * kante = getBesteKanteFuer(eintrag.mStart, eintrag.mEnde))
      eintrag.mpMobil->geheAuf(*kante);
    else
    {
      // No edge fits, so the mobile is first put somewhere safe and then told that it has arrived,
      // which ends its journey there.
      eintrag.mpMobil->teleportiereBewegendesMobilInSicherheit();
      eintrag.mpMobil->wennAngekommen();
    }
  }
}

void CWegeGraph::teleportiereStationaereMobileAufEinBenachbartesFeldMitGleicherStrasse(const CMapIterator & feld)
{
  const CKoordinate mitte = feld.getKoordinate();
  // Gathered in a vector of its own, because teleporting a mobile changes the node lists it was
  // found in.
  std::vector<CMobil *> mobile;
  for (CWegeKnoten * knoten : TKnotenFeldListe(getKnotenListe(mitte)))
    for (CMobil * mobil : knoten->getStationaereMobile())
      mobile.push_back(mobil);
  if (mobile.empty())
    return;
  CWegeKnoten * ziel = nullptr;
  CMapUmkreisIterator ring(getMap(), mitte, 1);
  for (ring.Anfang(); !ring.istFertig() && ziel == nullptr; ring.Weiter())
    for (CWegeKnoten * knoten : getKnotenListe(ring.getKoordinate()))
      if (!knoten->istAufFeldKoordinate(mitte))
      {
        ziel = knoten;
        break;
      }
  for (CMobil * mobil : mobile)
  {
    if (ziel != nullptr)
      mobil->teleportiereNach(*ziel);
    else
      mobil->teleportiereStationaeresMobilInSicherheit();
  }
}

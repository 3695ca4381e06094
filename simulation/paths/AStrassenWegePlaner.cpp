/*
 * Turns the road pieces on the map's fields into nodes and edges of a path graph. bauAuf does this
 * for the whole map, while later changes are first collected by merkeAenderung and then worked off
 * together by arbeiteAenderungenAb; both ways lay a field through baueFeld.
 */
#include "simulation/paths/AStrassenWegePlaner.h"

#include "simulation/core/ASchienenFabrikKlient.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CSchienenTyp.h"
#include "simulation/paths/CBewegteMobileListe.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CWegeGraph.h"

AStrassenWegePlaner::AStrassenWegePlaner(CWegeGraph & graph, unsigned int eigeneArten, unsigned int andereArten)
  : AWegePlaner(graph), mAndereArten(andereArten), mEigeneArten(eigeneArten)
{
}

AStrassenWegePlaner::~AStrassenWegePlaner() = default;

void AStrassenWegePlaner::baueFeld(const CMapIterator & feld)
{
  if (!ASchienenFabrikKlient::existiertSchienenFabrik())
    return;
  CSchienenFabrik & fabrik = ASchienenFabrikKlient::getSchienenFabrik();
  CWegeGraph & graph = getWegeGraph();
  const CFloatVektor2D ursprung = feld.getAbsolutePixelPosition();
  const CStrasse & strasse = feld.getFeld().getStrasseConst();
  // A field that also carries one of the other kinds gets crossing edges, which are made with the
  // other graphs at hand.
  const bool quer = strasse.istVonStrassenArt(mAndereArten);
  for (const std::string & name : strasse.getSchienenTypNamenListe(mEigeneArten))
  {
    const CSchienenTyp * typ = fabrik.getPrototyp(name);
    if (typ == nullptr)
      continue; // the rail factory has logged the unknown name
    CSchiene & schiene = fabrik.produziere(*typ, feld);
    // The type's end points are relative to the field: a start at (0, 10) on a field at (100, 40)
    // becomes a node at (100, 50).
    CWegeKnoten & a = graph.erstelleKnoten(typ->getAnfangsPunkt() + ursprung);
    CWegeKnoten & b = graph.erstelleKnoten(typ->getEndPunkt() + ursprung);
    if (quer)
      graph.erstelleQuerKante(mAndereGraphen, feld, a, b, schiene);
    else
      graph.erstelleKante(a, b, schiene);
  }
}

void AStrassenWegePlaner::bauAuf(CMap * map)
{
  // Emptied before the map is tested, so a null map leaves an empty graph.
  getWegeGraph().loescheAlles();
  if (map == nullptr)
    return;
  CMapIterator feld = map->getIterator();
  for (feld.Anfang(); !feld.istFertig(); feld.Weiter())
    if (feld.getFeld().getStrasseConst().hatStrasse())
      baueFeld(feld);
}

// The earlier state is not needed, since the field is rebuilt from what it carries when the
// changes are worked off.
void AStrassenWegePlaner::merkeAenderung(const CMapIterator & feld, const CFeldErweitert &)
{
  mOffeneFelder.push_back(feld);
}

void AStrassenWegePlaner::arbeiteAenderungenAb()
{
  if (mOffeneFelder.empty())
    return;
  CWegeGraph & graph = getWegeGraph();
  IWegeGraph::TStehendeMobile stehende;
  CBewegteMobileListe bewegte;
  for (const CMapIterator & feld : mOffeneFelder)
  {
    const CKoordinate koordinate = feld.getKoordinate();
    // Mobiles are lifted before their edges go, and nodes are checked for being orphaned only
    // after that. A field that lost its road is cleared and not rebuilt.
    graph.nimmStationaereMobileMitFeinKoordinateAufFeldHoch(koordinate, stehende);
    graph.nimmBewegendeMobileAufFeldHoch(koordinate, bewegte);
    graph.entferneKantenAberLasseMobileLeben(koordinate);
    graph.entferneVerwaisteKnoten(feld);
    if (feld.getFeld().getStrasseConst().hatStrasse())
      baueFeld(feld);
  }
  mOffeneFelder.clear();
  // Put back only after the loop, when all changed fields have their new edges.
  graph.versucheStationaereMobileWiederHinzusetzen(stehende);
  graph.versucheBewegendeMobileWiederHinzusetzen(bewegte);
}

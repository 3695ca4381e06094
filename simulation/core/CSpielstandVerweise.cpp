#include "simulation/core/CSpielstandVerweise.h"

#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/CWegeKnoten.h"

#include <algorithm>
#include <istream>
#include <unordered_map>
#include <unordered_set>

namespace
{
// Where a live node or edge stands: its graph's access kind and its list.
struct SOrt
{
  const std::string * mpGraph;
  unsigned mListe;
};

struct SOrte
{
  std::unordered_map<const CWegeKnoten *, SOrt> mKnoten;
  std::unordered_map<const CWegeKante *, SOrt> mKanten;
  std::unordered_set<const CMobil *> mMobile; // registered now
};

SOrte sammleOrte(const std::vector<const CWegeGraph *> & graphen)
{
  SOrte orte;
  for (const auto & [name, mobil] : CMobil::getMobilListe())
    orte.mMobile.insert(mobil);
  for (const CWegeGraph * graph : graphen)
  {
    const std::string * art = &graph->getZugangsArt();
    const auto knoten = [&](const CKnotenListe & liste, unsigned welche) {
      for (const CWegeKnoten * k : liste.getListe())
        orte.mKnoten.emplace(k, SOrt{art, welche});
    };
    const auto kanten = [&](const CKantenListe & liste, unsigned welche) {
      for (const CWegeKante * k : liste.getListe())
        orte.mKanten.emplace(k, SOrt{art, welche});
    };
    knoten(graph->getConstKnotenListe(), CSpielstandVerweise::Regulaer);
    knoten(graph->getConstArbeitsKnotenListe(), CSpielstandVerweise::Arbeit);
    knoten(graph->getConstWarteKnotenListe(), CSpielstandVerweise::Warte);
    kanten(graph->getConstKantenListe(), CSpielstandVerweise::Regulaer);
    kanten(graph->getConstArbeitsKantenListe(), CSpielstandVerweise::Arbeit);
    kanten(graph->getConstWarteKantenListe(), CSpielstandVerweise::Warte);
  }
  return orte;
}

const SOrt * findeOrt(const SOrte & orte, CSpielstandVerweise::EObjekt objekt, const std::string & id);

// The access kind the entry's object must have; empty for any. A holder is asked only while it is a
// registered mobile: one read into a copy and gone is compared by address, never followed.
std::string verlangterGraph(const CSpielstandVerweise::SEintrag & eintrag, const SOrte & orte)
{
  if (CSpielstandVerweise::getArt(eintrag.mArt).mGraph == CSpielstandVerweise::EGraph::Beliebig)
    return {};
  if (eintrag.mpHalter == nullptr)
    return eintrag.mGraph;
  if (!orte.mMobile.contains(eintrag.mpHalter))
    return {};
  const IWegeGraph * graph = eintrag.mpHalter->getWegeGraph();
  return graph != nullptr ? graph->getZugangsArt() : std::string();
}

const char * listenName(unsigned liste)
{
  switch (liste)
  {
  case CSpielstandVerweise::Arbeit: return "Arbeitsschleife";
  case CSpielstandVerweise::Warte: return "Warteschleife";
  default: return "regulaer";
  }
}

// Empty when the object at `ort` is one the entry's kind may name; else why not.
std::string verstoss(const CSpielstandVerweise::SEintrag & eintrag, const SOrt & ort, const SOrte & orte)
{
  const CSpielstandVerweise::SArt & art = CSpielstandVerweise::getArt(eintrag.mArt);
  const std::string graph = verlangterGraph(eintrag, orte);
  if (!graph.empty() && *ort.mpGraph != graph)
    return "liegt im Wegegraph " + *ort.mpGraph + ", verlangt ist " + graph;
  if (art.mGraph == CSpielstandVerweise::EGraph::Fremder)
    if (const SOrt * halter = findeOrt(orte, CSpielstandVerweise::EObjekt::Kante, eintrag.mHalterKante);
        halter != nullptr && halter->mpGraph == ort.mpGraph)
      return "liegt im Wegegraph " + *ort.mpGraph + " ihrer eigenen Kante " + eintrag.mHalterKante;
  if ((art.mListen & ort.mListe) == 0)
    return "ist im Wegegraph " + *ort.mpGraph + " " + listenName(ort.mListe) + ", das passt nicht zu ihm";
  return {};
}

const SOrt * findeOrt(const SOrte & orte, CSpielstandVerweise::EObjekt objekt, const std::string & id)
{
  if (objekt == CSpielstandVerweise::EObjekt::Knoten)
  {
    const CWegeKnoten * knoten = CWegeKnoten::getObjekt(id);
    const auto treffer = orte.mKnoten.find(knoten);
    return treffer != orte.mKnoten.end() ? &treffer->second : nullptr;
  }
  const CWegeKante * kante = CWegeKante::getObjekt(id);
  const auto treffer = orte.mKanten.find(kante);
  return treffer != orte.mKanten.end() ? &treffer->second : nullptr;
}
} // namespace

const std::vector<CSpielstandVerweise::SArt> & CSpielstandVerweise::getArten()
{
  using E = EArt;
  static const std::vector<SArt> arten = {
    {E::GebaeudeZugangsKnoten, "Zugangsknoten eines Gebaeudes", EObjekt::Knoten, EGraph::DesHalters, Regulaer, false},
    {E::GebaeudeZugangsFeldKnoten, "Feldknoten eines Gebaeudezugangs", EObjekt::Knoten, EGraph::DesHalters, Regulaer,
     true},
    {E::GebaeudeZugangsVerbindungsKante, "Verbindungskante eines Gebaeudezugangs", EObjekt::Kante, EGraph::DesHalters,
     Regulaer, true},
    {E::GebaeudeVerbindungFusswegKnoten, "Fusswegknoten einer Gebaeudeverbindung", EObjekt::Knoten, EGraph::DesHalters,
     Regulaer, false},
    {E::GebaeudeVerbindungFahrbahnKnoten, "Fahrbahnknoten einer Gebaeudeverbindung", EObjekt::Knoten,
     EGraph::DesHalters, Regulaer, false},
    {E::MobilKante, "Wegekante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Alle, false},
    {E::MobilAufenthaltsort, "Aufenthaltsort eines Mobils", EObjekt::Knoten, EGraph::Beliebig, Alle, false},
    {E::MobilGewarteteKante, "gewartete Kante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Alle, false},
    {E::MobilWarteKante, "Wartekante eines Mobils", EObjekt::Kante, EGraph::Beliebig, Warte | Arbeit, false},
    {E::MobilUrspruenglicherAufenthaltsort, "urspruenglicher Aufenthaltsort eines Mobils", EObjekt::Knoten,
     EGraph::Beliebig, Alle, false},
    // A staff member's loops are made by his own graph and handed back to it.
    {E::AngestellterArbeitsKante, "Arbeitskante eines Angestellten", EObjekt::Kante, EGraph::DesHalters, Arbeit, false},
    {E::AngestellterAusserGefechtKante, "Ausser-Gefecht-Kante eines Angestellten", EObjekt::Kante, EGraph::DesHalters,
     Arbeit, false},
    {E::BusWarteKante, "Wartekante eines Busses", EObjekt::Kante, EGraph::DesHalters, Warte, false},
    {E::QuerKante, "Querkante einer Wegekante", EObjekt::Kante, EGraph::Fremder, Regulaer, false},
  };
  return arten;
}

const CSpielstandVerweise::SArt & CSpielstandVerweise::getArt(EArt art)
{
  const auto & arten = getArten();
  return *std::find_if(arten.begin(), arten.end(), [art](const SArt & a) { return a.mArt == art; });
}

std::vector<CSpielstandVerweise::SEintrag> & CSpielstandVerweise::eintraege()
{
  static std::vector<SEintrag> alle;
  return alle;
}

const std::vector<CSpielstandVerweise::SEintrag> & CSpielstandVerweise::getEintraege() { return eintraege(); }

void CSpielstandVerweise::vergiss()
{
  eintraege().clear();
  definitionen().clear();
  definitionsFolge().clear();
}

std::unordered_map<std::string, CSpielstandVerweise::SDefinition> & CSpielstandVerweise::definitionen()
{
  static std::unordered_map<std::string, SDefinition> alle;
  return alle;
}

const std::vector<CSpielstandVerweise::SDefinitionsArt> & CSpielstandVerweise::getDefinitionsArten()
{
  using E = EDefinition;
  static const std::vector<SDefinitionsArt> arten = {
    {E::Wegeknoten, "Wegeknoten"},     {E::Wegekante, "Wegekante"},         {E::Gebaeude, "Gebaeude"},
    {E::Angestellter, "Angestellter"}, {E::Baustelle, "Baustelle"},         {E::Abrissstelle, "Abrissstelle"},
    {E::Spieler, "Spieler"},
  };
  return arten;
}

std::vector<CSpielstandVerweise::SDefinition> & CSpielstandVerweise::definitionsFolge()
{
  static std::vector<SDefinition> alle;
  return alle;
}

const std::vector<CSpielstandVerweise::SDefinition> & CSpielstandVerweise::getDefinitionen()
{
  return definitionsFolge();
}

void CSpielstandVerweise::merkeDefinition(std::istream & ein, EDefinition art, const std::string & id,
                                          std::int64_t stelle)
{
  if (!CSpielstandPruefung::istAktiv() || stelle < 0 || !ein)
    return;
  const auto & arten = getDefinitionsArten();
  const auto zeile =
    std::find_if(arten.begin(), arten.end(), [art](const SDefinitionsArt & a) { return a.mArt == art; });
  const std::string name = std::string(zeile->mName) + " " + id;
  const SDefinition definition{stelle, CSpielstandPruefung::getBlock(), art, id};
  const auto [frueher, neu] = definitionen().try_emplace(name, definition);
  if (!neu)
  {
    CSpielstandPruefung::fehler(
      ein, name + ": diese Kennung traegt schon ein Satz davor im Block " + frueher->second.mBlock, stelle);
    return;
  }
  definitionsFolge().push_back(definition);
}

CSpielstandVerweise::SDefinition CSpielstandVerweise::findeDefinition(const std::string & objekt)
{
  const auto treffer = definitionen().find(objekt);
  return treffer != definitionen().end() ? treffer->second : SDefinition{};
}

std::int64_t CSpielstandVerweise::stelle(std::istream & ein)
{
  if (!CSpielstandPruefung::istAktiv() || !ein)
    return -1;
  ein >> std::ws;
  // At the end of the text the read that follows fails; the position is of no use then.
  if (!ein.good())
  {
    ein.clear(ein.rdstate() & ~std::ios::eofbit);
    return -1;
  }
  return static_cast<std::int64_t>(ein.tellg());
}

void CSpielstandVerweise::merke(EArt art, const std::string & id, std::int64_t stelle, const std::string & graph)
{
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(SEintrag{art, id, stelle, CSpielstandPruefung::getBlock(), graph, nullptr, std::string()});
}

void CSpielstandVerweise::merke(EArt art, const std::string & id, std::int64_t stelle, const CMobil & halter)
{
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(
    SEintrag{art, id, stelle, CSpielstandPruefung::getBlock(), std::string(), &halter, std::string()});
}

void CSpielstandVerweise::merkeQuerKante(const std::string & id, std::int64_t stelle, const std::string & halter)
{
  if (!CSpielstandPruefung::istAktiv() || id == "#0" || id.empty())
    return;
  eintraege().push_back(
    SEintrag{EArt::QuerKante, id, stelle, CSpielstandPruefung::getBlock(), std::string(), nullptr, halter});
}

void CSpielstandVerweise::pruefe(std::istream & ein, const std::vector<const CWegeGraph *> & graphen)
{
  if (!ein || !CSpielstandPruefung::istAktiv())
    return;
  const SOrte orte = sammleOrte(graphen);
  const SEintrag * erster = nullptr;
  std::string grund;
  for (const SEintrag & eintrag : eintraege())
  {
    if (erster != nullptr && (eintrag.mStelle < 0 || (erster->mStelle >= 0 && eintrag.mStelle >= erster->mStelle)))
      continue;
    const SArt & art = getArt(eintrag.mArt);
    const SOrt * ort = findeOrt(orte, art.mObjekt, eintrag.mID);
    std::string warum;
    if (ort == nullptr)
    {
      // A name kept after its object went is no fault; an object of no graph is.
      const bool lebt = art.mObjekt == EObjekt::Knoten ? CWegeKnoten::getObjekt(eintrag.mID) != nullptr
                                                       : CWegeKante::getObjekt(eintrag.mID) != nullptr;
      if (art.mDarfFehlen && !lebt)
        continue;
      // A mobile may stand on a connection edge between two graphs, which no graph lists.
      if (lebt && art.mGraph == EGraph::Beliebig)
        continue;
      warum = lebt ? "steht in keinem Wegegraph" : "gibt es nicht";
    }
    else
      warum = verstoss(eintrag, *ort, orte);
    if (warum.empty())
      continue;
    erster = &eintrag;
    grund = std::string(art.mName) + " " + eintrag.mID + " " + warum;
  }
  if (erster == nullptr)
    return;
  const std::string block = CSpielstandPruefung::getBlock();
  CSpielstandPruefung::setBlock(erster->mBlock);
  CSpielstandPruefung::fehler(ein, grund, erster->mStelle);
  CSpielstandPruefung::setBlock(block);
}

std::string CSpielstandVerweise::fremdeID(const SEintrag & eintrag, const std::vector<const CWegeGraph *> & graphen)
{
  const SOrte orte = sammleOrte(graphen);
  const SArt & art = getArt(eintrag.mArt);
  std::string beste;
  const auto pruefe = [&](const auto & objekte) {
    for (const auto & [objekt, ort] : objekte)
      if (!verstoss(eintrag, ort, orte).empty() && (beste.empty() || objekt->getObjektID() < beste))
        beste = objekt->getObjektID();
  };
  if (art.mObjekt == EObjekt::Knoten)
    pruefe(orte.mKnoten);
  else
    pruefe(orte.mKanten);
  return beste;
}

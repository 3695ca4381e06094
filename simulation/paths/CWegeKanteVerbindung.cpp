/*
 * Adds a registry by identity, an entry event and a generation number to the plain edge. Both
 * constructors let the base class link the ends first and then register here; the destructor
 * undoes both. A teardown that frees nodes before these edges has to call
 * loeseAlleVerbindungsKanten first, so that no destructor follows a dead node.
 */
#include "simulation/paths/CWegeKanteVerbindung.h"

#include "simulation/paths/CWegeGraph.h"
#include "simulation/paths/CWegeKnoten.h"

#include <istream>
#include <ostream>

CWegeKanteVerbindung::CWegeKanteVerbindung(CWegeKnoten & quelle, CWegeKnoten & ziel, CSchiene & schiene)
  : CWegeKante(quelle, ziel)
{
  setSchiene(schiene);
  meldeVerbindungAn();
}

CWegeKanteVerbindung::CWegeKanteVerbindung(std::istream & ein) : CWegeKante(ein)
{
  // As the edge: a half-read connection is reachable by no reference.
  if (ein)
    meldeVerbindungAn();
}

CWegeKanteVerbindung::~CWegeKanteVerbindung()
{
  // A game's teardown has taken the ends away already (loeseAlleVerbindungsKanten).
  if (hatEnden())
  {
    // The base destructor does not unlink, so the nodes would keep pointers to a freed edge.
    getQuelle().entferneWegfuehrend(*this);
    getZiel().entferneHinfuehrend(*this);
  }
  auto eintrag = alleVerbindungsKanten().find(getObjektID());
  // An identity given twice registers its first edge alone, so the second must not erase the first
  // one's entry when it goes.
  if (eintrag != alleVerbindungsKanten().end() && eintrag->second == this)
    alleVerbindungsKanten().erase(eintrag);
  // A new number tells holders of an older one that ways over connections may have changed.
  generation() = CWegeGraph::naechsteGeneration();
  TWegeReferenz<CWegeKanteVerbindung>::binde(getObjektID(), nullptr);
}

void CWegeKanteVerbindung::meldeVerbindungAn()
{
  generation() = CWegeGraph::naechsteGeneration();
  // emplace leaves an existing entry in place: the first edge of an identity stays the registered
  // one.
  alleVerbindungsKanten().emplace(getObjektID(), this);
  TWegeReferenz<CWegeKanteVerbindung>::binde(getObjektID(), this);
}

std::uint64_t & CWegeKanteVerbindung::generation()
{
  static std::uint64_t stand = CWegeGraph::naechsteGeneration();
  return stand;
}

std::map<std::string, CWegeKanteVerbindung *> & CWegeKanteVerbindung::alleVerbindungsKanten()
{
  static std::map<std::string, CWegeKanteVerbindung *> alle;
  return alle;
}

CEreignis1<CMobil &> & CWegeKanteVerbindung::ereignisBetreten()
{
  static CEreignis1<CMobil &> ereignis;
  return ereignis;
}

void CWegeKanteVerbindung::wirdBetretenVonMobil(CMobil & mobil)
{
  // Listeners run while the mobile is not yet in this edge's queue, so istAufKante is still false
  // for it here.
  ereignisBetreten().feuern(mobil);
  CWegeKante::wirdBetretenVonMobil(mobil);
}

void CWegeKanteVerbindung::anmeldenAnEreignis(CEreignisVerbindung1<CMobil &> * verbindung)
{
  ereignisBetreten().anmelden(verbindung);
}

void CWegeKanteVerbindung::abmeldenVonEreignis(CEreignisVerbindung1<CMobil &> * verbindung)
{
  ereignisBetreten().abmelden(verbindung);
}

CWegeKanteVerbindung * CWegeKanteVerbindung::getVerbindungsKante(const std::string & id)
{
  auto eintrag = alleVerbindungsKanten().find(id);
  return eintrag == alleVerbindungsKanten().end() ? nullptr : eintrag->second;
}

void CWegeKanteVerbindung::speicherAlleVerbindungsKanten(std::ostream & aus)
{
  aus << "{\n";
  for (const auto & eintrag : alleVerbindungsKanten())
    aus << *eintrag.second << '\n';
  aus << "}\n";
}

void CWegeKanteVerbindung::ladeAlleVerbindungsKanten(std::istream & ein)
{
  char zeichen = 0;
  if (!(ein >> zeichen))
    return;
  while (ein >> zeichen && zeichen != '}')
  {
    // The character read to look for the closing brace is the first of the next record, which the
    // edge reads itself.
    ein.putback(zeichen);
    auto * kante = new CWegeKanteVerbindung(ein);
    // A record cut short or without both ends cannot stand in a network.
    if (!ein || !kante->hatEnden())
    {
      delete kante;
      break;
    }
  }
}

bool CWegeKanteVerbindung::istVerbindungsKante(const CWegeKante & kante)
{
  const auto eintrag = alleVerbindungsKanten().find(kante.getObjektID());
  return eintrag != alleVerbindungsKanten().end() && static_cast<const CWegeKante *>(eintrag->second) == &kante;
}

void CWegeKanteVerbindung::loeseAlleVerbindungsKanten()
{
  // The entries stay registered; without ends the later destructors skip the nodes.
  for (const auto & [id, kante] : alleVerbindungsKanten())
    kante->vergissVerknuepfungen();
}

void CWegeKanteVerbindung::loescheAlleVerbindungsKanten()
{
  // Each destructor erases its own entry, so the beginning is fetched anew every turn; an iterator
  // kept across the delete would be invalid.
  while (!alleVerbindungsKanten().empty())
    delete alleVerbindungsKanten().begin()->second;
}

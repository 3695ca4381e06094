#include "simulation/players/CDummySpieler.h"

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CBaustelle.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CSpielerListe.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <locale>
#include <ostream>
#include <sstream>

CDummySpieler::CDummySpieler()
{
  alleDummySpieler().push_back(this);
  setName(mcGeschlossen);
}

CDummySpieler::CDummySpieler(std::istream & ein)
{
  laden(ein);
  alleDummySpieler().push_back(this);
}

CDummySpieler::~CDummySpieler() { alleDummySpieler().remove(this); }

std::list<CDummySpieler *> & CDummySpieler::alleDummySpieler()
{
  static std::list<CDummySpieler *> liste;
  return liste;
}

void CDummySpieler::speichern(std::ostream & aus) const
{
  aus << "DummySpieler (";
  ASpieler::speichern(aus);
  aus << " )\n";
}

void CDummySpieler::laden(std::istream & ein) { CLokalerSpieler::ladeKoerper(*this, ein); }

CDummySpieler * CDummySpieler::newDummySpieler(ISpieler & gehender)
{
  auto * erbe = ASpieler::erstelle<CDummySpieler>();
  erbe->uebernehmeGebaeudeVonSpieler(gehender);
  erbe->uebernehmeAngestellteVonSpieler(gehender);
  // His sites go on under the placeholder as his buildings do: their builders stay with him too.
  CBaustelle::uebergebeBaustellen(gehender, *erbe);
  // What he spied out and whom he scared stays with the seat.
  CGebaeude::uebergebeSpielerMarken(gehender, erbe);
  // The placeholder stands where the departing player stood, with the money he had: the players
  // after him keep their numbers and so their colours, and the table shows his seat as he left it.
  erbe->getKonto() = gehender.getKonto();
  erbe->setName(gehender.getNamen());
  std::stringstream zahlen;
  zahlen.imbue(std::locale::classic());
  zahlen << gehender.getAngestelltenStatistik();
  zahlen >> erbe->angestelltenStatistik();
  CSpielerListe liste;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (spieler == erbe)
      continue;
    liste.fuegeZu(spieler);
    if (spieler == &gehender)
      liste.fuegeZu(erbe);
  }
  if (liste.existiert(erbe))
    ASpieler::ersetzeSpielerListe(liste);
  return erbe;
}

bool CDummySpieler::hatVerlassen(const ISpieler & spieler)
{
  return spieler.istDummySpieler() && spieler.getNamen() != mcGeschlossen;
}

CDummySpieler * CDummySpieler::erstelleEinenMitID(const CSpielerID & id)
{
  auto * platzhalter = ASpieler::erstelle<CDummySpieler>();
  platzhalter->setObjektID(id);
  return platzhalter;
}

void CDummySpieler::loescheAlleDummySpieler()
{
  while (!alleDummySpieler().empty())
  {
    CDummySpieler * erster = alleDummySpieler().front();
    ASpieler::loescheSpieler(erster);
    // One the list of all players does not own is its owner's to destroy; it only leaves here.
    if (!alleDummySpieler().empty() && alleDummySpieler().front() == erster)
      alleDummySpieler().pop_front();
  }
}

void CDummySpieler::uebernehmeGebaeudeVonSpieler(ISpieler & anderer)
{
  for (IGebaeude * gebaeude : anderer.getGebaeudeDesSpielers())
    gebaeude->setBesitzer(*this);
}

void CDummySpieler::uebernehmeAngestellteVonSpieler(ISpieler & anderer)
{
  CAngestelltenPool * pool = anderer.getAngestelltenPool();
  if (pool == nullptr || pool == getAngestelltenPool())
    return;
  while (!pool->getAlleAngestellten().empty())
  {
    CAngestellter * angestellter = pool->getAlleAngestellten().front();
    pool->entferneAngestellten(angestellter);
    angestellter->setArbeitgeber(this);
    getAngestelltenPool()->fuegeAngestelltenZu(angestellter);
  }
}

#pragma once

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"

class ISpieler;

// The utilisation of one building in whole percent of its type's capacity (cut toward zero); a type
// without capacity has none.
inline int getAuslastungInProzent(const CGebaeude & gebaeude, int kapazitaet)
{
  return kapazitaet > 0 ? gebaeude.getAuslastung() * 100 / kapazitaet : 0;
}

// The mean utilisation in whole percent of the player's buildings whose type passes the test, each
// building weighted alike; 0 when none counts. A building without owner never counts, nor one whose
// type has no capacity (it has no beds or seats to fill). Walked in the order of the buildings'
// identities.
template <typename FZaehlt>
int getMittlereAuslastung(const ISpieler * spieler, FZaehlt zaehlt)
{
  int summe = 0, anzahl = 0;
  if (spieler == nullptr)
    return 0;
  for (const auto & [id, gebaeude] : CGebaeude::getGebaeudeListe())
  {
    if (gebaeude == nullptr || gebaeude->getBesitzer() != spieler)
      continue;
    const CGebaeudeTyp & typ = gebaeude->getGebaeudeTyp();
    if (typ.getKapazitaet() <= 0 || !zaehlt(typ))
      continue;
    ++anzahl;
    summe += getAuslastungInProzent(*gebaeude, typ.getKapazitaet());
  }
  return anzahl > 0 ? summe / anzahl : 0;
}

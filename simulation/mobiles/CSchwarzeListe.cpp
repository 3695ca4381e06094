/*
 * Lists unreachable targets in two maps, by field and by node identity, and ages both together.
 */
#include "simulation/mobiles/CSchwarzeListe.h"

#include "simulation/paths/CWegeKnoten.h"
#include "simulation/paths/CWegeSuchKnoten.h"

void CSchwarzeListe::setzeZielAufSchwarzeListe(const CWegeSuchKnoten & ziel, std::uint32_t bisSchritt)
{
  if (ziel.hatKoordinate())
    mFelder.emplace(ziel.getZielKoordinate(), bisSchritt);
  else if (ziel.hatWegeKnoten())
    mKnoten.emplace(ziel.getWegeKnoten().getObjektID(), bisSchritt);
}

bool CSchwarzeListe::istZielAufSchwarzerListe(const CWegeSuchKnoten & ziel) const
{
  // Asks for the field first, as the entering method does; otherwise a target with both would be
  // sought in the wrong map.
  if (ziel.hatKoordinate())
    return mFelder.count(ziel.getZielKoordinate()) > 0;
  if (ziel.hatWegeKnoten())
    return mKnoten.count(ziel.getWegeKnoten().getObjektID()) > 0;
  return false;
}

void CSchwarzeListe::aktualisiere(std::uint32_t jetzt)
{
  // An entry until step 100 still counts at 99 and goes at 100.
  std::erase_if(mKnoten, [jetzt](const auto & eintrag) { return eintrag.second <= jetzt; });
  std::erase_if(mFelder, [jetzt](const auto & eintrag) { return eintrag.second <= jetzt; });
}

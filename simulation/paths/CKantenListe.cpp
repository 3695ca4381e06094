/*
 * Frees edges together with their list entries, and passes the text form on to the shared list
 * templates.
 */
#include "simulation/paths/CKantenListe.h"

#include "simulation/paths/CWegeKante.h"

#include "simulation/paths/TWegeListenText.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

void CKantenListe::clear()
{
  for (CWegeKante * kante : mListe)
    delete kante;
  mListe.clear();
}

bool CKantenListe::remove(CWegeKante * kante)
{
  // Compares addresses only and does not look into the edge.
  const auto eintrag = std::find(mListe.begin(), mListe.end(), kante);
  if (eintrag == mListe.end())
    return false;
  // The entry goes before the edge, so the list no longer holds the pointer while the edge's
  // destructor runs.
  mListe.erase(eintrag);
  delete kante;
  return true;
}

bool CKantenListe::enthaelt(const CWegeKante * kante) const
{
  return std::find(mListe.begin(), mListe.end(), kante) != mListe.end();
}

std::ostream & operator<<(std::ostream & aus, const CKantenListe & liste)
{
  return schreibeWegeListe(aus, "KantenListe", liste.getListe());
}

std::istream & operator>>(std::istream & ein, CKantenListe & liste)
{
  liste.clear();
  return leseWegeListe(ein, liste.mListe);
}

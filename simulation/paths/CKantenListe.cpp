#include "simulation/paths/CKantenListe.h"

#include "simulation/paths/CWegeKante.h"

#include "simulation/paths/TWegeListenText.h"

#include <istream>
#include <ostream>
#include <string>

void CKantenListe::clear()
{
  for (CWegeKante * kante : mListe)
    delete kante;
  mListe.clear();
}

void CKantenListe::remove(CWegeKante * kante)
{
  // Out of the list first: after the delete the pointer may no longer be compared.
  mListe.remove(kante);
  delete kante;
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

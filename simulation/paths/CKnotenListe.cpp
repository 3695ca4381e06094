#include "simulation/paths/CKnotenListe.h"

#include "simulation/paths/CWegeKnoten.h"

#include "simulation/paths/TWegeListenText.h"

#include <istream>
#include <ostream>
#include <string>

void CKnotenListe::clear()
{
  for (CWegeKnoten * knoten : mListe)
    delete knoten;
  mListe.clear();
}

void CKnotenListe::remove(CWegeKnoten * knoten)
{
  // Out of the list first: after the delete the pointer may no longer be compared.
  mListe.remove(knoten);
  delete knoten;
}

CWegeKnoten * CKnotenListe::getpKnoten(const CWegeKnotenID & id) const
{
  for (CWegeKnoten * knoten : mListe)
    if (knoten->getKnotenID().getText() == id.getText())
      return knoten;
  return nullptr;
}

std::ostream & operator<<(std::ostream & aus, const CKnotenListe & liste)
{
  return schreibeWegeListe(aus, "KnotenListe", liste.getListe());
}

std::istream & operator>>(std::istream & ein, CKnotenListe & liste)
{
  liste.clear();
  return leseWegeListe(ein, liste.mListe);
}

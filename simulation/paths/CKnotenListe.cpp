/*
 * Frees nodes together with their list entries, finds them by identity, and passes the text form
 * on to the shared list templates.
 */
#include "simulation/paths/CKnotenListe.h"

#include "simulation/paths/CWegeKnoten.h"

#include "simulation/paths/TWegeListenText.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <string>

void CKnotenListe::clear()
{
  for (CWegeKnoten * knoten : mListe)
    delete knoten;
  mListe.clear();
}

bool CKnotenListe::remove(CWegeKnoten * knoten)
{
  // Searches by address, so another node with the same identity text is left alone.
  const auto eintrag = std::find(mListe.begin(), mListe.end(), knoten);
  if (eintrag == mListe.end())
    return false;
  mListe.erase(eintrag);
  delete knoten;
  return true;
}

bool CKnotenListe::enthaelt(const CWegeKnoten * knoten) const
{
  return std::find(mListe.begin(), mListe.end(), knoten) != mListe.end();
}

CWegeKnoten * CKnotenListe::getpKnoten(const CWegeKnotenID & id) const
{
  // Compares identities by their text, front to back, so a lookup takes time in proportion to the
  // length of the list.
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

#include "simulation/paths/CKnotenListe.h"

#include "simulation/paths/CWegeKnoten.h"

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
  delete knoten;
  mListe.remove(knoten);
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
  aus << "KnotenListe {\n";
  for (const CWegeKnoten * knoten : liste.getListe())
    aus << *knoten << '\n';
  return aus << "}\n";
}

std::istream & operator>>(std::istream & ein, CKnotenListe & liste)
{
  liste.clear();
  std::string bezeichnung;
  char zeichen = 0;
  if (!(ein >> bezeichnung >> zeichen))
    return ein;
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    auto * knoten = new CWegeKnoten(ein);
    liste.mListe.push_back(knoten);
    if (!ein)
      break;
  }
  return ein;
}

#include "simulation/paths/CKantenListe.h"

#include "simulation/paths/CWegeKante.h"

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
  delete kante;
  mListe.remove(kante);
}

std::ostream & operator<<(std::ostream & aus, const CKantenListe & liste)
{
  aus << "KantenListe {\n";
  for (const CWegeKante * kante : liste.getListe())
    aus << *kante << '\n';
  return aus << "}\n";
}

std::istream & operator>>(std::istream & ein, CKantenListe & liste)
{
  liste.clear();
  std::string bezeichnung;
  char zeichen = 0;
  if (!(ein >> bezeichnung >> zeichen))
    return ein;
  while (ein >> zeichen && zeichen != '}')
  {
    ein.putback(zeichen);
    auto * kante = new CWegeKante(ein);
    liste.mListe.push_back(kante);
    if (!ein)
      break;
  }
  return ein;
}

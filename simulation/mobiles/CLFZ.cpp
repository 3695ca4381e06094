#include "simulation/mobiles/CLFZ.h"

#include "foundation/CHelfer.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/paths/CWegeGraphLuftwege.h"
#include "simulation/paths/IWegeSystem.h"

#include <istream>
#include <ostream>

CLFZ::CLFZ(const CMobilTyp & typ) : CMobil(typ, getWegeSystem().getWegeGraphLFZ()) { setRecycleWillig(true); }

CLFZ::CLFZ(std::istream & ein) : CMobil(ein)
{
  ein >> *this;
  setRecycleWillig(true);
}

IFabrik *& CLFZ::fabrikZeiger()
{
  static IFabrik * fabrik = nullptr;
  return fabrik;
}

std::ostream & operator<<(std::ostream & aus, const CLFZ & lfz)
{
  aus << static_cast<const CMobil &>(lfz) << ' ';
  aus << static_cast<const IGebaeude *>(lfz.mpHeimatFlughafen) << ' ';
  speicher(aus, lfz.mImAnflug);
  return aus << lfz.mAnzahlPassagiere << ' ';
}

std::istream & operator>>(std::istream & ein, CLFZ & lfz)
{
  const IGebaeude * flughafen = nullptr;
  if (!(ein >> flughafen))
    return ein;
  lfz.mpHeimatFlughafen = const_cast<IGebaeude *>(flughafen);
  lade(ein, lfz.mImAnflug);
  std::int32_t passagiere = 0;
  if (ein >> passagiere)
    lfz.mAnzahlPassagiere = passagiere;
  return ein;
}

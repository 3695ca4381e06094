#include "simulation/staff/CBauarbeiter.h"

#include "foundation/TVerweisLeser.h"

#include <istream>
#include <ostream>

const std::string CBauarbeiter::mcTypName = "Bauarbeiter";

CBauarbeiter::CBauarbeiter() { alleBauarbeiter().fuegeHinzu(mBauarbeiterID, this); }

CBauarbeiter::~CBauarbeiter() { alleBauarbeiter().entferne(mBauarbeiterID, this); }

CBauarbeiter * CBauarbeiter::getBauarbeiter(const CBauarbeiterID & id) { return alleBauarbeiter().finde(id); }

TIDMap<CBauarbeiter> & CBauarbeiter::alleBauarbeiter()
{
  static TIDMap<CBauarbeiter> liste;
  return liste;
}

std::ostream & operator<<(std::ostream & aus, const CBauarbeiter * const & bauarbeiter)
{
  if (bauarbeiter == nullptr)
    return aus << "#0 ";
  return aus << bauarbeiter->getBauarbeiterID();
}

std::istream & leseBauarbeiterVerweis(std::istream & ein, CBauarbeiter *& bauarbeiter)
{
  return leseVerweis<CBauarbeiterID>(
    ein, bauarbeiter, [](const CBauarbeiterID & id) { return CBauarbeiter::getBauarbeiter(id); }, "Bauarbeiter",
    EVerweisOhneZiel::Ablehnen);
}

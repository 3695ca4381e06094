/*
 * Lets a mobile's factory be written to a stream as one word and found again from it, through a
 * single name table that the static methods share. The table is built on first use, so a factory
 * constructed during static initialisation can already enter itself.
 */
#include "simulation/mobiles/CMobilFabrikRegistratur.h"

#include "simulation/core/CSpielstandPruefung.h"
#include "simulation/mobiles/IMobilFabrik.h"

#include <istream>
#include <ostream>
#include <string>

TRegistrierung<IMobilFabrik> & CMobilFabrikRegistratur::alleMobilFabriken()
{
  static TRegistrierung<IMobilFabrik> alle;
  return alle;
}

bool CMobilFabrikRegistratur::registriereMobilFabrik(const std::string & name, IMobilFabrik * fabrik)
{
  return alleMobilFabriken().registriere(name, fabrik);
}

void CMobilFabrikRegistratur::deregistriereMobilFabrik(const std::string & name, IMobilFabrik * fabrik)
{
  alleMobilFabriken().deregistriere(name, fabrik);
}

IMobilFabrik * CMobilFabrikRegistratur::getMobilFabrik(const std::string & name)
{
  return alleMobilFabriken().finde(name);
}

std::ostream & operator<<(std::ostream & aus, IMobilFabrik * const & fabrik)
{
  if (fabrik != nullptr)
    aus << fabrik->getFabrikName() << ' ';
  return aus;
}

std::istream & operator>>(std::istream & ein, IMobilFabrik *& fabrik)
{
  // Cleared first, so a failed read leaves null and not the caller's old pointer.
  fabrik = nullptr;
  std::string name;
  if (ein >> name)
    fabrik = CMobilFabrikRegistratur::getMobilFabrik(name);
  // An unknown name fails the read only while the save check is active.
  if (ein && fabrik == nullptr && CSpielstandPruefung::istAktiv())
    CSpielstandPruefung::fehler(ein, "die Fabrik \"" + name + "\" gibt es nicht");
  return ein;
}

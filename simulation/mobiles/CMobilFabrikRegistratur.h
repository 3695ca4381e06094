#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TRegistrierung.h"

#include <iosfwd>
#include <string>

class IMobilFabrik;

// The factories of moving objects by name. Saves name a mobile's factory and reading finds it
// here again; every factory enters itself when it is built and leaves when it goes. The first
// factory under a name keeps it, and a factory leaving takes only its own entry along, so a
// second factory of the same name neither replaces nor removes the first one.
class NORVELT_API CMobilFabrikRegistratur
{
public:
  CMobilFabrikRegistratur() = default;
  CMobilFabrikRegistratur(const CMobilFabrikRegistratur &) = default;
  CMobilFabrikRegistratur & operator=(const CMobilFabrikRegistratur &) = default;
  virtual ~CMobilFabrikRegistratur() = default;

  // False when another factory already holds the name.
  static bool registriereMobilFabrik(const std::string & name, IMobilFabrik * fabrik);
  // Removes the entry under the name only while it is this factory.
  static void deregistriereMobilFabrik(const std::string & name, IMobilFabrik * fabrik);
  // Null when no factory has that name.
  static IMobilFabrik * getMobilFabrik(const std::string & name);
  // Forgets every entry; for tests that start from nothing.
  static void zuruecksetzen() { alleMobilFabriken().clear(); }

private:
  static TRegistrierung<IMobilFabrik> & alleMobilFabriken();
};

// The factory's name and a blank; nothing for none.
NORVELT_API std::ostream & operator<<(std::ostream & aus, IMobilFabrik * const & fabrik);
// One word, looked up by name: null when no factory has it.
NORVELT_API std::istream & operator>>(std::istream & ein, IMobilFabrik *& fabrik);

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <iosfwd>
#include <string>

// The factory of the advisors: their staff types are its prototypes, read from the staff factory
// file when the path system starts; it makes advisors for the staff sources, takes them back,
// and writes and reads all of them in the path system's save block. Registered as "BeraterFabrik".
class NORVELT_API CBeraterFabrik : public TMobilFabrik<CAngestellterTyp, CBerater>
{
public:
  CBeraterFabrik();
  CBeraterFabrik(const CBeraterFabrik &) = delete;
  CBeraterFabrik & operator=(const CBeraterFabrik &) = delete;
  ~CBeraterFabrik() override = default;

  static const std::string mFabrikName; // "BeraterFabrik"
  // The staff type of that name, read from its type file on the first request.
  const CAngestellterTyp & getBeraterTyp(const std::string & name) { return getPrototyp(name); }
  // The static name; the moving-object face answers the same text.
  static const std::string & getFabrikNameStatisch() { return mFabrikName; }

protected:
  CAngestellterTyp newPrototyp() override { return CAngestellterTyp(); }
};

// "Berater {", each advisor's record on a line of its own, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBeraterFabrik & fabrik);
// Replaces the factory's advisors by those read (see TMobilFabrik::leseProdukte).
NORVELT_API std::istream & operator>>(std::istream & ein, CBeraterFabrik & fabrik);

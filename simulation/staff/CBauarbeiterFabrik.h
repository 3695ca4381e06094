#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <iosfwd>
#include <string>

// The factory of the builders: their staff types are its prototypes, read from the staff factory
// file when the path system starts; it makes builders for the staff sources, takes them back,
// and writes and reads all of them in the path system's save block. Registered as "BauarbeiterFabrik".
class NORVELT_API CBauarbeiterFabrik : public TMobilFabrik<CAngestellterTyp, CBauarbeiter>
{
public:
  CBauarbeiterFabrik();
  CBauarbeiterFabrik(const CBauarbeiterFabrik &) = delete;
  CBauarbeiterFabrik & operator=(const CBauarbeiterFabrik &) = delete;
  ~CBauarbeiterFabrik() override = default;

  static const std::string mFabrikName; // "BauarbeiterFabrik"
  // The staff type of that name, read from its type file on the first request.
  const CAngestellterTyp & getBauarbeiterTyp(const std::string & name) { return getPrototyp(name); }
  // Its static name, the same text it is registered under.
  const std::string & getFabrikName() const override { return mFabrikName; }

protected:
  CAngestellterTyp newPrototyp() override { return CAngestellterTyp(); }
};

// "Bauarbeiter {", each builder's record on a line of its own, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CBauarbeiterFabrik & fabrik);
// Replaces the factory's builders by those read (see TMobilFabrik::leseProdukte).
NORVELT_API std::istream & operator>>(std::istream & ein, CBauarbeiterFabrik & fabrik);

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <iosfwd>
#include <string>

// The factory of the entertainers: their staff types are its prototypes, read from the staff factory
// file when the path system starts; it makes entertainers for the staff sources, takes them back,
// and writes and reads all of them in the path system's save block. Registered as "AnimateurFabrik".
class NORVELT_API CAnimateurFabrik : public TMobilFabrik<CAngestellterTyp, CAnimateur>
{
public:
  CAnimateurFabrik();
  CAnimateurFabrik(const CAnimateurFabrik &) = delete;
  CAnimateurFabrik & operator=(const CAnimateurFabrik &) = delete;
  ~CAnimateurFabrik() override = default;

  static const std::string mFabrikName; // "AnimateurFabrik"
  // The staff type of that name, read from its type file on the first request.
  const CAngestellterTyp & getAnimateurTyp(const std::string & name) { return getPrototyp(name); }
  // Its static name, the same text it is registered under.
  const std::string & getFabrikName() const override { return mFabrikName; }

protected:
  CAngestellterTyp newPrototyp() override { return CAngestellterTyp(); }
};

// "Animateure {", each entertainer's record on a line of its own, "}".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CAnimateurFabrik & fabrik);
// Replaces the factory's entertainers by those read (see TMobilFabrik::leseProdukte).
NORVELT_API std::istream & operator>>(std::istream & ein, CAnimateurFabrik & fabrik);

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/staff/CSpion.h"
#include "simulation/staff/CAngestellterTyp.h"

#include <iosfwd>
#include <string>

// The factory of the spys: their staff types are its prototypes, read from the staff factory
// file when the path system starts; it makes spys for the staff sources, takes them back,
// and writes and reads all of them in the path system's save block. Registered as "SpionFabrik".
class NORVELT_API CSpionFabrik : public TMobilFabrik<CAngestellterTyp, CSpion>
{
public:
  CSpionFabrik();
  CSpionFabrik(const CSpionFabrik &) = delete;
  CSpionFabrik & operator=(const CSpionFabrik &) = delete;
  ~CSpionFabrik() override = default;

  // The staff type of that name, read from its type file on the first request.
  const CAngestellterTyp & getSpionTyp(const std::string & name) { return getPrototyp(name); }

  // "Spione {", each spy's record on a line of its own, the roads remembered under wandering sites
  // (each entry the field, the road and a blank), "}".
  void schreibeSpione(std::ostream & aus) const;
  // Replaces the spies and the remembered roads by those read. A spy whose state or job does not
  // read fails the stream: the save is refused. Stops at the end of the input or a failed read.
  void leseSpione(std::istream & ein);

protected:
  CAngestellterTyp newPrototyp() override { return CAngestellterTyp(); }
};

// See schreibeSpione.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CSpionFabrik & fabrik);
// See leseSpione.
NORVELT_API std::istream & operator>>(std::istream & ein, CSpionFabrik & fabrik);

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/factories/TMobilFabrik.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CMobilTyp.h"

#include <iosfwd>

// The factory of aircraft, registered as "LFZFabrik". The path system owns it and fills its types
// from the aircraft factory file; aircraft sources produce from it and sinks destroy through it.
class NORVELT_API CLFZFabrik : public TMobilFabrik<CMobilTyp, CLFZ>
{
public:
  CLFZFabrik() : TMobilFabrik<CMobilTyp, CLFZ>(mcFabrikName) {}
  CLFZFabrik(const CLFZFabrik &) = delete;
  CLFZFabrik & operator=(const CLFZFabrik &) = delete;
  ~CLFZFabrik() override = default;

  static constexpr const char * mcFabrikName = "LFZFabrik";

  friend NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZFabrik & fabrik);
  friend NORVELT_API std::istream & operator>>(std::istream & ein, CLFZFabrik & fabrik);
};

// "LFZ {", one aircraft a line, "}"; the types come from the factory file.
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CLFZFabrik & fabrik);
// Deletes the aircraft (each announced), then reads aircraft up to "}", the end of the input or the
// first aircraft that does not read.
NORVELT_API std::istream & operator>>(std::istream & ein, CLFZFabrik & fabrik);

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a car, besides the moving-object identity of its mobile part.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CKFZID : public CID
{
public:
  // The next number of the counter.
  CKFZID();
  // A fixed number; the counter is raised to at least it.
  explicit CKFZID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CKFZID(std::istream & ein);
  CKFZID(const CKFZID &) = default;
  CKFZID & operator=(const CKFZID &) = default;
  ~CKFZID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

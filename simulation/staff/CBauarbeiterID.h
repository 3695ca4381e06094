#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a builder among the builders.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CBauarbeiterID : public CID
{
public:
  // The next number of the counter.
  CBauarbeiterID();
  // A fixed number; the counter is raised to at least it.
  explicit CBauarbeiterID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CBauarbeiterID(std::istream & ein);
  CBauarbeiterID(const CBauarbeiterID &) = default;
  CBauarbeiterID & operator=(const CBauarbeiterID &) = default;
  ~CBauarbeiterID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a package bus.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CBusID : public CID
{
public:
  // The next number of the counter.
  CBusID();
  // A fixed number; the counter is raised to at least it.
  explicit CBusID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CBusID(std::istream & ein);
  CBusID(const CBusID &) = default;
  CBusID & operator=(const CBusID &) = default;
  ~CBusID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

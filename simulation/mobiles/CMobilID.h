#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a moving object.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CMobilID : public CID
{
public:
  // The next number of the counter.
  CMobilID();
  // A fixed number; the counter is raised to at least it.
  explicit CMobilID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CMobilID(std::istream & ein);
  CMobilID(const CMobilID &) = default;
  CMobilID & operator=(const CMobilID &) = default;
  ~CMobilID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

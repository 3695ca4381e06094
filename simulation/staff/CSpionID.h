#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a spy among the spies.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CSpionID : public CID
{
public:
  // The next number of the counter.
  CSpionID();
  // A fixed number; the counter is raised to at least it.
  explicit CSpionID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CSpionID(std::istream & ein);
  CSpionID(const CSpionID &) = default;
  CSpionID & operator=(const CSpionID &) = default;
  ~CSpionID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

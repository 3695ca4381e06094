#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of an entertainer among the entertainers.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CAnimateurID : public CID
{
public:
  // The next number of the counter.
  CAnimateurID();
  // A fixed number; the counter is raised to at least it.
  explicit CAnimateurID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CAnimateurID(std::istream & ein);
  CAnimateurID(const CAnimateurID &) = default;
  CAnimateurID & operator=(const CAnimateurID &) = default;
  ~CAnimateurID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a live spy job, on a counter of its own. The numbers 1 to 9 belong to the nine
// job classes' prototypes, so the first job of a game is "#10".
class NORVELT_API CSpionJobID : public CID
{
public:
  // The next number of the counter.
  CSpionJobID();
  // A fixed number (a prototype's); the counter is not touched.
  explicit CSpionJobID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n.
  explicit CSpionJobID(std::istream & ein);
  CSpionJobID(const CSpionJobID &) = default;
  CSpionJobID & operator=(const CSpionJobID &) = default;
  ~CSpionJobID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#10" again.
  static void reset();

  static constexpr std::uint32_t mcAnzahlPrototypen = 9;
};

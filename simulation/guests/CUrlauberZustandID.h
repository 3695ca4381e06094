#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a guest state (the eleven states take #1 to #11 in the order they are built).
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CUrlauberZustandID : public CID
{
public:
  // The next number of the counter.
  CUrlauberZustandID();
  // "#n" itself, whatever the counter stands at; raises the counter to at least n. The states take
  // their numbers this way, so a state first used after a save was read is still the state the save names.
  explicit CUrlauberZustandID(std::uint32_t n);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CUrlauberZustandID(std::istream & ein);
  CUrlauberZustandID(const CUrlauberZustandID &) = default;
  // Copies the text only.
  CUrlauberZustandID & operator=(const CUrlauberZustandID &) = default;
  ~CUrlauberZustandID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a guest.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CUrlauberID : public CID
{
public:
  // The next number of the counter.
  CUrlauberID();
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CUrlauberID(std::istream & ein);
  CUrlauberID(const CUrlauberID &) = default;
  // Copies the text only.
  CUrlauberID & operator=(const CUrlauberID &) = default;
  ~CUrlauberID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

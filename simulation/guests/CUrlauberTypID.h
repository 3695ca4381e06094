#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a guest type.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CUrlauberTypID : public CID
{
public:
  // The next number of the counter.
  CUrlauberTypID();
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CUrlauberTypID(std::istream & ein);
  CUrlauberTypID(const CUrlauberTypID &) = default;
  // Copies the text only.
  CUrlauberTypID & operator=(const CUrlauberTypID &) = default;
  ~CUrlauberTypID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

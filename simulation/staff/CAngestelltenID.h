#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of an employee of any kind, numbered from a counter of its own.
class NORVELT_API CAngestelltenID : public CID
{
public:
  CAngestelltenID();
  // Reads "#n" and raises the counter to at least n.
  explicit CAngestelltenID(std::istream & ein);
  CAngestelltenID(const CAngestelltenID &) = default;
  CAngestelltenID & operator=(const CAngestelltenID &) = default;
  ~CAngestelltenID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is #1 again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a demolition site, numbered from a counter of its own.
class NORVELT_API CAbrissstelleID : public CID
{
public:
  CAbrissstelleID();
  // Reads "#n" and raises the counter to at least n.
  explicit CAbrissstelleID(std::istream & ein);
  CAbrissstelleID(const CAbrissstelleID &) = default;
  CAbrissstelleID & operator=(const CAbrissstelleID &) = default;
  ~CAbrissstelleID() override = default;

  static CIDTopper & getTopper();
  static void reset();
};

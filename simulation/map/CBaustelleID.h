#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a construction site, numbered from a counter of its own.
class NORVELT_API CBaustelleID : public CID
{
public:
  CBaustelleID();
  // Reads "#n" and raises the counter to at least n.
  explicit CBaustelleID(std::istream & ein);
  CBaustelleID(const CBaustelleID &) = default;
  CBaustelleID & operator=(const CBaustelleID &) = default;
  ~CBaustelleID() override = default;

  static CIDTopper & getTopper();
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of a builder, numbered from the builders' own counter; commands name builders by it.
class NORVELT_API CBauarbeiterID : public CID
{
public:
  CBauarbeiterID();
  // Reads "#n" and raises the counter to at least n.
  explicit CBauarbeiterID(std::istream & ein);
  CBauarbeiterID(const CBauarbeiterID &) = default;
  CBauarbeiterID & operator=(const CBauarbeiterID &) = default;
  ~CBauarbeiterID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is #1 again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a building, numbered from a counter of its own. Number 1 belongs to the null
// building, so the counter never hands it out.
class NORVELT_API CGebaeudeID : public CID
{
public:
  CGebaeudeID();
  // Reads "#n" and raises the counter to at least n.
  explicit CGebaeudeID(std::istream & ein);
  CGebaeudeID(const CGebaeudeID &) = default;
  CGebaeudeID & operator=(const CGebaeudeID &) = default;
  ~CGebaeudeID() override = default;

  static CIDTopper & getTopper();
  // Back to the start: the next building made gets number 2.
  static void reset();

  static constexpr std::uint32_t mcNullGebaeudeNummer = 1;

protected:
  // A building whose number is fixed (the null building).
  explicit CGebaeudeID(std::uint32_t nummer);

  friend class CNullGebaeude;
};

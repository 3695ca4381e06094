#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a path node, unique among the nodes of all path graphs.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CWegeKnotenID : public CID
{
public:
  // The next number of the counter.
  CWegeKnotenID();
  // A fixed number; the counter is raised to at least it.
  explicit CWegeKnotenID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CWegeKnotenID(std::istream & ein);
  CWegeKnotenID(const CWegeKnotenID &) = default;
  CWegeKnotenID & operator=(const CWegeKnotenID &) = default;
  ~CWegeKnotenID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of a path edge, plain or connection edge.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CWegeKanteID : public CID
{
public:
  // The next number of the counter.
  CWegeKanteID();
  // A fixed number; the counter is raised to at least it.
  explicit CWegeKanteID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CWegeKanteID(std::istream & ein);
  CWegeKanteID(const CWegeKanteID &) = default;
  CWegeKanteID & operator=(const CWegeKanteID &) = default;
  ~CWegeKanteID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// The identity of an employee.
// Numbers count from 1 on a counter of this kind alone, so "#0" names nothing.
class NORVELT_API CAngestelltenID : public CID
{
public:
  // The next number of the counter.
  CAngestelltenID();
  // A fixed number; the counter is raised to at least it.
  explicit CAngestelltenID(std::uint32_t nummer);
  // Reads "#n" and raises the counter to at least n, so objects made after a load never reuse it.
  explicit CAngestelltenID(std::istream & ein);
  CAngestelltenID(const CAngestelltenID &) = default;
  CAngestelltenID & operator=(const CAngestelltenID &) = default;
  ~CAngestelltenID() override = default;

  static CIDTopper & getTopper();
  // The next new identity is "#1" again.
  static void reset();
};

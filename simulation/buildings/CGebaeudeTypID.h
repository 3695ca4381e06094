#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

// The identity of a building type, numbered from a counter of its own.
class NORVELT_API CGebaeudeTypID : public CID
{
public:
  CGebaeudeTypID();
  CGebaeudeTypID(const CGebaeudeTypID &) = default;
  CGebaeudeTypID & operator=(const CGebaeudeTypID &) = default;
  ~CGebaeudeTypID() override = default;

  static CIDTopper & getTopper();
  // Back to the start: the first type made afterwards gets number 2.
  static void reset();
};

#pragma once

#include "foundation/CID.h"
#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The identity of an advertisement, numbered from a counter of its own.
class NORVELT_API CWerbungID : public CID
{
public:
  CWerbungID();
  CWerbungID(const CWerbungID &) = default;
  CWerbungID & operator=(const CWerbungID &) = default;
  ~CWerbungID() override = default;

  static CIDTopper & getTopper();
  static void reset() { getTopper().reset(); }
};

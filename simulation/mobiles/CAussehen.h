#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

// A look: the name by which the scene drawing picks a moving object's motions.
class NORVELT_API CAussehen
{
public:
  CAussehen() = default;
  explicit CAussehen(const std::string & name) : mName(name) {}
  CAussehen(const CAussehen &) = default;
  CAussehen & operator=(const CAussehen &) = default;
  virtual ~CAussehen() = default;

  const std::string & getName() const { return mName; }

private:
  std::string mName;
};

// Reads one blank-delimited word as the name.
NORVELT_API std::istream & operator>>(std::istream & ein, CAussehen & aussehen);

#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>

// The stream of a scenario's map file, handed to the map constructor that reads the scenario form.
class NORVELT_API CSzenarienMap
{
public:
  explicit CSzenarienMap(std::istream & ein) : mEin(ein) {}
  CSzenarienMap(const CSzenarienMap &) = delete;
  CSzenarienMap & operator=(const CSzenarienMap &) = delete;
  virtual ~CSzenarienMap() = default;

  std::istream & getStream() const { return mEin; }

private:
  std::istream & mEin;
};

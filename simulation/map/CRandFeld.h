#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/map/CFeld.h"

// The one field of a map that stands for every position off the map: sea on the null building.
// It refuses ground, building and road changes.
class NORVELT_API CRandFeld : public CFeld
{
public:
  CRandFeld();
  CRandFeld(const CRandFeld &) = default;
  CRandFeld & operator=(const CRandFeld &) = default;
  ~CRandFeld() override = default;

  bool istRandfeld() const override { return true; }
};

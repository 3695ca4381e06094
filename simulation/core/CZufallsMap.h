#pragma once

#include "foundation/CIntvector2D.h"
#include "simulation/NorveltAPI.h"
#include "simulation/map/CMap.h"

// A map that fills itself with random terrain when it is made; a copy copies the finished map.
class NORVELT_API CZufallsMap : public CMap
{
public:
  explicit CZufallsMap(const CIntvector2D & groesse);
  CZufallsMap(const CZufallsMap & andere) = default;
  ~CZufallsMap() override = default;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/AStrassenWegePlaner.h"

class CWegeGraphFahrbahnen;

// The planner of the graph in which cars and buses run on player and scenario-map roads.
class NORVELT_API CWegePlanerFahrbahnen : public AStrassenWegePlaner
{
public:
  explicit CWegePlanerFahrbahnen(CWegeGraphFahrbahnen & graph);
  ~CWegePlanerFahrbahnen() override = default;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/AStrassenWegePlaner.h"

class CWegeGraphFusswegeUrlauber;

// The planner of the graph in which guests walk on the footpaths.
class NORVELT_API CWegePlanerFusswegeUrlauber : public AStrassenWegePlaner
{
public:
  explicit CWegePlanerFusswegeUrlauber(CWegeGraphFusswegeUrlauber & graph);
  ~CWegePlanerFusswegeUrlauber() override = default;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/paths/AStrassenWegePlaner.h"

class CWegeGraphFusswegeAngestellte;

// The planner of the graph in which staff walk on the same footpaths as the guests, in a graph of their own.
class NORVELT_API CWegePlanerFusswegeAngestellte : public AStrassenWegePlaner
{
public:
  explicit CWegePlanerFusswegeAngestellte(CWegeGraphFusswegeAngestellte & graph);
  ~CWegePlanerFusswegeAngestellte() override = default;
};

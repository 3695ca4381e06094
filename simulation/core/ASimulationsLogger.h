#pragma once

#include "foundation/ALogger.h"
#include "simulation/NorveltAPI.h"

// Marks the simulation classes that log: commands, path graphs, computer players.
class NORVELT_API ASimulationsLogger : public ALogger
{
public:
  ~ASimulationsLogger() override = default;
};

#pragma once

// Tests of what happens while no simulation clock exists, as before the program's first module.
// The module's clock, or one an earlier test made, may still be the current one; a clock made and
// dropped here takes its place and gives it up, and the next module installs its own again.

#include "simulation/core/CSimulationsTakt.h"

inline void entferneSimulationsTakt()
{
  CSimulationsTakt ersatz;
}

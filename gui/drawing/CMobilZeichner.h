#pragma once

#include "gui/framework/PavrinAPI.h"

// The drawing records of the moving objects; owned by the engine and reached by the drawers that
// draw persons and vehicles, never in the engine's drawer list. The records come with those drawers.
class PAVRIN_API CMobilZeichner
{
public:
  CMobilZeichner() = default;
  CMobilZeichner(const CMobilZeichner &) = delete;
  CMobilZeichner & operator=(const CMobilZeichner &) = delete;
  virtual ~CMobilZeichner() = default;
};

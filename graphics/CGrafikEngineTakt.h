#pragma once

#include "foundation/ATakt.h"
#include "graphics/QuilbeckAPI.h"

// The animation clock: ticked once per simulation step, so animations stand still while the
// simulation is paused. While it exists it is the clock of every AGrafikEngineTaktKlient.
class QUILBECK_API CGrafikEngineTakt : public ATakt
{
public:
  CGrafikEngineTakt();
  ~CGrafikEngineTakt() override;

  void schritt() override;
};

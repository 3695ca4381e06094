#pragma once

#include "sound/HallvinAPI.h"
#include "sound/IEffektEngine.h"

#include <string>

// Plays a named effect through the registered sound-effect engine, so that the animations' sound
// rules need not know it. An effect name is a sound name of that engine's table.
class HALLVIN_API CEffekteEngine : public IEffektEngine
{
public:
  CEffekteEngine() = default;
  ~CEffekteEngine() override = default;

  // Needs a registered sound-effect engine.
  void SpieleEffekt(std::string name) override;
};

#pragma once

#include "graphics/IAnimationTonAbspielStrategie.h"
#include "graphics/QuilbeckAPI.h"

// The strategy of an animation without sound: it never plays and fires at step 0.
class QUILBECK_API CAnimationTonAbspielStrategieTueNichts : public IAnimationTonAbspielStrategie
{
public:
  void SpieleEffektAb() override;
  void setSoundEffekt(std::string name) override;
  IAnimationTonAbspielStrategie * clone() const override;
  int getBeiWelchemSchrittAusloesen() const override;
  void setBeiWelchemSchrittAusloesen(int schritt) override;
};

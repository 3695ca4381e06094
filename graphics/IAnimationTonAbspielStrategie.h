#pragma once

#include "foundation/ISchnittstelle.h"
#include "graphics/QuilbeckAPI.h"

#include <string>

// How an animation plays its sound effect when it reaches the step at which the effect fires.
class QUILBECK_API IAnimationTonAbspielStrategie : public ISchnittstelle
{
public:
  ~IAnimationTonAbspielStrategie() override {}

  // Plays the effect now, if the strategy so decides.
  virtual void SpieleEffektAb() = 0;
  virtual void setSoundEffekt(std::string name) = 0;
  // A new strategy of the same kind; the caller owns it.
  virtual IAnimationTonAbspielStrategie * clone() const = 0;
  // The step at which the strategy's owner should fire it.
  virtual int getBeiWelchemSchrittAusloesen() const = 0;
  virtual void setBeiWelchemSchrittAusloesen(int schritt) = 0;
};

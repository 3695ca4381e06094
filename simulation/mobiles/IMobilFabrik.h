#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

class CMobil;

// What every factory of moving objects shows the rest of the system: its name (saves name the
// factory of a mobile) and the recycling of its mobiles.
class NORVELT_API IMobilFabrik
{
public:
  // Announces the mobile's end to the factory's listeners, then destroys it.
  virtual void recycle(CMobil & mobil) = 0;
  virtual bool istProdukt(CMobil * mobil) = 0;
  virtual const std::string & getFabrikName() const = 0;

protected:
  IMobilFabrik() = default;
  IMobilFabrik(const IMobilFabrik &) = default;
  IMobilFabrik & operator=(const IMobilFabrik &) = default;
  ~IMobilFabrik() = default;
};

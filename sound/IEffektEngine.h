#pragma once

#include "foundation/ISchnittstelle.h"
#include "sound/HallvinAPI.h"

#include <string>

// Plays named effects (through the sound-effect engine). The slot order is binding: the other
// libraries call through this table.
class HALLVIN_API IEffektEngine : public ISchnittstelle
{
public:
  virtual void SpieleEffekt(std::string name) = 0;
};

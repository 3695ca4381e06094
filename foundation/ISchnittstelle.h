#pragma once

#include "foundation/BrodminAPI.h"

// The root of the system's interfaces.
class BRODMIN_API ISchnittstelle
{
public:
  virtual ~ISchnittstelle() = default;
};

#pragma once

#include "foundation/BrodminAPI.h"

// Base of the simulation's command logger and the network library's logger.
class BRODMIN_API ALogger
{
public:
  virtual ~ALogger() = default;
};

#pragma once

#include "simulation/NorveltAPI.h"

// Marks the classes that work on the map; it carries nothing.
class NORVELT_API AMapKlient
{
public:
  AMapKlient() = default;
  AMapKlient(const AMapKlient &) = default;
  AMapKlient & operator=(const AMapKlient &) { return *this; }
};

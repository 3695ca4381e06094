#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Conversion of a floating-point value to a 32-bit integer by truncation toward zero. Values beyond
// the integer range saturate and NaN gives 0: a plain cast would be undefined there, and a vector
// divided by zero (1e15 per component) must still convert to something defined.
inline std::int32_t schneideAb(double wert)
{
  if (std::isnan(wert))
    return 0;
  if (wert >= 2147483647.0)
    return std::numeric_limits<std::int32_t>::max();
  if (wert <= -2147483648.0)
    return std::numeric_limits<std::int32_t>::min();
  return static_cast<std::int32_t>(wert);
}

#pragma once

// The platform's rectangle: edges as coordinates, right and bottom exclusive. Pictures, text extents
// and clip areas of the drawing calls are passed in it.

#include <cstdint>

struct RECT
{
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
};

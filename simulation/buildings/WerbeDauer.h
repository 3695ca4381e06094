#pragma once

#include <cstdint>
#include <limits>

// How long an advertisement lasts: the advisor's working time for it times the advertising factor,
// truncated toward zero; a negative product lasts no step, a huge one as long as a step count can.
inline std::uint32_t berechneWerbeDauer(int arbeitsZeit, float faktor)
{
  const float dauer = static_cast<float>(arbeitsZeit) * faktor;
  if (dauer <= 0.0f)
    return 0u;
  if (dauer >= static_cast<float>(std::numeric_limits<std::uint32_t>::max()))
    return std::numeric_limits<std::uint32_t>::max();
  return static_cast<std::uint32_t>(dauer);
}

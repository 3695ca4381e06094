#pragma once

#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <iosfwd>

// One corner point between fields: its height in height steps and its water level.
class NORVELT_API CFeldEcke
{
public:
  CFeldEcke() = default;
  CFeldEcke(const CFeldEcke &) = default;
  CFeldEcke & operator=(const CFeldEcke &) = default;
  virtual ~CFeldEcke() = default;

  std::uint8_t mHoehe = 0;
  std::uint8_t mWasserSpiegel = 0;
};

// "FeldEcke( " height ", " water level ")".
NORVELT_API std::ostream & operator<<(std::ostream & aus, const CFeldEcke & ecke);
// Heights above the highest height step and water levels outside a byte are refused: the stream
// fails and the corner stays as it was.
NORVELT_API std::istream & operator>>(std::istream & ein, CFeldEcke & ecke);

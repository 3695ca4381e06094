#pragma once

#include "foundation/CIntProzentWert.h"
#include "sound/HallvinAPI.h"

#include <cstdint>

// A volume in percent as a level in hundredths of a decibel, in coarse steps. Below 10 % is silence,
// whose level differs between the effect engine and the music players.
class HALLVIN_API CLautstaerkeTabelle
{
public:
  static constexpr std::int32_t mcStilleSound = -9600;
  static constexpr std::int32_t mcStilleMusik = -10000;

  static std::int32_t getPegel(CIntProzentWert lautstaerke, std::int32_t stille);
};

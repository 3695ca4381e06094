#pragma once

#include "gui/framework/PavrinAPI.h"

#include <cstdint>

// The constant every button shares: the colour over which a button without a picture of its own for
// the on state shows that it is on.
class PAVRIN_API KKnopf
{
public:
  static constexpr std::uint32_t mcHighlightFarbeBeiKnoepfenOhneExtraAnGrafik = 0x33FFFFFFu; // white, alpha 0x33
};

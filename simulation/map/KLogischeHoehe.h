#pragma once

#include "foundation/KKonstanten.h"
#include "simulation/NorveltAPI.h"

// The bounds of the terrain heights. Fixed: the pictures and the centre height table of a field
// are made for them.
class NORVELT_API KLogischeHoehe : public KKonstanten
{
public:
  KLogischeHoehe() = default;
  virtual ~KLogischeHoehe() = default;

  // The highest corner height, in height steps.
  static constexpr int mcMaximaleHoehe = 30;
  // The largest height difference between neighbouring corner points.
  static constexpr int mcMaximaleHoehenDifferenz = 1;
};

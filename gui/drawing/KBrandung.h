#pragma once

#include "foundation/TKonstante.h"
#include "gui/framework/PavrinAPI.h"

#include <string>

// Tuning constant of the coast surf, section "Wasser": simulation steps per surf frame. Read at
// first use; a value below 1 would divide by zero, so it keeps the default instead.
class PAVRIN_API KBrandung : public KKonstanten
{
public:
  KBrandung() = default;
  KBrandung(const KBrandung &) = default;
  KBrandung & operator=(const KBrandung &) = default;
  ~KBrandung() override = default;

  static const TKonstante<int> mcBrandungsGeschwindigkeit; // simulation steps per frame, at least 1
  static const TKonstante<int> mcOzeanGeschwindigkeit;     // the open sea's, likewise
  static const TKonstante<float> mcMaxWasserSpiegelHoehe;  // the highest water level, in scene units
};

#pragma once

#include "gui/windows/AAngestelltenMenueStatistik.h"

// The statistics page of a builder's window; all it does is its base's.
class PAVRIN_API CBauarbeiterMenueStatistik : public AAngestelltenMenueStatistik
{
public:
  CBauarbeiterMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBauarbeiterMenueStatistik() override;
};

#pragma once

#include "gui/windows/AAngestelltenMenueStatistik.h"

// The statistics page of an advisor's window; all it does is its base's.
class PAVRIN_API CBeraterMenueStatistik : public AAngestelltenMenueStatistik
{
public:
  CBeraterMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBeraterMenueStatistik() override;
};

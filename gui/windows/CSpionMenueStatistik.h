#pragma once

#include "gui/windows/AAngestelltenMenueStatistik.h"

// The statistics page of a spy's window; all it does is its base's.
class PAVRIN_API CSpionMenueStatistik : public AAngestelltenMenueStatistik
{
public:
  CSpionMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CSpionMenueStatistik() override;
};

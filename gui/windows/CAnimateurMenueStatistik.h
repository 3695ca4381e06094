#pragma once

#include "gui/windows/AAngestelltenMenueStatistik.h"

// The statistics page of an entertainer's window; all it does is its base's.
class PAVRIN_API CAnimateurMenueStatistik : public AAngestelltenMenueStatistik
{
public:
  CAnimateurMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAnimateurMenueStatistik() override;
};

#pragma once

#include "gui/windows/AAngestelltenMenueIstBeschaeftigt.h"

// The busy page of an advisor's window; all it does is its base's.
class PAVRIN_API CBeraterMenueIstBeschaeftigt : public AAngestelltenMenueIstBeschaeftigt
{
public:
  CBeraterMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBeraterMenueIstBeschaeftigt() override;
};

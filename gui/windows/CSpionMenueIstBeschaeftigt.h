#pragma once

#include "gui/windows/AAngestelltenMenueIstBeschaeftigt.h"

// The busy page of a spy's window; all it does is its base's.
class PAVRIN_API CSpionMenueIstBeschaeftigt : public AAngestelltenMenueIstBeschaeftigt
{
public:
  CSpionMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CSpionMenueIstBeschaeftigt() override;
};

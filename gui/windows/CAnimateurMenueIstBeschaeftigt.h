#pragma once

#include "gui/windows/AAngestelltenMenueIstBeschaeftigt.h"

// The busy page of an entertainer's window; all it does is its base's.
class PAVRIN_API CAnimateurMenueIstBeschaeftigt : public AAngestelltenMenueIstBeschaeftigt
{
public:
  CAnimateurMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAnimateurMenueIstBeschaeftigt() override;
};

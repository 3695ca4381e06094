#pragma once

#include "gui/windows/AAngestelltenMenueIstBeschaeftigt.h"

// The busy page of a builder's window; all it does is its base's.
class PAVRIN_API CBauarbeiterMenueIstBeschaeftigt : public AAngestelltenMenueIstBeschaeftigt
{
public:
  CBauarbeiterMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBauarbeiterMenueIstBeschaeftigt() override;
};

#pragma once

#include "gui/windows/AAngestelltenMenueEntlassen.h"

// The dismiss page of a spy's window; all it does is its base's.
class PAVRIN_API CSpionMenueEntlassen : public AAngestelltenMenueEntlassen
{
public:
  CSpionMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CSpionMenueEntlassen() override;
};

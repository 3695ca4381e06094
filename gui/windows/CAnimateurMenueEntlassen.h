#pragma once

#include "gui/windows/AAngestelltenMenueEntlassen.h"

// The dismiss page of an entertainer's window; all it does is its base's.
class PAVRIN_API CAnimateurMenueEntlassen : public AAngestelltenMenueEntlassen
{
public:
  CAnimateurMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAnimateurMenueEntlassen() override;
};

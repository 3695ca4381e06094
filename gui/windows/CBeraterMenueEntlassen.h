#pragma once

#include "gui/windows/AAngestelltenMenueEntlassen.h"

// The dismiss page of an advisor's window; all it does is its base's.
class PAVRIN_API CBeraterMenueEntlassen : public AAngestelltenMenueEntlassen
{
public:
  CBeraterMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBeraterMenueEntlassen() override;
};

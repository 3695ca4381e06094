#pragma once

#include "gui/windows/AAngestelltenMenueEntlassen.h"

// The dismiss page of a builder's window; all it does is its base's.
class PAVRIN_API CBauarbeiterMenueEntlassen : public AAngestelltenMenueEntlassen
{
public:
  CBauarbeiterMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CBauarbeiterMenueEntlassen() override;
};

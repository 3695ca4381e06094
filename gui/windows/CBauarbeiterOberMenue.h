#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one builder: his command page on the first tab, with the builder's portrait.
class PAVRIN_API CBauarbeiterOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CBauarbeiterOberMenue(CAngestellter * angestellter);
  ~CBauarbeiterOberMenue() override;
};

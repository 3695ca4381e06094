#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one advisor: his command page on the first tab, with the advisor's portrait.
class PAVRIN_API CBeraterOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CBeraterOberMenue(CAngestellter * angestellter);
  ~CBeraterOberMenue() override;
};

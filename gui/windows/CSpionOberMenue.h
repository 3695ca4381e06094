#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one spy: his command page on the first tab, with the spy's portrait.
class PAVRIN_API CSpionOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CSpionOberMenue(CAngestellter * angestellter);
  ~CSpionOberMenue() override;
};

#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one spy: his command page (or, while he works or travels, his busy
// page) on the first tab, his statistics on the second, his dismissal on the third, with the spy's portrait.
class PAVRIN_API CSpionOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CSpionOberMenue(CAngestellter * angestellter);
  ~CSpionOberMenue() override;
};

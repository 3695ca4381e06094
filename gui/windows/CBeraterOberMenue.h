#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one advisor: his command page (or, while he works or travels, his busy
// page) on the first tab, his statistics on the second, his dismissal on the third, with the advisor's portrait.
class PAVRIN_API CBeraterOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CBeraterOberMenue(CAngestellter * angestellter);
  ~CBeraterOberMenue() override;
};

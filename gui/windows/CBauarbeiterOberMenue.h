#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one builder: his command page (or, while he works or travels, his busy
// page) on the first tab, his statistics on the second, his dismissal on the third, with the builder's portrait.
class PAVRIN_API CBauarbeiterOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CBauarbeiterOberMenue(CAngestellter * angestellter);
  ~CBauarbeiterOberMenue() override;
};

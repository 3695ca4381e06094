#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one entertainer: his command page (or, while he works or travels, his busy
// page) on the first tab, his statistics on the second, his dismissal on the third, with the entertainer's portrait.
class PAVRIN_API CAnimateurOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CAnimateurOberMenue(CAngestellter * angestellter);
  ~CAnimateurOberMenue() override;
};

#pragma once

#include "gui/windows/AAngestelltenOberMenue.h"

// The window of one entertainer: his command page on the first tab, with the entertainer's portrait.
class PAVRIN_API CAnimateurOberMenue : public AAngestelltenOberMenue
{
public:
  explicit CAnimateurOberMenue(CAngestellter * angestellter);
  ~CAnimateurOberMenue() override;
};

#pragma once

#include "gui/startscreens/AKampagnenGrundMenue.h"

// The campaign's chapter browser: it opens at the first chapter that still holds a locked scenario.
class PAVRIN_API CKampagneMenue : public AKampagnenGrundMenue
{
public:
  explicit CKampagneMenue(const CViewRechteck & rechteck);
  ~CKampagneMenue() override;
};

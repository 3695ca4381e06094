#pragma once

#include "gui/startscreens/AKampagnenGrundMenue.h"

// The tutorial's chapter browser: it opens at the first chapter that still holds a locked lesson.
class PAVRIN_API CTutorialMenue : public AKampagnenGrundMenue
{
public:
  explicit CTutorialMenue(const CViewRechteck & rechteck);
  ~CTutorialMenue() override;
};

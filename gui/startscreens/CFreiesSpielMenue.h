#pragma once

#include "gui/startscreens/AKampagnenGrundMenue.h"

// The chooser of a free game: the chapter browser over the list of free games, always at its first chapter.
class PAVRIN_API CFreiesSpielMenue : public AKampagnenGrundMenue
{
public:
  explicit CFreiesSpielMenue(const CViewRechteck & rechteck);
  ~CFreiesSpielMenue() override;
};

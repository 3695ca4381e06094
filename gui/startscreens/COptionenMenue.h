#pragma once

#include "gui/startscreens/AHauptMenueScreens.h"

class CMenueBefehlEreignisAusloesen;
class COptionenAnzeiger;

// The options screen of the start phase (menu 4): the options panel on its window picture and a
// cancel button back to the main menu, which undoes nothing (volume changes are saved already). It is
// the one registered options menu while it exists, so that the panel can switch menus.
class PAVRIN_API COptionenMenue : public AHauptMenueScreens
{
public:
  explicit COptionenMenue(const CViewRechteck & rechteck);
  ~COptionenMenue() override;

  COptionenAnzeiger * getAnzeiger() const { return mpAnzeiger; }
  CMenueBefehlEreignisAusloesen * getKnopfAbbrechen() const { return mpKnopfAbbrechen; }

private:
  CMenueBefehlEreignisAusloesen * mpKnopfAbbrechen = nullptr; // child view
  COptionenAnzeiger * mpAnzeiger = nullptr;                   // inside its background decorator, a child
};

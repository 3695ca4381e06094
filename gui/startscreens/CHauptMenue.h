#pragma once

#include "gui/startscreens/AHauptMenueScreens.h"

class CMenueBefehlEreignisAusloesen;
class CTextFeld;

// The main menu: single player, multiplayer, credits, settings and end of program. Each button fires
// the menu-change event with its number when it is released.
class PAVRIN_API CHauptMenue : public AHauptMenueScreens
{
public:
  explicit CHauptMenue(const CViewRechteck & rechteck);
  ~CHauptMenue() override = default;

  CMenueBefehlEreignisAusloesen * getKnopfEinzelspieler() const { return mpKnopfEinzelspieler; }
  CMenueBefehlEreignisAusloesen * getKnopfMehrspieler() const { return mpKnopfMehrspieler; }
  CMenueBefehlEreignisAusloesen * getKnopfMitwirkende() const { return mpKnopfMitwirkende; }
  CMenueBefehlEreignisAusloesen * getKnopfEinstellungen() const { return mpKnopfEinstellungen; }
  CMenueBefehlEreignisAusloesen * getKnopfSpielBeenden() const { return mpKnopfSpielBeenden; }

private:
  CTextFeld * mpKopfZeile = nullptr; // child views, all of them
  CMenueBefehlEreignisAusloesen * mpKnopfEinzelspieler = nullptr;
  CMenueBefehlEreignisAusloesen * mpKnopfMehrspieler = nullptr;
  CMenueBefehlEreignisAusloesen * mpKnopfMitwirkende = nullptr;
  CMenueBefehlEreignisAusloesen * mpKnopfEinstellungen = nullptr;
  CMenueBefehlEreignisAusloesen * mpKnopfSpielBeenden = nullptr;
};

#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/menus/AMenueBefehl.h"

#include <string>

// A menu's command button: when its push button is released it fires the menu's event with the
// command number it was given. A menu gives all its buttons one event and one handler that switches
// on the number; the event is the menu's member and outlives its buttons.
class PAVRIN_API CMenueBefehlEreignisAusloesen : public AMenueBefehl
{
public:
  // An empty caption adds no shaded text and leaves the caption key unread.
  CMenueBefehlEreignisAusloesen(const CViewRechteck & rechteck, int taste, CEreignis1<int> & ereignis,
                                int befehlsNummer, const std::string & bildNormal, const std::string & bildGedrueckt,
                                const std::string & toolTip, std::wstring beschriftung,
                                std::string beschriftungsSchluessel);
  ~CMenueBefehlEreignisAusloesen() override;

  void loeseBefehlAus() override;
  int getBefehlsNummer() const { return mBefehlsNummer; }

private:
  CEreignis1<int> & mEreignis; // the creating menu's
  int mBefehlsNummer;
};

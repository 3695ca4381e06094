#pragma once

#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

#include <string>

// What the staff commands that choose one of the game view's land tools (land, ground, trees) share:
// each takes its button from its mode's entry in the view's land-tool list, the picture, the tooltip
// "AnBef_" and the entry's name (in the deep sea its own words, getNameInDerWelt) with the price of
// one field, so that the list is the one place that describes a land tool.
class PAVRIN_API CAngestelltenBefehlLandWerkzeug : public AAngestelltenBefehlWerkzeug
{
public:
  ~CAngestelltenBefehlLandWerkzeug() override;

  // The list's entry of that mode, or null.
  static const CSpielAnsicht::SLandWerkzeug * findeWerkzeug(TSpielansichtsModus modus);
  // The entry's name for its tooltip key in the game's setting: in the deep sea the name with
  // "_Tiefsee" where the dictionary has that key, else the name itself.
  static std::string getNameInDerWelt(const CSpielAnsicht::SLandWerkzeug & werkzeug);

protected:
  // The factory makes a land command only for a mode it finds in the list; another is logged.
  CAngestelltenBefehlLandWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe, TSpielansichtsModus modus);

private:
  CAngestelltenBefehlLandWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck, int taste,
                                  CRadioGruppe * gruppe, const CSpielAnsicht::SLandWerkzeug & werkzeug);
};

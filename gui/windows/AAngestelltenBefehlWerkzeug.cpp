/*
 * Builds the radio switch of a tool command once, in the constructor, and on execution only hands
 * the stored mode to the game state, if there is one.
 */
#include "gui/windows/AAngestelltenBefehlWerkzeug.h"

#include "foundation/CHelfer.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/gamestate/CSpielZustand.h"

AAngestelltenBefehlWerkzeug::AAngestelltenBefehlWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck,
                                                         int taste, CRadioGruppe * gruppe, const std::string & name,
                                                         const std::string & bild, std::optional<int> preis,
                                                         TSpielansichtsModus modus)
  : AAngestelltenBefehlMitRadioSchalter(angestellter, gruppe), mModus(modus)
{
  erstelleRadioSchalter(rechteck, taste, bild, anBildName(bild));
  getRadioSchalter()->setToolTip("AnBef_" + name);
  // Tests whether a price was given, not its value, so a price of 0 still fills the parameter.
  if (preis)
    getRadioSchalter()->setToolTipParameter1(Int2Geld(*preis));
}

void AAngestelltenBefehlWerkzeug::fuehreBefehlAus()
{
  if (existiertSpielZustand())
    getSpielZustand().setSpielAnsichtsModus(mModus, nullptr);
}

std::string AAngestelltenBefehlWerkzeug::anBildName(const std::string & bild)
{
  const std::string endung = ".png";
  // The length check comes first because the unsigned subtraction would wrap for names shorter
  // than four characters. The match is case-sensitive: "x.PNG" becomes "x.PNG_an".
  if (bild.size() >= endung.size() && bild.compare(bild.size() - endung.size(), endung.size(), endung) == 0)
    return bild.substr(0, bild.size() - endung.size()) + "_an" + endung;
  return bild + "_an";
}

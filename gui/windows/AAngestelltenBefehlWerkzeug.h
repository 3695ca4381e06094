#pragma once

#include "gui/framework/controls/AAngestelltenBefehlMitRadioSchalter.h"
#include "gui/gamestate/TSpielansichtsModus.h"

#include <optional>
#include <string>

// What the staff commands that select a tool share: a radio switch with the command's picture, the
// tooltip "AnBef_" plus the command's name with the price of the action as parameter 1 (left empty
// for commands without a price), and on pressing the game view's tool mode without a building type.
// The command itself sends nothing and checks no money: the game view turns the player's clicks into
// simulation commands, which the simulation checks when it executes them.
class PAVRIN_API AAngestelltenBefehlWerkzeug : public AAngestelltenBefehlMitRadioSchalter
{
public:
  // The switched-on picture is the normal one with "_an" before ".png".
  AAngestelltenBefehlWerkzeug(CAngestellter * angestellter, CViewRechteck & rechteck, int taste, CRadioGruppe * gruppe,
                              const std::string & name, const std::string & bild, std::optional<int> preis,
                              TSpielansichtsModus modus);
  ~AAngestelltenBefehlWerkzeug() override = default;

  void fuehreBefehlAus() override;

  TSpielansichtsModus getModus() const { return mModus; }
  // "knopf.png" becomes "knopf_an.png"; a name without ".png" gets "_an" appended.
  static std::string anBildName(const std::string & bild);

private:
  TSpielansichtsModus mModus;
};

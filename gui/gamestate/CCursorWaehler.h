#pragma once

#include "gui/gamestate/ASpielMenueModusHorcher.h"

#include <memory>

// The cursor chooser: the last drawer of the game view, holding the tool cursor of the current tool
// mode. Every change of the menu mode replaces it by a fresh one for the new mode (or by none), so a
// cursor's field memory always starts anew.
class PAVRIN_API CCursorWaehler : public ASpielMenueModusHorcher
{
public:
  explicit CCursorWaehler(CSpielMenueModus::TEreignisAenderung & ereignis);
  ~CCursorWaehler() override = default;

  // The tool cursor of a mode (in the deep sea also the road tools' preview); null for the modes
  // without one.
  static std::unique_ptr<IGrafikKnotenZeichner> erzeugeCursor(const CSpielMenueModus & modus);

protected:
  void erstelleObjekteFuerModus(const CSpielMenueModus * alt, const CSpielMenueModus * neu) override;
};

#pragma once

#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/ASpielMenueModusHorcher.h"

// The mode overlay chooser: the drawer of the game view (right after the conflict overlay) that
// holds the overlays a menu mode asks for. Of these it makes the field darkening for the modes that
// ask for it, given the game state's current building type.
class PAVRIN_API CSpielMenueModusHorcher : public ASpielMenueModusHorcher, public ASpielZustandKlient
{
public:
  explicit CSpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis);
  ~CSpielMenueModusHorcher() override = default;

protected:
  void erstelleObjekteFuerModus(const CSpielMenueModus * alt, const CSpielMenueModus * neu) override;
};

#pragma once

#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/ASpielMenueModusHorcher.h"

// The mode overlay chooser: the drawer of the game view (right after the conflict overlay) that
// holds the overlays a menu mode asks for: the field darkening for the modes that ask for it, given
// the game state's current building type; the road-building preview of the road tools (outside the
// deep sea); the field grid for the modes that show it.
class PAVRIN_API CSpielMenueModusHorcher : public ASpielMenueModusHorcher, public ASpielZustandKlient
{
public:
  explicit CSpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis);
  ~CSpielMenueModusHorcher() override = default;

  // The road kind a road tool builds; 0 for the other modes.
  static unsigned int getStrassenArtFuerModus(TSpielansichtsModus modus);

protected:
  void erstelleObjekteFuerModus(const CSpielMenueModus * alt, const CSpielMenueModus * neu) override;
};

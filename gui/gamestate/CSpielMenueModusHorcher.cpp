/*
 * Turns the new menu mode into overlay drawers, which it passes to its base class in the order
 * darkening, road preview, grid. Darkening and grid follow the mode object's own answers, the
 * preview follows the road kind of the tool.
 */
#include "gui/gamestate/CSpielMenueModusHorcher.h"

#include "gui/drawing/CAbdunkelungsZeichner.h"
#include "gui/drawing/CRasterZeichner.h"
#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/paths/KStrassen.h"

CSpielMenueModusHorcher::CSpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis)
  : ASpielMenueModusHorcher(ereignis)
{
}

void CSpielMenueModusHorcher::erstelleObjekteFuerModus(const CSpielMenueModus *, const CSpielMenueModus * neu)
{
  if (neu->sollAbgedunkeltWerden())
  {
    // The type comes from the game state, not from the event's argument; the null type is passed
    // on as a null pointer.
    const CGebaeudeTyp & typ = getSpielZustand().getAktuellerGebaeudeTyp();
    fuegeHinzu(std::make_unique<CAbdunkelungsZeichner>(typ.istNullGebaeudeTyp() ? nullptr : &typ));
  }
  // The deep sea shows planned roads as billboards, made by the cursor chooser.
  const IUrlaubsWelt * welt =
    ASimulationsParameterKlient::existiertSimulationsParameter() ? ASimulationsParameterKlient::getUrlaubsWelt() : nullptr;
  // Without simulation parameters or a world this is false, so the road preview is still made.
  const bool tiefsee = welt != nullptr && welt->getTyp() == UW_TiefseeWelt;
  if (const unsigned int art = getStrassenArtFuerModus(neu->getSpielAnsichtsModus()); art != 0 && !tiefsee)
    fuegeHinzu(std::make_unique<CStrassenBauVorschau>(art));
  if (neu->sollRasterGezeigtWerden())
    fuegeHinzu(std::make_unique<CRasterZeichner>());
}

unsigned int CSpielMenueModusHorcher::getStrassenArtFuerModus(TSpielansichtsModus modus)
{
  // 0 doubles as the mark for "no road tool", so a road kind handled here must not be 0.
  switch (modus)
  {
    case SAM_StrasseBauen:
      return KStrassen::mcSA_SpielerStrasse;
    case SAM_FusswegBauen:
      return KStrassen::mcSA_Fussweg;
    case SAM_KartenStrasseBauen:
      return KStrassen::mcSA_KartenStrasse;
    default:
      return 0;
  }
}

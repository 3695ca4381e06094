#include "gui/gamestate/CSpielMenueModusHorcher.h"

#include "gui/drawing/CAbdunkelungsZeichner.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/buildings/CGebaeudeTyp.h"

CSpielMenueModusHorcher::CSpielMenueModusHorcher(CSpielMenueModus::TEreignisAenderung & ereignis)
  : ASpielMenueModusHorcher(ereignis)
{
}

void CSpielMenueModusHorcher::erstelleObjekteFuerModus(const CSpielMenueModus *, const CSpielMenueModus * neu)
{
  if (neu->sollAbgedunkeltWerden())
  {
    const CGebaeudeTyp & typ = getSpielZustand().getAktuellerGebaeudeTyp();
    fuegeHinzu(std::make_unique<CAbdunkelungsZeichner>(typ.istNullGebaeudeTyp() ? nullptr : &typ));
  }
}

/*
 * Both setters store first and fire afterwards, so a listener that reads the cursor from inside
 * the event already sees the new state.
 */
#include "gui/gamestate/CSpielAnsichtsCursor.h"

#include "simulation/map/CBauFlaeche.h"

CSpielAnsichtsCursor::CSpielAnsichtsCursor() = default;

CSpielAnsichtsCursor::~CSpielAnsichtsCursor() = default;

void CSpielAnsichtsCursor::setzeBauFlaeche(const CBauFlaeche & flaeche)
{
  mpBauFlaeche = std::make_unique<CBauFlaeche>(flaeche);
  mAenderung.feuern(this);
}

void CSpielAnsichtsCursor::setzeAktiv(bool aktiv)
{
  if (aktiv == mAktiv)
    return;
  mAktiv = aktiv;
  mAenderung.feuern(this);
}

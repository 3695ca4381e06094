/*
 * Flips a switch on each fresh click or key press. Both input paths meet in schalteUm, which adds
 * sound and event to the plain state change; setSchaltZustand alone does neither. Letting go has
 * no effect, so losing the input keeps the state.
 */
#include "gui/framework/controls/CSchalter.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"

#include <utility>

CSchalter::CSchalter(CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste, bool maske)
  : CGrundKnopf(rechteck, std::move(normalBild), std::move(anBild), taste, maske)
{
}

CSchalter::~CSchalter() = default;

void CSchalter::setSchaltZustand(bool an)
{
  if (an != getSchaltZustand())
    CGrundKnopf::setSchaltZustand(an);
}

void CSchalter::eingabeIstWeg() { setSollGezeigtWerden(true); }

void CSchalter::schalteUm()
{
  // Must come first: the sound and the published value are both read from the new state.
  setSchaltZustand(!getSchaltZustand());
  if (getSchaltZustand())
    drueckenSound();
  else
    loslassenSound();
  mEreignisAenderungSchaltZustand.feuern(getSchaltZustand());
}

void CSchalter::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (istAusgegraut() || maus->getViewDieEingabeHat() != static_cast<IView *>(this))
    return;
  if (maus->wurdeLinkeMausTasteGedrueckt())
    schalteUm();
}

void CSchalter::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (!istAusgegraut() && tastatur->wurdeTasteGeradeGedrueckt(wodurchAngesprochen(), true))
    schalteUm();
}

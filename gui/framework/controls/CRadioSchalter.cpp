/*
 * Switches a radio button on by click or key and keeps its group exclusive. Both input paths end
 * in waehle, which adds the sound, while the state change, the exclusion and the event sit in
 * setSchaltZustand, so switching from the program behaves the same but makes no press sound. User
 * input can only switch on; off comes from another member or from the program.
 */
#include "gui/framework/controls/CRadioSchalter.h"

#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/input/CTastaturZustand.h"

#include <utility>

CRadioSchalter::CRadioSchalter(CRadioGruppe * gruppe, const CViewRechteck & rechteck, std::string normalBild,
                               std::string anBild, int taste, bool maske)
  : CGrundKnopf(rechteck, std::move(normalBild), std::move(anBild), taste, maske), mpRadioGruppe(gruppe)
{
  CGrundKnopf::setDrueckenSoundName("RadioButtonDruecken");
}

CRadioSchalter::CRadioSchalter(CRadioGruppe * gruppe, const CViewRechteck & rechteck, IGrafikObjekt * normalBild,
                               IGrafikObjekt * anBild, int taste)
  : CGrundKnopf(rechteck, normalBild, anBild, taste), mpRadioGruppe(gruppe)
{
  CGrundKnopf::setDrueckenSoundName("RadioButtonDruecken");
}

CRadioSchalter::~CRadioSchalter() = default;

void CRadioSchalter::setSchaltZustand(bool an)
{
  // Also makes it harmless when the group names this very switch as its active member: it is still
  // off, so switching it off ends here.
  if (an == getSchaltZustand())
    return;
  if (an && mpRadioGruppe != nullptr)
  {
    // An empty group has no active member to switch off.
    if (CRadioSchalter * aktiv = mpRadioGruppe->getAktiviertenSchalter())
      aktiv->setSchaltZustand(false);
  }
  CGrundKnopf::setSchaltZustand(an);
  mEreignisAenderungSchaltZustand.feuern(an);
}

void CRadioSchalter::eingabeIstWeg() { setSollGezeigtWerden(true); }

void CRadioSchalter::waehle()
{
  // Tested before the change, so choosing the active switch again stays silent.
  if (!getSchaltZustand())
    drueckenSound();
  setSchaltZustand(true);
}

void CRadioSchalter::verarbeiteMausEingabe(CMausZustand * maus)
{
  if (istAusgegraut() || maus->getViewDieEingabeHat() != static_cast<IView *>(this))
    return;
  if (maus->wurdeLinkeMausTasteGedrueckt())
    waehle();
}

void CRadioSchalter::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (!istAusgegraut() && tastatur->wurdeTasteGeradeGedrueckt(wodurchAngesprochen(), true))
    waehle();
}

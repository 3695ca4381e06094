/*
 * Reacts to four events and keeps the staff windows in step with the game state. The open-menu
 * event alone makes and removes windows, through the factory. A change of employer or the end of
 * the selected member only closes the open menu, and the window then goes by way of that same
 * handler. The tool mode event moves the existing windows aside or back and neither opens nor
 * closes one.
 */
#include "gui/windows/CAngestelltenMenueVerwaltung.h"

#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/COberMenueEintrag.h"
#include "simulation/staff/CAngestellter.h"

CAngestelltenMenueVerwaltung::CAngestelltenMenueVerwaltung(IView & eltern)
  : mpOberMenueFabrik(std::make_unique<CAngestelltenOberMenueFabrik>(eltern))
{
  // The events are given the raw pointers of the handler objects held in the members. A handler
  // must therefore stay alive until it is signed off again, which the destructor does before each
  // reset.
  mpMenueVerbindung = std::make_unique<CEreignisBehandler2<CAngestelltenMenueVerwaltung, TMenue, TMenue>>(
    this, &CAngestelltenMenueVerwaltung::wennAenderungOffenesMenue);
  getSpielZustand().anmeldenAnEreignisAenderungOffenesMenue(mpMenueVerbindung.get());
  mpArbeitgeberVerbindung =
    std::make_unique<CEreignisBehandler2<CAngestelltenMenueVerwaltung, CAngestellter *, ISpieler *>>(
      this, &CAngestelltenMenueVerwaltung::wennArbeitgeberDesAngestelltenWechselt);
  CAngestellter::anmeldenAnArbeitgeberWechselt(mpArbeitgeberVerbindung.get());
  mpZerstoerungsVerbindung = std::make_unique<CEreignisBehandler1<CAngestelltenMenueVerwaltung, CAngestellter *>>(
    this, &CAngestelltenMenueVerwaltung::wennAngestellterZerstoertSich);
  CAngestellter::anmeldenAnAngestellterZerstoertSich(mpZerstoerungsVerbindung.get());
  mpModusVerbindung = std::make_unique<CEreignisBehandler1<CAngestelltenMenueVerwaltung, int>>(
    this, &CAngestelltenMenueVerwaltung::wennAenderungSpielModus);
  getSpielZustand().anmeldenAnEreignisAenderungSpielModus(mpModusVerbindung.get());
}

CAngestelltenMenueVerwaltung::~CAngestelltenMenueVerwaltung()
{
  // The game state may already be gone, and then there is nothing to sign off from. Otherwise the
  // order matters: the menu is closed while the open-menu handler is still registered, so that the
  // handler can take down a staff window.
  if (existiertSpielZustand())
  {
    getSpielZustand().abmeldenVonEreignisAenderungSpielModus(mpModusVerbindung.get());
    getSpielZustand().schliesseOffenesMenue();
    getSpielZustand().abmeldenVonEreignisAenderungOffenesMenue(mpMenueVerbindung.get());
  }
  mpModusVerbindung.reset();
  CAngestellter::abmeldenVonAngestellterZerstoertSich(mpZerstoerungsVerbindung.get());
  mpZerstoerungsVerbindung.reset();
  CAngestellter::abmeldenVonArbeitgeberWechselt(mpArbeitgeberVerbindung.get());
  mpArbeitgeberVerbindung.reset();
  mpMenueVerbindung.reset();
  // The factory goes last because closing the menu above still calls it.
  mpOberMenueFabrik.reset();
}

bool CAngestelltenMenueVerwaltung::istAngestelltenMenue(TMenue menue)
{
  // Relies on the four staff menus having consecutive values from MENUE_Bauarbeiter on: offsets 0
  // to 3 count as staff menus, offset 4 does not.
  return menue >= MENUE_Bauarbeiter && menue < MENUE_Bauarbeiter + 4;
}

void CAngestelltenMenueVerwaltung::wennAenderungOffenesMenue(TMenue alt, TMenue neu)
{
  // The game state fires a closing before it clears the selection and an opening after it selected
  // the new member, so the selection names the right member both times.
  CAngestellter * angestellter = getSpielZustand().getSelektierterAngestellter();
  // Closing comes before opening. If both values are staff menus, the old window is gone before
  // the new one is built.
  if (istAngestelltenMenue(alt))
    mpOberMenueFabrik->recycleOberMenue(angestellter);
  if (istAngestelltenMenue(neu))
    mpOberMenueFabrik->produziereOberMenue(angestellter);
}

void CAngestelltenMenueVerwaltung::wennArbeitgeberDesAngestelltenWechselt(CAngestellter * angestellter, ISpieler *)
{
  // Without the null check a null member would match an empty selection and close some unrelated
  // menu.
  if (angestellter != nullptr && angestellter == getSpielZustand().getSelektierterAngestellter())
    getSpielZustand().schliesseOffenesMenue();
}

void CAngestelltenMenueVerwaltung::wennAngestellterZerstoertSich(CAngestellter * angestellter)
{
  if (angestellter != nullptr && angestellter == getSpielZustand().getSelektierterAngestellter())
    getSpielZustand().schliesseOffenesMenue();
}

void CAngestelltenMenueVerwaltung::wennAenderungSpielModus(int modus)
{
  // The window steps aside while its tool works on the map: a building is placed, a road or footpath
  // drawn, or a lock set on the end of a tube just laid, wherever the window stood.
  const bool werkzeugAufDerKarte = modus == SAM_GebaeudeBauen || modus == SAM_StrasseBauen ||
                                   modus == SAM_FusswegBauen || modus == SAM_KartenStrasseBauen ||
                                   modus == SAM_SchleuseBauen;
  for (const auto & eintrag : mpOberMenueFabrik->getEintraege())
  {
    // Every record gets the flag on every mode change, so any mode outside the list brings the
    // windows back with false.
    if (eintrag->mpOberMenue != nullptr)
      eintrag->mpOberMenue->setBeiseite(werkzeugAufDerKarte);
    if (eintrag->mpDekorierer != nullptr)
      eintrag->mpDekorierer->setHintergrundVerborgen(werkzeugAufDerKarte);
  }
}

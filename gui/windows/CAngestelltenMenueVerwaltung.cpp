#include "gui/windows/CAngestelltenMenueVerwaltung.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/IView.h"
#include "gui/framework/views/KTasten.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/COberMenueEintrag.h"
#include "simulation/staff/CAngestellter.h"

CAngestelltenMenueVerwaltung::CAngestelltenMenueVerwaltung(IView & eltern)
  : mpOberMenueFabrik(std::make_unique<CAngestelltenOberMenueFabrik>(eltern)), mEltern(eltern)
{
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
  if (existiertSpielZustand())
  {
    getSpielZustand().abmeldenVonEreignisAenderungSpielModus(mpModusVerbindung.get());
    getSpielZustand().schliesseOffenesMenue();
    getSpielZustand().abmeldenVonEreignisAenderungOffenesMenue(mpMenueVerbindung.get());
  }
  mpModusVerbindung.reset();
  // The parent still stands (the office goes before the game view): the cross goes with its handler.
  if (mpKreuz != nullptr)
  {
    mpKreuz->getEreignisAenderungSchaltZustand().abmelden(mpKreuzVerbindung.get());
    mEltern.entferne(mpKreuz);
    mpKreuz = nullptr;
  }
  CAngestellter::abmeldenVonAngestellterZerstoertSich(mpZerstoerungsVerbindung.get());
  mpZerstoerungsVerbindung.reset();
  CAngestellter::abmeldenVonArbeitgeberWechselt(mpArbeitgeberVerbindung.get());
  mpArbeitgeberVerbindung.reset();
  mpMenueVerbindung.reset();
  mpOberMenueFabrik.reset();
}

bool CAngestelltenMenueVerwaltung::istAngestelltenMenue(TMenue menue)
{
  return menue >= MENUE_Bauarbeiter && menue < MENUE_Bauarbeiter + 4;
}

void CAngestelltenMenueVerwaltung::wennAenderungOffenesMenue(TMenue alt, TMenue neu)
{
  // The game state fires a closing before it clears the selection and an opening after it selected
  // the new member, so the selection names the right member both times.
  CAngestellter * angestellter = getSpielZustand().getSelektierterAngestellter();
  if (istAngestelltenMenue(alt))
    mpOberMenueFabrik->recycleOberMenue(angestellter);
  if (istAngestelltenMenue(neu))
    mpOberMenueFabrik->produziereOberMenue(angestellter);
  else
    zeigeKreuz(false, nullptr);
}

void CAngestelltenMenueVerwaltung::wennArbeitgeberDesAngestelltenWechselt(CAngestellter * angestellter, ISpieler *)
{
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
  IView * fenster = nullptr;
  for (const auto & eintrag : mpOberMenueFabrik->getEintraege())
    if (eintrag->mpOberMenue != nullptr)
    {
      eintrag->mpOberMenue->setSichtbar(!werkzeugAufDerKarte); // its background follows it
      fenster = eintrag->mpDekorierer;
    }
  zeigeKreuz(werkzeugAufDerKarte && fenster != nullptr, fenster);
}

void CAngestelltenMenueVerwaltung::zeigeKreuz(bool zeigen, IView * fenster)
{
  if (!zeigen)
  {
    if (mpKreuz != nullptr)
      mpKreuz->setSichtbar(false);
    return;
  }
  // The window's own cross: the layout key "MenueSchliessen" in the window's rectangle.
  const CRechteck imFenster =
    ProzentToPixel(CRechteckeVerzeichnis().getRechteck("MenueSchliessen"), fenster->getBreite(), fenster->getHoehe());
  const CRechteck platz(fenster->getPositionX() + imFenster.getPositionX(), fenster->getPositionY() + imFenster.getPositionY(),
                        imFenster.getBreite(), imFenster.getHoehe());
  if (mpKreuz != nullptr && (mpKreuz->getPositionX() != platz.getPositionX() || mpKreuz->getPositionY() != platz.getPositionY()))
  {
    mpKreuz->getEreignisAenderungSchaltZustand().abmelden(mpKreuzVerbindung.get());
    mEltern.entferne(mpKreuz);
    mpKreuz = nullptr;
  }
  if (mpKreuz == nullptr)
  {
    mpKreuz = new CKnopf(CViewRechteck(platz), "grafik/steuerelemente/kreuz.png", "grafik/steuerelemente/kreuz.png",
                         KTasten::mcTC_NichtBelegt, true, false);
    mpKreuz->setToolTip("MenueSchliessen");
    if (mpKreuzVerbindung == nullptr)
      mpKreuzVerbindung = std::make_unique<CEreignisBehandler1<CAngestelltenMenueVerwaltung, bool>>(
        this, &CAngestelltenMenueVerwaltung::wennKreuz);
    mpKreuz->getEreignisAenderungSchaltZustand().anmelden(mpKreuzVerbindung.get());
    mEltern.fuegeZu(mpKreuz);
  }
  mpKreuz->setSichtbar(true);
}

void CAngestelltenMenueVerwaltung::wennKreuz(bool an)
{
  // As the window's own cross: on release, and only after a press on it.
  if (!an)
    getSpielZustand().schliesseOffenesMenue();
}

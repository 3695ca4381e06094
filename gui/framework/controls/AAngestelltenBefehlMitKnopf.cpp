/*
 * Ties a staff command to a push button: creating the button subscribes to its switch event and
 * adds it to the parent view, a release runs the command, and the destructor undoes both steps.
 */
#include "gui/framework/controls/AAngestelltenBefehlMitKnopf.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/views/IView.h"

AAngestelltenBefehlMitKnopf::AAngestelltenBefehlMitKnopf(CAngestellter * angestellter, IView * mutterView)
  : AAngestelltenBefehl(angestellter), mpMutterView(mutterView)
{
}

AAngestelltenBefehlMitKnopf::~AAngestelltenBefehlMitKnopf()
{
  if (mpKnopf == nullptr)
    return;
  // The event is reached through the button, so deregistering has to come before the view removes
  // it.
  if (mpVerbindung)
    mpKnopf->getEreignisAenderungSchaltZustand().abmelden(mpVerbindung.get());
  mpVerbindung.reset();
  if (mpMutterView != nullptr)
    mpMutterView->entferne(mpKnopf);
}

void AAngestelltenBefehlMitKnopf::erstelleKnopf(CViewRechteck & rechteck, int taste, const std::string & normalBild,
                                                const std::string & anBild)
{
  mpKnopf = new CKnopf(rechteck, normalBild, anBild, taste, true, false);
  mpVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenBefehlMitKnopf, bool>>(
    this, &AAngestelltenBefehlMitKnopf::wennSchaltZustandGeaendert);
  mpKnopf->getEreignisAenderungSchaltZustand().anmelden(mpVerbindung.get());
  // The caption takes the bottom tenth: a button of 200 by 100 pixels gets a strip 200 wide and 10
  // high, starting at 90.
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), rechteck.getBreite(), rechteck.getHoehe());
  mpKnopf->fuegeTexteFeldZu(unterschrift, L"");
  if (mpMutterView != nullptr)
    mpMutterView->fuegeZu(mpKnopf);
}

void AAngestelltenBefehlMitKnopf::wennSchaltZustandGeaendert(bool an)
{
  if (!an)
    fuehreBefehlAus();
}

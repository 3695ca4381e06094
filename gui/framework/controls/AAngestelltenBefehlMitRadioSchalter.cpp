/*
 * Ties a staff command to a radio switch. Both creation forms build the switch and pass it to one
 * setup, which subscribes to the switch event and adds the switch to the group. Going on runs the
 * command; going off does nothing.
 */
#include "gui/framework/controls/AAngestelltenBefehlMitRadioSchalter.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"

AAngestelltenBefehlMitRadioSchalter::AAngestelltenBefehlMitRadioSchalter(CAngestellter * angestellter,
                                                                         CRadioGruppe * gruppe)
  : AAngestelltenBefehl(angestellter), mpRadioGruppe(gruppe)
{
}

AAngestelltenBefehlMitRadioSchalter::~AAngestelltenBefehlMitRadioSchalter()
{
  if (mpRadioSchalter == nullptr)
    return;
  // Ended first, so that a state change while the switch leaves the group cannot call
  // fuehreBefehlAus, which has no derived implementation left to run at this point.
  if (mpVerbindung)
    mpRadioSchalter->getEreignisAenderungSchaltZustand().abmelden(mpVerbindung.get());
  mpVerbindung.reset();
  if (mpRadioGruppe != nullptr)
    mpRadioGruppe->entferneRadioSchalter(mpRadioSchalter);
}

void AAngestelltenBefehlMitRadioSchalter::erstelleRadioSchalter(CViewRechteck & rechteck, int taste,
                                                                const std::string & normalBild,
                                                                const std::string & anBild)
{
  richteEin(new CRadioSchalter(mpRadioGruppe, rechteck, normalBild, anBild, taste, false), rechteck);
}

void AAngestelltenBefehlMitRadioSchalter::erstelleRadioSchalter(CViewRechteck & rechteck, int taste,
                                                                IGrafikObjekt * normalBild, IGrafikObjekt * anBild)
{
  richteEin(new CRadioSchalter(mpRadioGruppe, rechteck, normalBild, anBild, taste), rechteck);
}

void AAngestelltenBefehlMitRadioSchalter::richteEin(CRadioSchalter * schalter, CViewRechteck & rechteck)
{
  // Set before the switch joins the group, where the command may already run and ask
  // getRadioSchalter.
  mpRadioSchalter = schalter;
  mpVerbindung = std::make_unique<CEreignisBehandler1<AAngestelltenBefehlMitRadioSchalter, bool>>(
    this, &AAngestelltenBefehlMitRadioSchalter::wennSchaltZustandGeaendert);
  schalter->getEreignisAenderungSchaltZustand().anmelden(mpVerbindung.get());
  CRechteck unterschrift =
    ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), rechteck.getBreite(), rechteck.getHoehe());
  schalter->fuegeTexteFeldZu(unterschrift, L"");
  // Joining comes last: the first switch of a group goes on here, and its command runs only
  // because the subscription already exists.
  if (mpRadioGruppe != nullptr)
    mpRadioGruppe->fuegeRadioSchalterZu(schalter);
}

void AAngestelltenBefehlMitRadioSchalter::wennSchaltZustandGeaendert(bool an)
{
  if (an)
    fuehreBefehlAus();
}

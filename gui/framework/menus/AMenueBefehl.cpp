/*
 * Turns the release of one button into one call of the derived class's command, with a handler
 * that stays registered from erstelleKnopf until the destructor.
 */
#include "gui/framework/menus/AMenueBefehl.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"

AMenueBefehl::AMenueBefehl(const CViewRechteck & rechteck) : CTView(rechteck) {}

AMenueBefehl::~AMenueBefehl()
{
  if (mpKnopf != nullptr)
  {
    // Taken off while the button still exists; once the button is removed, its event can no longer
    // be reached.
    if (mpSchaltZustandBehandler)
      mpKnopf->getEreignisAenderungSchaltZustand().abmelden(mpSchaltZustandBehandler.get());
    entferne(mpKnopf);
    mpKnopf = nullptr;
  }
  mpSchaltZustandBehandler.reset();
}

void AMenueBefehl::erstelleKnopf(int tastenCode, const std::string & bildNormal, const std::string & bildGedrueckt)
{
  const CIntvector2D groesse = getGroesse();
  mpKnopf = new CKnopf(CViewRechteck(CRechteck(0, 0, groesse.getX(), groesse.getY())), bildNormal, bildGedrueckt,
                       tastenCode, true, false);
  mpSchaltZustandBehandler =
    std::make_unique<CEreignisBehandler1<AMenueBefehl, bool>>(this, &AMenueBefehl::wennSchaltZustandGeaendert);
  mpKnopf->getEreignisAenderungSchaltZustand().anmelden(mpSchaltZustandBehandler.get());
  // In percent of this view: at 200 by 50 pixels the caption is 5 pixels high and starts at y 45.
  CRechteck unterschrift = ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), getBreite(), getHoehe());
  mpKnopf->fuegeTexteFeldZu(unterschrift, L"");
  fuegeZu(mpKnopf);
}

void AMenueBefehl::wennSchaltZustandGeaendert(bool neuerZustand)
{
  // The press arrives as true and is ignored.
  if (!neuerZustand)
    loeseBefehlAus();
}

/*
 * Routes a screen's menu-change event to the start-screen controller. The constructor registers a
 * handler on the screen's own event, and a number fired there goes through wechsleMenue, the same
 * path geheZurueck takes. With no controller recorded, the request is logged and dropped.
 */
#include "gui/startscreens/AHauptMenueScreens.h"

#include "foundation/CLog.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"

AHauptMenueScreens::AHauptMenueScreens(const CViewRechteck & rechteck)
  : AUnterMenue(rechteck),
    mpBehandlerMenueWechsel(std::make_unique<CEreignisBehandler1<AHauptMenueScreens, int>>(
      this, &AHauptMenueScreens::wennMenueGewechseltWird))
{
  mEreignisMenueWechsel.anmelden(mpBehandlerMenueWechsel.get());
}

// The handler member is destroyed before the event, so it is unregistered while both still exist.
AHauptMenueScreens::~AHauptMenueScreens() { mEreignisMenueWechsel.abmelden(mpBehandlerMenueWechsel.get()); }

void AHauptMenueScreens::wechsleMenue(int nummer)
{
  CHauptMenueHinterGurndUndSteuerung * steuerung = getHauptMenueHinterGurndUndSteuerung();
  if (steuerung == nullptr)
  {
    CLog::warnung("Startbildschirme: Menuewechsel ohne Steuerung verworfen");
    return;
  }
  steuerung->aendereMenue(nummer);
}

void AHauptMenueScreens::wennMenueGewechseltWird(int nummer) { wechsleMenue(nummer); }

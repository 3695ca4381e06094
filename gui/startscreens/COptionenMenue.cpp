/*
 * Builds the options screen as a cancel button plus a panel wrapped in a window picture, and keeps
 * this screen registered as the options menu from its first line of construction to its
 * destruction. The panel is a client of the same registration, so the entry is already set when
 * the panel is constructed.
 */
#include "gui/startscreens/COptionenMenue.h"

#include "foundation/CDateiName.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/AOptionenMenueKlient.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/COptionenAnzeiger.h"

COptionenMenue::COptionenMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  AOptionenMenueKlient::setOptionenMenue(this);
  // Escape goes back as every start screen does, through the screen rather than the button's key.
  erstelleBefehlEreignisAusloesen(&mpKnopfAbbrechen, "HM_EinzelSpielerKnopfZurueck", mcTC_NichtBelegt,
                                  "%Startmenue%Einzelspieler/knopf_Zurueck.png",
                                  "%Startmenue%Einzelspieler/knopf_Zurueck_an.png", mEreignisMenueWechsel,
                                  "HM_EinzelSpielerKnopfZurueck", CHauptMenueHinterGurndUndSteuerung::mcHauptMenue,
                                  CUText("Abbrechen").getText(), "HM_EinzelSpielerKnopfZurueckText");
  setZurueckMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  mpAnzeiger = new COptionenAnzeiger(CViewRechteck(getRechteck("HM_Optionen"), getGroesse()));
  IGrafikObjekt & bild = getPavrinManager().getGrafikEngine()->produziereGrafikObjektAusDatei(
    CDateiName("%Startmenue%allgemein/fenster_einfach.png"), 0, true, nullptr);
  // The tree receives the decorator that wraps the panel, not the panel itself; mpAnzeiger only
  // keeps a direct way to it.
  fuegeZu(getGUIFabrik()->dekoriereHintergrund(bild, mpAnzeiger));
}

COptionenMenue::~COptionenMenue()
{
  // The entry is cleared only if it still names this screen, so the registration of another
  // options screen that took over in the meantime survives this destructor.
  if (AOptionenMenueKlient::getOptionenMenue() == this)
    AOptionenMenueKlient::setOptionenMenue(nullptr);
}

/*
 * Puts the start view together from the picture, the button menu and the control panel, each made
 * for this view's size, and turns Escape into the request to end the program.
 */
#include "app/CStartHauptView.h"

#include "app/CStartKnopfMenue.h"
#include "app/CStartSteuerelemente.h"
#include "app/CStartbild.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/CPavrinManager.h"

CStartHauptView::CStartHauptView(const std::wstring & titel)
{
  fuegeZu(CStartbild::erstelle(*getGUIFabrik(), getGroesse(), titel));
  fuegeZu(new CStartKnopfMenue(getGroesse()));
  fuegeZu(new CStartSteuerelemente(getGroesse()));
}

void CStartHauptView::verarbeiteTastaturEingabe(CTastaturZustand * tastatur)
{
  if (tastatur->wurdeTasteGeradeGedrueckt(mcTC_ESC, true))
    CPavrinManager::setSpielZuende(true);
}

#include "app/CAnwendungStartBildschirm.h"

#include "app/CStartBildSchirmHauptView.h"
#include "app/CStartbild.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "platform/windows/Zeitgeber.h"

CAnwendungStartBildschirm::CAnwendungStartBildschirm()
{
  mpHauptView = new CStartBildSchirmHauptView;
  mLetzterFrame = GetTickCount();
  erstelleSteuerung();
}

CAnwendungStartBildschirm::~CAnwendungStartBildschirm()
{
  // The view tree goes first; then every surface still held goes back while the engine exists.
  delete mpHauptView;
  mpHauptView = nullptr;
  mrZeichenflaechenFabrik.recycleAlleZeichenflaechen();
}

void CAnwendungStartBildschirm::erstelleSteuerung()
{
  // The start screens' controller is not part of this program yet: the start picture stands in
  // its place, so the program shows what it is and can be ended.
  CLog::info("Startbildschirme: die Menues fehlen noch; es erscheint das Startbild (Escape beendet)");
  mpHauptView->fuegeZu(CStartbild::erstelle(*getPavrinManager().getGUIFabrik(), mpHauptView->getGroesse(),
                                            CUText("Spieltitel").getText()));
}

bool CAnwendungStartBildschirm::istFrameFaellig()
{
  const std::uint32_t jetzt = GetTickCount();
  if (!istAbstandErreicht(jetzt, mLetzterFrame, mcFrameAbstand))
    return false;
  mLetzterFrame = GetTickCount();
  return true;
}

std::uint32_t CAnwendungStartBildschirm::getWartezeitBisFrame() const
{
  const std::uint32_t vergangen = GetTickCount() - mLetzterFrame;
  return vergangen >= mcFrameAbstand ? 0 : mcFrameAbstand - vergangen;
}

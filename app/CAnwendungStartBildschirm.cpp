/*
 * Paces the start screens: each frame query first steps the menu controller, then measures the
 * tick count against the last due frame, which the wait calculation also reads so that the loop
 * can sleep out the rest.
 */
#include "app/CAnwendungStartBildschirm.h"

#include "app/CStartBildSchirmHauptView.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CLog.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "platform/windows/Zeitgeber.h"

CAnwendungStartBildschirm::CAnwendungStartBildschirm()
{
  mpHauptView = new CStartBildSchirmHauptView;
  mLetzterFrame = GetTickCount();
  // Needs the main view made above, whose rectangle sizes the controller and whose tree takes it
  // in.
  erstelleSteuerung();
}

CAnwendungStartBildschirm::~CAnwendungStartBildschirm()
{
  // The view tree goes first, the controller with it; then every surface still held goes back while
  // the engine exists.
  delete mpHauptView;
  mpHauptView = nullptr;
  mpSteuerung = nullptr;
  mrZeichenflaechenFabrik.recycleAlleZeichenflaechen();
}

void CAnwendungStartBildschirm::erstelleSteuerung()
{
  CLog::info("Startbildschirme: Hauptmenue");
  mpSteuerung = new CHauptMenueHinterGurndUndSteuerung(mpHauptView->getViewRechteck());
  mpHauptView->fuegeZu(getPavrinManager().getGUIFabrik()->dekoriereReal(mpSteuerung, CFloatVektor2D(1.0f, 1.0f)));
}

bool CAnwendungStartBildschirm::istFrameFaellig()
{
  if (mpSteuerung != nullptr)
  {
    mpSteuerung->schritt();
    // The end is only noted here; the same call may still report a due frame.
    if (mpSteuerung->istFertig())
      mBeendet = true;
  }
  const std::uint32_t jetzt = GetTickCount();
  if (!istAbstandErreicht(jetzt, mLetzterFrame, mcFrameAbstand))
    return false;
  // Counting from now, not from the missed due time, keeps a late frame from causing a burst of
  // catch-up frames.
  mLetzterFrame = GetTickCount();
  return true;
}

std::uint32_t CAnwendungStartBildschirm::getWartezeitBisFrame() const
{
  const std::uint32_t vergangen = GetTickCount() - mLetzterFrame;
  // With 30 ms gone the wait is 10; from 40 on it is 0, as the unsigned subtraction would
  // otherwise wrap to a huge wait.
  return vergangen >= mcFrameAbstand ? 0 : mcFrameAbstand - vergangen;
}

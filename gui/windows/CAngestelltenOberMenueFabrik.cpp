/*
 * Builds a staff window from the member's kind name, wraps it in a background decorator and keeps
 * a record of window, decorator and member. The record is how a later close finds the decorator to
 * take out of the parent view. Closing by member only looks up the record and passes it on to
 * recycleEintrag, which does the removal.
 */
#include "gui/windows/CAngestelltenOberMenueFabrik.h"

#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CSollImmerGezeigtWerdenStrategie.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAnimateurOberMenue.h"
#include "gui/windows/CBauarbeiterOberMenue.h"
#include "gui/windows/CBeraterOberMenue.h"
#include "gui/windows/CSpionOberMenue.h"
#include "simulation/staff/CAngestellter.h"

#include <algorithm>

CAngestelltenOberMenueFabrik::CAngestelltenOberMenueFabrik(IView & eltern)
  : mEltern(eltern), mpBefehlsFabrik(std::make_unique<CAngestelltenBefehlsFabrik>())
{
}

CAngestelltenOberMenueFabrik::~CAngestelltenOberMenueFabrik()
{
  mEintraege.clear();
  mpBefehlsFabrik.reset();
}

void CAngestelltenOberMenueFabrik::produziereOberMenue(CAngestellter * angestellter)
{
  // The kind name is read only from a member that has a kind; without one no window is made.
  if (angestellter == nullptr || !angestellter->hatAngestelltenTyp())
    return;
  const std::string & art = angestellter->getTypNamen();
  AAngestelltenOberMenue * menue = nullptr;
  if (art == "Animateur")
    menue = new CAnimateurOberMenue(angestellter);
  else if (art == "Bauarbeiter")
    menue = new CBauarbeiterOberMenue(angestellter);
  else if (art == "Berater")
    menue = new CBeraterOberMenue(angestellter);
  else if (art == "Spion")
    menue = new CSpionOberMenue(angestellter);
  else
    return;
  // The decorator keeps the picture and gives it back when it goes.
  CHintergrundGrafikDekorierer * dekorierer =
    getPavrinManager().getGUIFabrik()->dekoriereHintergrund("%Ingamemenue%blenden/hintergrund1x3.png", menue);
  dekorierer->setSollGezeigtWerdenStrategie(CSollImmerGezeigtWerdenStrategie(dekorierer));
  // The record holds plain pointers to views the parent will own, and is in the list before the
  // parent receives the decorator.
  auto eintrag = std::make_unique<COberMenueEintrag>();
  eintrag->mpDekorierer = dekorierer;
  eintrag->mpOberMenue = menue;
  eintrag->mpAngestellter = angestellter;
  mEintraege.push_back(std::move(eintrag));
  mEltern.fuegeZu(dekorierer);
}

void CAngestelltenOberMenueFabrik::recycleOberMenue(CAngestellter * angestellter)
{
  // Members are compared by address only. Null finds nothing, since no record is made for a null
  // member.
  const auto it = std::find_if(mEintraege.begin(), mEintraege.end(),
                               [angestellter](const auto & e) { return e->mpAngestellter == angestellter; });
  if (it != mEintraege.end())
    recycleEintrag(it->get());
}

void CAngestelltenOberMenueFabrik::recycleEintrag(COberMenueEintrag * eintrag)
{
  const auto it =
    std::find_if(mEintraege.begin(), mEintraege.end(), [eintrag](const auto & e) { return e.get() == eintrag; });
  if (it == mEintraege.end())
    return;
  // Erasing frees the record, so the decorator pointer is copied out first and eintrag must not be
  // used afterwards.
  CHintergrundGrafikDekorierer * dekorierer = eintrag->mpDekorierer;
  mEintraege.erase(it);
  // The parent deletes the decorator and with it the window.
  mEltern.entferne(dekorierer);
}

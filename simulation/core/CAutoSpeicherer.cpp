/*
 * Saves the game automatically from the calendar's new-day event. The object subscribes when built
 * and unsubscribes when destroyed, so the game time must be available at both moments. On each new
 * day the handler asks getIntervall, which combines the stored setting with conditions that switch
 * saving off.
 */
#include "simulation/core/CAutoSpeicherer.h"

#include "foundation/CHelfer.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/CNetzwerkSpielStand.h"

CAutoSpeicherer::CAutoSpeicherer()
  : mpTagBehandler(std::make_unique<CEreignisBehandler0<CAutoSpeicherer>>(this, &CAutoSpeicherer::wennNeuerTag))
{
  setAutoSpeicherer(this);
  CSimulation::getSpielZeit().anmeldenAnEreignisNeuerTag(mpTagBehandler.get());
}

CAutoSpeicherer::~CAutoSpeicherer()
{
  CSimulation::getSpielZeit().abmeldenVonEreignisNeuerTag(mpTagBehandler.get());
  // A newer object may have registered itself since; its entry must stay.
  if (existiertAutoSpeicherer() && &getAutoSpeicherer() == this)
    setAutoSpeicherer(nullptr);
}

int CAutoSpeicherer::getIntervall() const
{
  if (CHelfer::istGlobalesFlagGesetzt("SpeichernDisablen"))
    return 0;
  // The existence test must come first, because the getter follows the pointer unchecked.
  if (!existiertSimulationsParameter() || getSimulationsParameter().getSzenarioBeschreibung() == nullptr)
    return 0;
  if (CNetzwerkSpielStand::istNetzwerkSpiel())
    return 0;
  return CHelfer::getAutoSpeicherung();
}

void CAutoSpeicherer::setIntervall(int intervall)
{
  // An unchanged interval does not write the configuration again.
  if (intervall == getIntervall())
    return;
  CHelfer::setAutoSpeicherung(intervall);
  CHelfer::speicherKonfiguration();
}

// The calendar's day of the month runs from 1, so a test on day 0 would never save: the weekly
// intervals go by the weekday, which is 0 on the first day of every week.
void CAutoSpeicherer::wennNeuerTag()
{
  if (!CSLSimulation::istInitialisiert())
    return;
  const CZeit & zeit = CSimulation::getSpielZeit();
  const int intervall = getIntervall();
  const bool wochenAnfang = zeit.getWochenTagAlsInt() == 0;
  // Interval 1 saves daily, 2 at each week's start, 3 only when the week number is also even: week
  // 4 saves, week 5 does not. Interval 0 matches no case.
  const bool speichern = intervall == 1 || (intervall == 2 && wochenAnfang) ||
                         (intervall == 3 && wochenAnfang && zeit.getWocheSeitBeginnAlsInt() % 2 == 0);
  if (speichern)
    CSLSimulation::speichereSpielstand(mcDateiName);
}

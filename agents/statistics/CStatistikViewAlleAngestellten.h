#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewProzent.h"

#include <memory>

class CStatistikWertAnimateure;
class CStatistikWertBauarbeiter;
class CStatistikWertBerater;
class CStatistikWertSpione;

// The staff overview's weekly chart of all the local player's employees: per week the shares that
// were waiting, on the way and at work. Each kind's share counts with the kind's mean head count of
// that week, so a single spy does not weigh as much as twenty builders. It recomputes whenever any
// player's statistic of any of the four kinds changes.
class TESSMAR_API CStatistikViewAlleAngestellten : public TStatistikViewBalken<AStatistikViewProzent>
{
public:
  explicit CStatistikViewAlleAngestellten(const CViewRechteck & rechteck);
  ~CStatistikViewAlleAngestellten() override;

  // The share in state s (0 waiting, 1 on the way, 2 at work) of all the player's employees in week
  // w, each kind weighted by its mean head count; 0 for a week without staff.
  static int getWert(const ASpieler & spieler, int zustand, int woche);

private:
  void berechne();
  void wennBauarbeiterGeaendert(const CStatistikWertBauarbeiter *) { berechne(); }
  void wennAnimateureGeaendert(const CStatistikWertAnimateure *) { berechne(); }
  void wennBeraterGeaendert(const CStatistikWertBerater *) { berechne(); }
  void wennSpioneGeaendert(const CStatistikWertSpione *) { berechne(); }

  std::unique_ptr<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertBauarbeiter *>>
    mpBehandlerBauarbeiter;
  std::unique_ptr<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertAnimateure *>>
    mpBehandlerAnimateure;
  std::unique_ptr<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertBerater *>>
    mpBehandlerBerater;
  std::unique_ptr<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertSpione *>>
    mpBehandlerSpione;
};

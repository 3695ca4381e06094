#pragma once

#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewProzent.h"

#include <memory>

// The weekly chart of one staff kind of the local player: per week, the shares in percent of that
// kind's employees that were waiting, on the way and at work. It recomputes whenever any player's
// statistic of that kind changes (the event is class-wide) and always reads the local player's.
template <class TWert, const TWert & (ASpieler::*mcStatistik)() const>
class TStatistikViewEinerArt : public TStatistikViewBalken<AStatistikViewProzent>
{
public:
  explicit TStatistikViewEinerArt(const CViewRechteck & rechteck)
    : TStatistikViewBalken<AStatistikViewProzent>(rechteck, mcZustandsBilder)
  {
    berechne();
    mpBehandlerStatistik = std::make_unique<CEreignisBehandler1<TStatistikViewEinerArt, const TWert *>>(
      this, &TStatistikViewEinerArt::wennStatistikGeaendert);
    TWert::anmeldenAnEreignisAenderung(mpBehandlerStatistik.get());
  }
  ~TStatistikViewEinerArt() override
  {
    TWert::abmeldenVonEreignisAenderung(mpBehandlerStatistik.get());
    mpBehandlerStatistik.reset();
  }

  // The bars of state s (waiting, on the way, at work) in week w of a player's statistic.
  static int getWert(const TWert & wert, int zustand, int woche)
  {
    static constexpr int kategorien[3] = {mcKategorieAngestellterWartend, mcKategorieAngestellterUnterwegs,
                                          mcKategorieAngestellterAktiv};
    return statistikGanzzahl(wert.mWochenDurchschnitte[static_cast<std::size_t>(kategorien[zustand])]
                                                      [static_cast<std::size_t>(woche)]);
  }

private:
  void wennStatistikGeaendert(const TWert *) { berechne(); }
  void berechne()
  {
    const ASpieler * spieler = lokalerSpieler();
    zeige([spieler](int zustand, int woche) { return spieler ? getWert((spieler->*mcStatistik)(), zustand, woche) : 0; });
  }

  std::unique_ptr<CEreignisBehandler1<TStatistikViewEinerArt, const TWert *>> mpBehandlerStatistik;
};

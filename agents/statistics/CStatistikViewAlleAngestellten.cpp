/*
 * Draws one weekly chart from four staff statistics by blending their percentages with head counts
 * as weights. A change event from one of the four statistics reaches its handler, which calls
 * berechne; that looks up the local player and has zeige ask getWert for each bar and week. The
 * values are read afresh from the player on each pass, so the handlers ignore the statistic they
 * are passed. Registration in the constructor and deregistration in the destructor must stay
 * paired, one for each handler.
 */
#include "agents/statistics/CStatistikViewAlleAngestellten.h"

#include "agents/statistics/CStatistikViewAnimateure.h"
#include "agents/statistics/CStatistikViewBauarbeiter.h"
#include "agents/statistics/CStatistikViewBerater.h"
#include "agents/statistics/CStatistikViewSpione.h"

namespace
{
// The mean head count of a kind in a week.
template <class TWert>
double alleKoepfe(const TWert & wert, int kategorie, int woche)
{
  return wert.mWochenDurchschnitte[static_cast<std::size_t>(kategorie)][static_cast<std::size_t>(woche)];
}
} // namespace

CStatistikViewAlleAngestellten::CStatistikViewAlleAngestellten(const CViewRechteck & rechteck)
  : TStatistikViewBalken<AStatistikViewProzent>(rechteck, mcZustandsBilder)
{
  // Fills the bars once now, as the handlers run only when a statistic changes later.
  berechne();
  mpBehandlerBauarbeiter = std::make_unique<
    CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertBauarbeiter *>>(
    this, &CStatistikViewAlleAngestellten::wennBauarbeiterGeaendert);
  mpBehandlerAnimateure = std::make_unique<
    CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertAnimateure *>>(
    this, &CStatistikViewAlleAngestellten::wennAnimateureGeaendert);
  mpBehandlerBerater =
    std::make_unique<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertBerater *>>(
      this, &CStatistikViewAlleAngestellten::wennBeraterGeaendert);
  mpBehandlerSpione =
    std::make_unique<CEreignisBehandler1<CStatistikViewAlleAngestellten, const CStatistikWertSpione *>>(
      this, &CStatistikViewAlleAngestellten::wennSpioneGeaendert);
  // The statistics are given bare pointers while the handlers stay owned by this view, so each
  // handler has to exist before it is registered.
  CStatistikWertBauarbeiter::anmeldenAnEreignisAenderung(mpBehandlerBauarbeiter.get());
  CStatistikWertAnimateure::anmeldenAnEreignisAenderung(mpBehandlerAnimateure.get());
  CStatistikWertBerater::anmeldenAnEreignisAenderung(mpBehandlerBerater.get());
  CStatistikWertSpione::anmeldenAnEreignisAenderung(mpBehandlerSpione.get());
}

CStatistikViewAlleAngestellten::~CStatistikViewAlleAngestellten()
{
  // This body runs before the unique_ptr members are destroyed, so no statistic is left with a
  // pointer to a deleted handler.
  CStatistikWertBauarbeiter::abmeldenVonEreignisAenderung(mpBehandlerBauarbeiter.get());
  CStatistikWertAnimateure::abmeldenVonEreignisAenderung(mpBehandlerAnimateure.get());
  CStatistikWertBerater::abmeldenVonEreignisAenderung(mpBehandlerBerater.get());
  CStatistikWertSpione::abmeldenVonEreignisAenderung(mpBehandlerSpione.get());
}

int CStatistikViewAlleAngestellten::getWert(const ASpieler & spieler, int zustand, int woche)
{
  const int gesamt = mcKategorieAngestellterGesamt;
  // Both arrays list the kinds in the same order, since the loop pairs weight and share by index.
  const double koepfe[4] = {alleKoepfe(spieler.getStatistikWertBauarbeiter(), gesamt, woche),
                            alleKoepfe(spieler.getStatistikWertAnimateure(), gesamt, woche),
                            alleKoepfe(spieler.getStatistikWertBerater(), gesamt, woche),
                            alleKoepfe(spieler.getStatistikWertSpione(), gesamt, woche)};
  // These shares are already cut to whole percents, so the three states of a week can add up to
  // slightly less than 100.
  const int anteile[4] = {CStatistikViewBauarbeiter::getWert(spieler.getStatistikWertBauarbeiter(), zustand, woche),
                          CStatistikViewAnimateure::getWert(spieler.getStatistikWertAnimateure(), zustand, woche),
                          CStatistikViewBerater::getWert(spieler.getStatistikWertBerater(), zustand, woche),
                          CStatistikViewSpione::getWert(spieler.getStatistikWertSpione(), zustand, woche)};
  double summe = 0.0, gewichtet = 0.0;
  for (int art = 0; art < 4; ++art)
  {
    summe += koepfe[art];
    gewichtet += koepfe[art] * anteile[art];
  }
  // Without staff the weights sum to zero, and the division below would have no valid result.
  if (summe <= 0.0)
    return 0;
  // Twenty builders at 50 percent and one spy at 100 give (20 * 50 + 1 * 100) / 21 = 52.38, shown
  // as 52.
  return static_cast<int>(gewichtet / summe);
}

void CStatistikViewAlleAngestellten::berechne()
{
  const ASpieler * spieler = lokalerSpieler();
  zeige([spieler](int zustand, int woche) { return spieler ? getWert(*spieler, zustand, woche) : 0; });
}

/*
 * Charts average guest numbers per comfort class for the local player. The change event carries
 * the statistic that changed, and only the local player's own leads to berechne, which reads all
 * nine values again.
 */
#include "agents/statistics/CStatistikViewUrlauberAnzahl.h"

#include "simulation/guests/CUrlauberStatistik.h"

CStatistikViewUrlauberAnzahl::CStatistikViewUrlauberAnzahl(const CViewRechteck & rechteck)
  : TStatistikViewBalken<AStatistikViewAnzahl>(rechteck, mcKomfortBilder)
{
  // First filling, since the handler registered below reacts only to later changes.
  berechne();
  mpBehandlerStatistik =
    std::make_unique<CEreignisBehandler1<CStatistikViewUrlauberAnzahl, const CUrlauberStatistik *>>(
      this, &CStatistikViewUrlauberAnzahl::wennStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpBehandlerStatistik.get());
}

CStatistikViewUrlauberAnzahl::~CStatistikViewUrlauberAnzahl()
{
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpBehandlerStatistik.get());
}

void CStatistikViewUrlauberAnzahl::wennStatistikGeaendert(const CUrlauberStatistik * statistik)
{
  const ASpieler * spieler = lokalerSpieler();
  // Compares addresses, not contents: the event has to pass the very object the player returns.
  // Without a local player the bars keep their last values.
  if (spieler == nullptr || statistik != &spieler->getUrlauberStatistik())
    return;
  berechne();
}

void CStatistikViewUrlauberAnzahl::berechne()
{
  const ASpieler * spieler = lokalerSpieler();
  zeige([spieler](int komfort, int woche) {
    if (spieler == nullptr)
      return 0;
    const CUrlauberStatistik & s = spieler->getUrlauberStatistik();
    // Here komfort is the bar index 0 to 2, standing for classes 3 to 5, so bar 1 reads class 4.
    return komfort == 0   ? s.getDurchschnittlichEingecheckteUrlauberKomfort3(woche)
           : komfort == 1 ? s.getDurchschnittlichEingecheckteUrlauberKomfort4(woche)
                          : s.getDurchschnittlichEingecheckteUrlauberKomfort5(woche);
  });
}

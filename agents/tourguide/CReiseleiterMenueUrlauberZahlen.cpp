/*
 * Writes the current and the average guest counts into four legend texts. The constructor fills
 * them once and then subscribes to the statistics event, which leads through
 * wennStatistikGeaendert back to the same update method. That method turns away statistics that
 * are not the local player's.
 */
#include "agents/tourguide/CReiseleiterMenueUrlauberZahlen.h"

#include "agents/statistics/CStatistikViewUrlauberAnzahl.h"
#include "agents/tourguide/ReiseleiterSeitenHilfe.h"
#include "foundation/CHelfer.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/players/CLokalerSpieler.h"

CReiseleiterMenueUrlauberZahlen::CReiseleiterMenueUrlauberZahlen(const CViewRechteck & rechteck)
  : TLegendenStatistikSeite<CStatistikViewUrlauberAnzahl>(
      rechteck, "Urlauberzahlen nach Komfortklassen", reiseleiterLegenden(L"XXXX"))
{
  // With no local player the legend texts keep their placeholder until a matching event arrives.
  if (existiertLokalerSpieler())
    aktualisiereAnzeige(&getLokalerSpieler().getUrlauberStatistik());
  mpStatistikBehandler =
    std::make_unique<CEreignisBehandler1<CReiseleiterMenueUrlauberZahlen, const CUrlauberStatistik *>>(
      this, &CReiseleiterMenueUrlauberZahlen::wennStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpStatistikBehandler.get());
}

CReiseleiterMenueUrlauberZahlen::~CReiseleiterMenueUrlauberZahlen()
{
  // The event has only the raw pointer, so the handler leaves it before being freed.
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpStatistikBehandler.get());
  mpStatistikBehandler.reset();
}

// The statistics are recognised by address, so a copy of the local player's object would be
// ignored.
void CReiseleiterMenueUrlauberZahlen::aktualisiereAnzeige(const CUrlauberStatistik * statistik)
{
  // The event is one for every player's statistics.
  if (statistik == nullptr || !existiertLokalerSpieler() || statistik != &getLokalerSpieler().getUrlauberStatistik())
    return;
  const int jetzt[4] = {statistik->getAktuellEingecheckteUrlauberKomfort3(),
                        statistik->getAktuellEingecheckteUrlauberKomfort4(),
                        statistik->getAktuellEingecheckteUrlauberKomfort5(), statistik->getAktuellEingecheckteUrlauber()};
  // Both arrays follow the order of the legend places: class 3, 4, 5, then the total. Argument 0
  // asks for the running week.
  const int woche[4] = {statistik->getDurchschnittlichEingecheckteUrlauberKomfort3(0),
                        statistik->getDurchschnittlichEingecheckteUrlauberKomfort4(0),
                        statistik->getDurchschnittlichEingecheckteUrlauberKomfort5(0),
                        statistik->getDurchschnittlichEingecheckteUrlauber(0)};
  // With 4 guests now and an average of 3, the text becomes "4 (3)".
  for (int i = 0; i < 4; ++i)
    mpLegendenTexte[i]->setText(Int2WString(jetzt[i]) + L" (" + Int2WString(woche[i]) + L")");
}

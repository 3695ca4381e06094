#include "agents/statistics/CStatistikViewUrlauberZufriedenheit.h"

#include "simulation/guests/CUrlauberStatistik.h"

CStatistikViewUrlauberZufriedenheit::CStatistikViewUrlauberZufriedenheit(const CViewRechteck & rechteck)
  : TStatistikViewBalken<AStatistikViewProzent>(rechteck, mcKomfortBilder)
{
  berechne();
  mpBehandlerStatistik =
    std::make_unique<CEreignisBehandler1<CStatistikViewUrlauberZufriedenheit, const CUrlauberStatistik *>>(
      this, &CStatistikViewUrlauberZufriedenheit::wennStatistikGeaendert);
  CUrlauberStatistik::anmeldenAnEreignisAenderung(mpBehandlerStatistik.get());
}

CStatistikViewUrlauberZufriedenheit::~CStatistikViewUrlauberZufriedenheit()
{
  CUrlauberStatistik::abmeldenVonEreignisAenderung(mpBehandlerStatistik.get());
}

void CStatistikViewUrlauberZufriedenheit::setAuswahl(int auswahl, bool nurHotels)
{
  mAuswahl = auswahl;
  mNurHotels = nurHotels;
  berechne();
}

void CStatistikViewUrlauberZufriedenheit::wennStatistikGeaendert(const CUrlauberStatistik * statistik)
{
  const ASpieler * spieler = lokalerSpieler();
  if (spieler == nullptr || statistik != &spieler->getUrlauberStatistik())
    return;
  berechne();
}

void CStatistikViewUrlauberZufriedenheit::berechne()
{
  const ASpieler * spieler = lokalerSpieler();
  const int auswahl = mAuswahl;
  const bool nurHotels = mNurHotels;
  zeige([spieler, auswahl, nurHotels](int komfort, int woche) {
    if (spieler == nullptr)
      return 0;
    const CUrlauberStatistik & s = spieler->getUrlauberStatistik();
    if (auswahl == 5 && nurHotels)
      return komfort == 0   ? s.getDurchschnittlicheHotelZufriedenheitKomfort3(woche)
             : komfort == 1 ? s.getDurchschnittlicheHotelZufriedenheitKomfort4(woche)
                            : s.getDurchschnittlicheHotelZufriedenheitKomfort5(woche);
    if (auswahl == 5)
      return komfort == 0   ? s.getDurchschnittlicheZufriedenheitKomfort3(woche)
             : komfort == 1 ? s.getDurchschnittlicheZufriedenheitKomfort4(woche)
                            : s.getDurchschnittlicheZufriedenheitKomfort5(woche);
    if (auswahl < 0 || auswahl > 4)
      return 0;
    return (komfort == 0   ? s.getDurchschnittlicheBeduerfnisWerteKomfort3(woche)
            : komfort == 1 ? s.getDurchschnittlicheBeduerfnisWerteKomfort4(woche)
                           : s.getDurchschnittlicheBeduerfnisWerteKomfort5(woche))
      .get(auswahl);
  });
}

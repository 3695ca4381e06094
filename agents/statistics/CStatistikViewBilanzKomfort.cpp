#include "agents/statistics/CStatistikViewBilanzKomfort.h"

#include "simulation/statistics/CAngestelltenStatistik.h"

CStatistikViewBilanzKomfort::CStatistikViewBilanzKomfort(const CViewRechteck & rechteck)
  : TStatistikViewBalken<AStatistikViewBilanz>(rechteck, mcKomfortBilder)
{
  berechne();
  mpBehandlerStatistik =
    std::make_unique<CEreignisBehandler1<CStatistikViewBilanzKomfort, const CAngestelltenStatistik *>>(
      this, &CStatistikViewBilanzKomfort::wennStatistikGeaendert);
  CAngestelltenStatistik::anmeldenAnEreignisAenderung(mpBehandlerStatistik.get());
}

CStatistikViewBilanzKomfort::~CStatistikViewBilanzKomfort()
{
  CAngestelltenStatistik::abmeldenVonEreignisAenderung(mpBehandlerStatistik.get());
}

void CStatistikViewBilanzKomfort::setAuswahl(int auswahl, bool nurHotels)
{
  mAuswahl = auswahl;
  mNurHotels = nurHotels;
  berechne();
}

void CStatistikViewBilanzKomfort::wennStatistikGeaendert(const CAngestelltenStatistik * statistik)
{
  const ASpieler * spieler = lokalerSpieler();
  if (spieler == nullptr || statistik != &spieler->getAngestelltenStatistik())
    return;
  berechne();
}

void CStatistikViewBilanzKomfort::berechne()
{
  const ASpieler * spieler = lokalerSpieler();
  const int auswahl = mAuswahl;
  const bool nurHotels = mNurHotels;
  zeige([spieler, auswahl, nurHotels](int komfort, int woche) {
    if (spieler == nullptr)
      return 0;
    const CAngestelltenStatistik & s = spieler->getAngestelltenStatistik();
    if (auswahl == 5 && nurHotels)
      return komfort == 0 ? s.getBilanzHotelsKomfort3(woche)
             : komfort == 1 ? s.getBilanzHotelsKomfort4(woche)
                            : s.getBilanzHotelsKomfort5(woche);
    if (auswahl == 5)
      return komfort == 0 ? s.getBilanzKomfort3(woche)
             : komfort == 1 ? s.getBilanzKomfort4(woche)
                            : s.getBilanzKomfort5(woche);
    if (auswahl < 0 || auswahl > 4)
      return 0;
    return (komfort == 0   ? s.getBilanzAttraktionenKomfort3(woche)
            : komfort == 1 ? s.getBilanzAttraktionenKomfort4(woche)
                           : s.getBilanzAttraktionenKomfort5(woche))
      .get(auswahl);
  });
}

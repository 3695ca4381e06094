/*
 * Shows weekly utilisation per comfort class from one of three sources: hotels, one need's
 * attractions, or the mean of both sorts. The selection and the hotel flag are the shared state,
 * and each berechne method returns at once unless they name its source. Callers can therefore run
 * several in a row, and at most one of them draws.
 */
#include "agents/statistics/CStatistikViewGebaeudeAuslastung.h"

#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

namespace
{
// Left as a float so that berechneAlles can average before anything is cut.
float auslastungHotels(const ASpieler & spieler, int komfort, int woche)
{
  return spieler.getStatistikWertHotelAuslastung()
    .mWochenDurchschnitte[static_cast<std::size_t>(komfort)][static_cast<std::size_t>(woche)];
}

float auslastungAttraktionen(const ASpieler & spieler, int komfort, int woche, int beduerfnis)
{
  return spieler.getStatistikWertAttraktionenAuslastung()
    .mWochenDurchschnitte[static_cast<std::size_t>(komfort)][static_cast<std::size_t>(woche)]
    .get(beduerfnis);
}
} // namespace

CStatistikViewGebaeudeAuslastung::CStatistikViewGebaeudeAuslastung(const CViewRechteck & rechteck)
  : TStatistikViewBalken<AStatistikViewProzent>(rechteck, mcKomfortBilder)
{
  mpBehandlerHotelAuslastung = std::make_unique<
    CEreignisBehandler1<CStatistikViewGebaeudeAuslastung, const CStatistikWertHotelAuslastung *>>(
    this, &CStatistikViewGebaeudeAuslastung::wennHotelAuslastungGeaendert);
  mpBehandlerAttraktionenAuslastung = std::make_unique<
    CEreignisBehandler1<CStatistikViewGebaeudeAuslastung, const CStatistikWertAttraktionenAuslastung *>>(
    this, &CStatistikViewGebaeudeAuslastung::wennAttraktionenAuslastungGeaendert);
  CStatistikWertHotelAuslastung::anmeldenAnEreignisAenderung(mpBehandlerHotelAuslastung.get());
  CStatistikWertAttraktionenAuslastung::anmeldenAnEreignisAenderung(mpBehandlerAttraktionenAuslastung.get());
  // Also does the first drawing, through berechneAlles.
  setAuswahl(5, false);
}

CStatistikViewGebaeudeAuslastung::~CStatistikViewGebaeudeAuslastung()
{
  CStatistikWertHotelAuslastung::abmeldenVonEreignisAenderung(mpBehandlerHotelAuslastung.get());
  CStatistikWertAttraktionenAuslastung::abmeldenVonEreignisAenderung(mpBehandlerAttraktionenAuslastung.get());
}

void CStatistikViewGebaeudeAuslastung::setAuswahl(int auswahl, bool nurHotels)
{
  mAuswahl = auswahl;
  mNurHotels = nurHotels;
  // The conditions exclude each other, so the order of these calls does not matter. A selection
  // outside 0 to 5 matches none of them and leaves the previous bars standing.
  berechneHotels();
  berechneAttraktionen();
  berechneAlles();
}

void CStatistikViewGebaeudeAuslastung::wennHotelAuslastungGeaendert(const CStatistikWertHotelAuslastung *)
{
  // Attractions are left out because their bars do not depend on hotel figures; with a need
  // selected, both calls return without drawing.
  berechneHotels();
  berechneAlles();
}

void CStatistikViewGebaeudeAuslastung::wennAttraktionenAuslastungGeaendert(
  const CStatistikWertAttraktionenAuslastung *)
{
  // With the hotels alone selected, neither call draws.
  berechneAttraktionen();
  berechneAlles();
}

void CStatistikViewGebaeudeAuslastung::berechneHotels()
{
  if (mAuswahl != 5 || !mNurHotels)
    return;
  const ASpieler * spieler = lokalerSpieler();
  zeige([spieler](int komfort, int woche) {
    return spieler ? statistikGanzzahl(auslastungHotels(*spieler, komfort, woche)) : 0;
  });
}

void CStatistikViewGebaeudeAuslastung::berechneAttraktionen()
{
  if (mAuswahl < 0 || mAuswahl > 4)
    return;
  const ASpieler * spieler = lokalerSpieler();
  // Copied into a local so that the lambda captures the number and not the view.
  const int beduerfnis = mAuswahl;
  zeige([spieler, beduerfnis](int komfort, int woche) {
    return spieler ? statistikGanzzahl(auslastungAttraktionen(*spieler, komfort, woche, beduerfnis)) : 0;
  });
}

void CStatistikViewGebaeudeAuslastung::berechneAlles()
{
  if (mAuswahl != 5 || mNurHotels)
    return;
  // The mean of the hotels and the five kinds of attraction, counting only the kinds that were used
  // at all that week: a class without, say, sport attractions would otherwise look half empty.
  const ASpieler * spieler = lokalerSpieler();
  zeige([spieler](int komfort, int woche) {
    if (spieler == nullptr)
      return 0;
    // Slot 0 holds the hotels, slots 1 to 5 the needs 0 to 4.
    float werte[6] = {auslastungHotels(*spieler, komfort, woche)};
    for (int beduerfnis = 0; beduerfnis < 5; ++beduerfnis)
      werte[beduerfnis + 1] = auslastungAttraktionen(*spieler, komfort, woche, beduerfnis);
    float summe = 0.0f;
    int genutzt = 0;
    // Hotels at 80, two needs at 60 and 40 and the rest at 0 give 180 / 3 = 60; dividing by all
    // six would give 30.
    for (float wert : werte)
      if (wert > 0.0f)
      {
        summe += wert;
        ++genutzt;
      }
    // The zero case avoids dividing by zero. Cutting comes last: 50.5 and 51.5 average to 51,
    // while cutting each first would end at 50.
    return genutzt > 0 ? statistikGanzzahl(summe / static_cast<float>(genutzt)) : 0;
  });
}

#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewKomfortAuswahl.h"
#include "gui/framework/menus/AStatistikViewProzent.h"
#include "simulation/guests/CUrlauberStatistik.h"

class CStatistikViewUrlauberZufriedenheit;
using TStatistikViewUrlauberZufriedenheitBasis =
  TStatistikViewKomfortAuswahl<CStatistikViewUrlauberZufriedenheit, AStatistikViewProzent, CUrlauberStatistik>;

// The tour guide's weekly chart of the local player's guests' satisfaction per comfort class 3, 4
// and 5, in percent. The selection picks one need's mean value (0 to 4), the hotel satisfaction (5
// with the hotel flag) or the overall satisfaction (5, the start). Other players' guest statistics
// pass it by.
class TESSMAR_API CStatistikViewUrlauberZufriedenheit : public TStatistikViewUrlauberZufriedenheitBasis
{
public:
  explicit CStatistikViewUrlauberZufriedenheit(const CViewRechteck & rechteck);
  ~CStatistikViewUrlauberZufriedenheit() override;

private:
  friend TStatistikViewUrlauberZufriedenheitBasis;

  static const CUrlauberStatistik & statistikVon(const ASpieler & spieler) { return spieler.getUrlauberStatistik(); }
  static constexpr TWoche mcHotels[3] = {&CUrlauberStatistik::getDurchschnittlicheHotelZufriedenheitKomfort3,
                                         &CUrlauberStatistik::getDurchschnittlicheHotelZufriedenheitKomfort4,
                                         &CUrlauberStatistik::getDurchschnittlicheHotelZufriedenheitKomfort5};
  static constexpr TWoche mcAlle[3] = {&CUrlauberStatistik::getDurchschnittlicheZufriedenheitKomfort3,
                                       &CUrlauberStatistik::getDurchschnittlicheZufriedenheitKomfort4,
                                       &CUrlauberStatistik::getDurchschnittlicheZufriedenheitKomfort5};
  static constexpr TWocheJeBeduerfnis mcJeBeduerfnis[3] = {
    &CUrlauberStatistik::getDurchschnittlicheBeduerfnisWerteKomfort3,
    &CUrlauberStatistik::getDurchschnittlicheBeduerfnisWerteKomfort4,
    &CUrlauberStatistik::getDurchschnittlicheBeduerfnisWerteKomfort5};
};

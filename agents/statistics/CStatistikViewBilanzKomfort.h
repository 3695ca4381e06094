#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewKomfortAuswahl.h"
#include "gui/framework/menus/AStatistikViewBilanz.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

class CStatistikViewBilanzKomfort;
using TStatistikViewBilanzKomfortBasis =
  TStatistikViewKomfortAuswahl<CStatistikViewBilanzKomfort, AStatistikViewBilanz, CAngestelltenStatistik>;

// The manager's weekly chart of the local player's balance per comfort class 3, 4 and 5, in money
// that may be negative. The selection picks one need's attractions (0 to 4), the hotels alone (5
// with the hotel flag) or everything (5, the start). Changes of other players' finances pass it by.
class TESSMAR_API CStatistikViewBilanzKomfort : public TStatistikViewBilanzKomfortBasis
{
public:
  explicit CStatistikViewBilanzKomfort(const CViewRechteck & rechteck);
  ~CStatistikViewBilanzKomfort() override;

private:
  friend TStatistikViewBilanzKomfortBasis;

  static const CAngestelltenStatistik & statistikVon(const ASpieler & spieler)
  {
    return spieler.getAngestelltenStatistik();
  }
  static constexpr TWoche mcHotels[3] = {&CAngestelltenStatistik::getBilanzHotelsKomfort3,
                                         &CAngestelltenStatistik::getBilanzHotelsKomfort4,
                                         &CAngestelltenStatistik::getBilanzHotelsKomfort5};
  static constexpr TWoche mcAlle[3] = {&CAngestelltenStatistik::getBilanzKomfort3,
                                       &CAngestelltenStatistik::getBilanzKomfort4,
                                       &CAngestelltenStatistik::getBilanzKomfort5};
  static constexpr TWocheJeBeduerfnis mcJeBeduerfnis[3] = {&CAngestelltenStatistik::getBilanzAttraktionenKomfort3,
                                                           &CAngestelltenStatistik::getBilanzAttraktionenKomfort4,
                                                           &CAngestelltenStatistik::getBilanzAttraktionenKomfort5};
};

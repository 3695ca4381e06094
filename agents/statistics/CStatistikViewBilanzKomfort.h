#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewBilanz.h"

#include <memory>

class CAngestelltenStatistik;

// The manager's weekly chart of the local player's balance per comfort class 3, 4 and 5, in money
// that may be negative. The selection picks one need's attractions (0 to 4), the hotels alone (5
// with the hotel flag) or everything (5, the start). Changes of other players' finances pass it by.
class TESSMAR_API CStatistikViewBilanzKomfort : public TStatistikViewBalken<AStatistikViewBilanz>
{
public:
  explicit CStatistikViewBilanzKomfort(const CViewRechteck & rechteck);
  ~CStatistikViewBilanzKomfort() override;

  void setAuswahl(int auswahl, bool nurHotels);
  int getAuswahl() const { return mAuswahl; }
  bool getNurHotels() const { return mNurHotels; }

private:
  void wennStatistikGeaendert(const CAngestelltenStatistik * statistik);
  void berechne();

  std::unique_ptr<CEreignisBehandler1<CStatistikViewBilanzKomfort, const CAngestelltenStatistik *>>
    mpBehandlerStatistik;
  int mAuswahl = 5;
  bool mNurHotels = false;
};

#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewProzent.h"

#include <memory>

class CUrlauberStatistik;

// The tour guide's weekly chart of the local player's guests' satisfaction per comfort class 3, 4
// and 5, in percent. The selection picks one need's mean value (0 to 4), the hotel satisfaction (5
// with the hotel flag) or the overall satisfaction (5, the start). Other players' guest statistics
// pass it by.
class TESSMAR_API CStatistikViewUrlauberZufriedenheit : public TStatistikViewBalken<AStatistikViewProzent>
{
public:
  explicit CStatistikViewUrlauberZufriedenheit(const CViewRechteck & rechteck);
  ~CStatistikViewUrlauberZufriedenheit() override;

  void setAuswahl(int auswahl, bool nurHotels);
  int getAuswahl() const { return mAuswahl; }
  bool getNurHotels() const { return mNurHotels; }

private:
  void wennStatistikGeaendert(const CUrlauberStatistik * statistik);
  void berechne();

  std::unique_ptr<CEreignisBehandler1<CStatistikViewUrlauberZufriedenheit, const CUrlauberStatistik *>>
    mpBehandlerStatistik;
  int mAuswahl = 5;
  bool mNurHotels = false;
};

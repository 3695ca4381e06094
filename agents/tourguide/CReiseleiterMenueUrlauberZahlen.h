#pragma once

#include "agents/TessmarAPI.h"
#include "agents/common/TLegendenStatistikSeite.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CStatistikViewUrlauberAnzahl;
class CUrlauberStatistik;

// Tab 1 of the tour guide's menu: how many of the local player's guests are booked in now and how
// many on average in the running week, for comfort classes 3, 4, 5 and in total ("12 (9)"), beside
// the weekly chart of the guest numbers. Rewritten at every change of any player's guest statistics
// that is the local player's, shown or hidden.
class TESSMAR_API CReiseleiterMenueUrlauberZahlen : public TLegendenStatistikSeite<CStatistikViewUrlauberAnzahl>
{
public:
  explicit CReiseleiterMenueUrlauberZahlen(const CViewRechteck & rechteck);
  ~CReiseleiterMenueUrlauberZahlen() override;

  // The four figures, if the statistics are the local player's; others' leave them as they are.
  void aktualisiereAnzeige(const CUrlauberStatistik * statistik);

private:
  void wennStatistikGeaendert(const CUrlauberStatistik * statistik) { aktualisiereAnzeige(statistik); }

  std::unique_ptr<CEreignisBehandler1<CReiseleiterMenueUrlauberZahlen, const CUrlauberStatistik *>>
    mpStatistikBehandler;
};

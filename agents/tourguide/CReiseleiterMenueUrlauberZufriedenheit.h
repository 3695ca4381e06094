#pragma once

#include "agents/TessmarAPI.h"
#include "agents/common/TBeduerfnisSteuerung.h"
#include "agents/common/TLegendenStatistikSeite.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CStatistikViewUrlauberZufriedenheit;
class CUrlauberStatistik;

// Tab 2 of the tour guide's menu: the current contentment of the local player's guests in percent
// for comfort classes 3, 4, 5 and in total, beside the weekly chart of the same choice. The need
// selector picks overall satisfaction (the start), hotel satisfaction or one need's mean value; the
// figures are the statistics' own current values. Rewritten at every choice and at every change of
// the local player's guest statistics, shown or hidden.
class TESSMAR_API CReiseleiterMenueUrlauberZufriedenheit
  : public TLegendenStatistikSeite<CStatistikViewUrlauberZufriedenheit>,
    public TBeduerfnisSteuerung<CReiseleiterMenueUrlauberZufriedenheit>
{
public:
  explicit CReiseleiterMenueUrlauberZufriedenheit(const CViewRechteck & rechteck);
  ~CReiseleiterMenueUrlauberZufriedenheit() override;

  // Need 0 to 4, or 5 with the hotels (true) or everything (false); what every switch of the selector sends.
  void setzeAuswahl(int beduerfnis, bool hotels);
  // The four figures for the current choice, if the statistics are the local player's.
  void aktualisiereAnzeige(const CUrlauberStatistik * statistik);

  // The four values (comfort 3, 4, 5, all) that a choice shows of the statistics.
  static void getWerte(const CUrlauberStatistik & statistik, int beduerfnis, bool hotels, int (&werte)[4]);

  int getBeduerfnis() const { return mBeduerfnis; }
  bool getHotels() const { return mHotels; }

private:
  friend class TBeduerfnisSteuerung<CReiseleiterMenueUrlauberZufriedenheit>;

  void wennStatistikGeaendert(const CUrlauberStatistik * statistik) { aktualisiereAnzeige(statistik); }
  void aktualisiereAnzeigeDesLokalenSpielers();

  int mBeduerfnis = 5;  // 0 to 5
  bool mHotels = false; // with need 5: hotel satisfaction instead of overall satisfaction
  std::unique_ptr<CEreignisBehandler1<CReiseleiterMenueUrlauberZufriedenheit, const CUrlauberStatistik *>>
    mpStatistikBehandler;
};

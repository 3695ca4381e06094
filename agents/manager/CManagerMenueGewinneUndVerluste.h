#pragma once

#include "agents/TessmarAPI.h"
#include "agents/common/TBeduerfnisSteuerung.h"
#include "agents/common/TLegendenStatistikSeite.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CAngestelltenStatistik;
class CStatistikViewBilanzKomfort;

// Tab 2 of the manager's menu: the local player's balance of the running week per comfort class
// 3, 4, 5 and their sum, as four money legends beside a bar chart. The need selector picks the
// whole balance, the hotels alone or the attractions of one need. Refreshed at every choice and at
// every change of the local player's finance statistics, shown or hidden.
class TESSMAR_API CManagerMenueGewinneUndVerluste
  : public TLegendenStatistikSeite<CStatistikViewBilanzKomfort>,
    public TBeduerfnisSteuerung<CManagerMenueGewinneUndVerluste>
{
public:
  explicit CManagerMenueGewinneUndVerluste(const CViewRechteck & rechteck);
  ~CManagerMenueGewinneUndVerluste() override;

  // The legends of the given statistics for the current choice.
  void aktualisiereAnzeige(const CAngestelltenStatistik & statistik);
  // Need 0 to 4, or 5 with hotels (true) or everything (false); what every switch of the selector sends.
  void setzeAuswahl(int beduerfnis, bool nurHotels);

  // The running week's balances of comfort classes 3, 4 and 5 for a choice.
  static void getBilanzen(const CAngestelltenStatistik & statistik, int beduerfnis, bool nurHotels, int (&werte)[3]);

  int getBeduerfnis() const { return mBeduerfnis; }
  bool getNurHotels() const { return mNurHotels; }

private:
  friend class TBeduerfnisSteuerung<CManagerMenueGewinneUndVerluste>;

  void wennStatistikGeaendert(const CAngestelltenStatistik * statistik);

  int mBeduerfnis = 5;
  bool mNurHotels = false;
  std::unique_ptr<CEreignisBehandler1<CManagerMenueGewinneUndVerluste, const CAngestelltenStatistik *>>
    mpStatistikBehandler;
};

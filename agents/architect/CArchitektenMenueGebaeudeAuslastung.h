#pragma once

#include "agents/TessmarAPI.h"
#include "agents/common/TBeduerfnisSteuerung.h"
#include "agents/common/TLegendenStatistikSeite.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/KStatistik.h"

#include <memory>

class CStatistikViewGebaeudeAuslastung;
class CStatistikWertAttraktionenAuslastung;
class CStatistikWertGesamtAuslastung;
class CStatistikWertHotelAuslastung;

// Tab 2 of the architect's menu: how full the local player's buildings are, in percent for comfort
// classes 3, 4, 5 and in total, as four legend lines beside a weekly chart. The need selector picks
// the hotels, one need's attractions or everything. The legends follow every change of any player's
// utilisation statistics (the events are class-wide; the page reads the local player's).
class TESSMAR_API CArchitektenMenueGebaeudeAuslastung
  : public TLegendenStatistikSeite<CStatistikViewGebaeudeAuslastung>,
    public KStatistik,
    public TBeduerfnisSteuerung<CArchitektenMenueGebaeudeAuslastung>
{
public:
  explicit CArchitektenMenueGebaeudeAuslastung(const CViewRechteck & rechteck);
  ~CArchitektenMenueGebaeudeAuslastung() override;

  // Need 0 to 4, or 5 with hotels (true) or everything (false); what every switch of the selector sends.
  void setzeAuswahl(int beduerfnis, bool nurHotels);

  int getBeduerfnis() const { return mBeduerfnis; }
  bool getNurHotels() const { return mNurHotels; }

private:
  friend class TBeduerfnisSteuerung<CArchitektenMenueGebaeudeAuslastung>;

  void zeigeHotelAuslastung();
  void zeigeAttraktionenAuslastung();
  void zeigeGesamtAuslastung();
  void wennHotelAuslastungGeaendert(const CStatistikWertHotelAuslastung *) { zeigeHotelAuslastung(); }
  void wennAttraktionenAuslastungGeaendert(const CStatistikWertAttraktionenAuslastung *)
  {
    zeigeAttraktionenAuslastung();
  }
  void wennGesamtAuslastungGeaendert(const CStatistikWertGesamtAuslastung *) { zeigeGesamtAuslastung(); }

  int mBeduerfnis = 5;
  bool mNurHotels = false;
  std::unique_ptr<CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertHotelAuslastung *>>
    mpBehandlerHotel;
  std::unique_ptr<
    CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertAttraktionenAuslastung *>>
    mpBehandlerAttraktionen;
  std::unique_ptr<CEreignisBehandler1<CArchitektenMenueGebaeudeAuslastung, const CStatistikWertGesamtAuslastung *>>
    mpBehandlerGesamt;
};

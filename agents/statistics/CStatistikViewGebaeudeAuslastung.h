#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AStatistikViewProzent.h"

#include <memory>

class CStatistikWertAttraktionenAuslastung;
class CStatistikWertHotelAuslastung;

// The architect's weekly chart of how full the local player's buildings of comfort classes 3, 4 and
// 5 were, in percent. The selection picks what counts: one need's attractions (0 to 4), the hotels
// alone (5 with the hotel flag) or everything (5, the start). It recomputes whenever any player's
// utilisation statistic changes and always reads the local player's.
class TESSMAR_API CStatistikViewGebaeudeAuslastung : public TStatistikViewBalken<AStatistikViewProzent>
{
public:
  explicit CStatistikViewGebaeudeAuslastung(const CViewRechteck & rechteck);
  ~CStatistikViewGebaeudeAuslastung() override;

  // Need 0 to 4, or 5 for everything; nurHotels counts only with 5. Recomputes at once.
  void setAuswahl(int auswahl, bool nurHotels);
  int getAuswahl() const { return mAuswahl; }
  bool getNurHotels() const { return mNurHotels; }

private:
  void wennHotelAuslastungGeaendert(const CStatistikWertHotelAuslastung *);
  void wennAttraktionenAuslastungGeaendert(const CStatistikWertAttraktionenAuslastung *);
  void berechneHotels();
  void berechneAttraktionen();
  void berechneAlles();

  int mAuswahl = 5;
  bool mNurHotels = false;
  std::unique_ptr<CEreignisBehandler1<CStatistikViewGebaeudeAuslastung, const CStatistikWertHotelAuslastung *>>
    mpBehandlerHotelAuslastung;
  std::unique_ptr<
    CEreignisBehandler1<CStatistikViewGebaeudeAuslastung, const CStatistikWertAttraktionenAuslastung *>>
    mpBehandlerAttraktionenAuslastung;
};

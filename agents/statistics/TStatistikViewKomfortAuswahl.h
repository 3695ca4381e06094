#pragma once

#include "agents/statistics/TStatistikViewBalken.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/guests/TBeduerfnisse.h"

#include <memory>

// A weekly chart of the local player per comfort class 3, 4 and 5 whose selection picks one need
// (0 to 4), the hotels alone (5 with the hotel flag) or everything (5, the start); any other
// selection shows zeros. It recomputes when the statistic it reads changes for the local player:
// the event is class-wide, so other players' changes pass it by.
// TAbgeleitet says what is read, as static members: `statistikVon(const ASpieler &)` and per
// comfort class the getters `mcHotels`, `mcAlle` (int per week) and `mcJeBeduerfnis` (one value
// per need per week).
template <class TAbgeleitet, class TArt, class TStatistik>
class TStatistikViewKomfortAuswahl : public TStatistikViewBalken<TArt>
{
public:
  void setAuswahl(int auswahl, bool nurHotels)
  {
    mAuswahl = auswahl;
    mNurHotels = nurHotels;
    berechne();
  }
  int getAuswahl() const { return mAuswahl; }
  bool getNurHotels() const { return mNurHotels; }

protected:
  using TWoche = int (TStatistik::*)(int) const;
  using TWocheJeBeduerfnis = TBeduerfnisse<int> (TStatistik::*)(int) const;

  explicit TStatistikViewKomfortAuswahl(const CViewRechteck & rechteck)
    : TStatistikViewBalken<TArt>(rechteck, TStatistikViewBalken<TArt>::mcKomfortBilder)
  {
    berechne();
    mpBehandlerStatistik = std::make_unique<CEreignisBehandler1<TStatistikViewKomfortAuswahl, const TStatistik *>>(
      this, &TStatistikViewKomfortAuswahl::wennStatistikGeaendert);
    TStatistik::anmeldenAnEreignisAenderung(mpBehandlerStatistik.get());
  }

  ~TStatistikViewKomfortAuswahl() override { TStatistik::abmeldenVonEreignisAenderung(mpBehandlerStatistik.get()); }

private:
  void wennStatistikGeaendert(const TStatistik * statistik)
  {
    const ASpieler * spieler = this->lokalerSpieler();
    if (spieler == nullptr || statistik != &TAbgeleitet::statistikVon(*spieler))
      return;
    berechne();
  }

  void berechne()
  {
    const ASpieler * spieler = this->lokalerSpieler();
    const int auswahl = mAuswahl;
    const bool nurHotels = mNurHotels;
    this->zeige([spieler, auswahl, nurHotels](int komfort, int woche) {
      if (spieler == nullptr || komfort < 0 || komfort > 2)
        return 0;
      const TStatistik & s = TAbgeleitet::statistikVon(*spieler);
      if (auswahl == 5)
      {
        const auto getter = (nurHotels ? TAbgeleitet::mcHotels : TAbgeleitet::mcAlle)[komfort];
        return (s.*getter)(woche);
      }
      if (auswahl < 0 || auswahl > 4)
        return 0;
      const auto getter = TAbgeleitet::mcJeBeduerfnis[komfort];
      return (s.*getter)(woche).get(auswahl);
    });
  }

  std::unique_ptr<CEreignisBehandler1<TStatistikViewKomfortAuswahl, const TStatistik *>> mpBehandlerStatistik;
  int mAuswahl = 5;
  bool mNurHotels = false;
};

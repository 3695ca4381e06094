#pragma once

#include "simulation/players/ISpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/statistics/AStatistikWertDurchschnittlicherAnteil.h"
#include "simulation/statistics/AngestellterBeiDerArbeit.h"

#include <cstdint>
#include <list>
#include <utility>

// One player's staff of one kind (TArt, read from the pool by mcListe) in four answers: the share
// active at its work, the share on the way, the share waiting, and the head count. The waiting
// share is 100 less the other two taken together, so the three shares never add up to more than
// 100 and the waiting share is never negative; with no staff of the kind every answer is 0.
//
// The player writes and reads the value inside its own record (schreibeWerte, leseWerte).
template <class TArt, const std::list<TArt *> & (CAngestelltenPool::*mcListe)() const>
class TStatistikWertAngestellte : public AStatistikWertDurchschnittlicherAnteil<int>
{
public:
  using AStatistikWertDurchschnittlicherAnteil<int>::schreibeWerte;
  using AStatistikWertDurchschnittlicherAnteil<int>::leseWerte;

  int getAktuellenWert(int kategorie) override { return std::as_const(*this).getAktuellenWert(kategorie); }
  // The present answer, never cached.
  int getAktuellenWert(int kategorie) const
  {
    const CAngestelltenPool * pool = getSpieler() != nullptr ? getSpieler()->getAngestelltenPoolConst() : nullptr;
    if (pool == nullptr)
      return 0;
    const std::list<TArt *> & liste = (pool->*mcListe)();
    const auto anzahl = static_cast<std::uint32_t>(liste.size());
    if (kategorie == mcKategorieAngestellterGesamt)
      return static_cast<int>(anzahl);
    if (anzahl == 0)
      return 0;
    std::uint32_t aktiv = 0, unterwegs = 0;
    for (const TArt * angestellter : liste)
    {
      if (!angestellter->istAmZiel())
        ++unterwegs;
      else if (istAngestellterBeiDerArbeit(*angestellter))
        ++aktiv;
    }
    if (kategorie == mcKategorieAngestellterAktiv)
      return static_cast<int>(aktiv * 100u / anzahl);
    if (kategorie == mcKategorieAngestellterUnterwegs)
      return static_cast<int>(unterwegs * 100u / anzahl);
    return static_cast<int>(100u - (aktiv + unterwegs) * 100u / anzahl);
  }

protected:
  explicit TStatistikWertAngestellte(const ISpieler & spieler) : AStatistikWertDurchschnittlicherAnteil<int>(&spieler, 4) {}
};

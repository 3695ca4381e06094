#pragma once

#include "simulation/statistics/AStatistikWertEinzelnerAngestellter.h"
#include "simulation/statistics/AngestellterBeiDerArbeit.h"

// The single-employee value of one staff kind (TArt): 100 for exactly one of active, on the way and
// waiting. An employee without a target counts as at its target; the head-count category and any
// unknown one answer like waiting.
template <class TArt>
class TStatistikWertEinzelnerAngestellter : public AStatistikWertEinzelnerAngestellter
{
public:
  using AStatistikWertEinzelnerAngestellter::getAktuellenWert;
  int getAktuellenWert(int kategorie) const override
  {
    const bool amZiel = mpAngestellter->istAmZiel();
    const bool beiDerArbeit = amZiel && istAngestellterBeiDerArbeit(*mpAngestellter);
    if (kategorie == mcKategorieAngestellterAktiv)
      return beiDerArbeit ? 100 : 0;
    if (kategorie == mcKategorieAngestellterUnterwegs)
      return amZiel ? 0 : 100;
    return amZiel && !beiDerArbeit ? 100 : 0;
  }

protected:
  explicit TStatistikWertEinzelnerAngestellter(TArt & angestellter)
    : AStatistikWertEinzelnerAngestellter(angestellter.getArbeitgeberConst()), mpAngestellter(&angestellter)
  {}

private:
  const TArt * mpAngestellter; // the owner of this value, so it outlives it
};

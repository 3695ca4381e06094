#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/TStatistikWertEinzelnerAngestellter.h"

// The own value of one builder; the builder makes it in each of its constructors and owns it.
class NORVELT_API CStatistikWertEinzelnerBauarbeiter : public TStatistikWertEinzelnerAngestellter<CBauarbeiter>
{
public:
  explicit CStatistikWertEinzelnerBauarbeiter(CBauarbeiter & bauarbeiter) : TStatistikWertEinzelnerAngestellter(bauarbeiter) {}
  ~CStatistikWertEinzelnerBauarbeiter() override = default;
};

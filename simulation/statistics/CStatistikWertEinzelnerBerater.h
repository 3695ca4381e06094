#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/TStatistikWertEinzelnerAngestellter.h"

// The own value of one advisor; the advisor makes it in each of its constructors and owns it.
class NORVELT_API CStatistikWertEinzelnerBerater : public TStatistikWertEinzelnerAngestellter<CBerater>
{
public:
  explicit CStatistikWertEinzelnerBerater(CBerater & berater) : TStatistikWertEinzelnerAngestellter(berater) {}
  ~CStatistikWertEinzelnerBerater() override = default;
};

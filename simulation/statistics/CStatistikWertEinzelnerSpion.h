#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/TStatistikWertEinzelnerAngestellter.h"

// The own value of one spy; the spy makes it in each of its constructors and owns it.
class NORVELT_API CStatistikWertEinzelnerSpion : public TStatistikWertEinzelnerAngestellter<CSpion>
{
public:
  explicit CStatistikWertEinzelnerSpion(CSpion & spion) : TStatistikWertEinzelnerAngestellter(spion) {}
  ~CStatistikWertEinzelnerSpion() override = default;
};

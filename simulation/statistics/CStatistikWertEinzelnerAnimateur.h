#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/statistics/TStatistikWertEinzelnerAngestellter.h"

// The own value of one entertainer; the entertainer makes it in each of its constructors and owns it.
class CStatistikWertEinzelnerAnimateur : public TStatistikWertEinzelnerAngestellter<CAnimateur>
{
public:
  explicit CStatistikWertEinzelnerAnimateur(CAnimateur & animateur) : TStatistikWertEinzelnerAngestellter(animateur) {}
  ~CStatistikWertEinzelnerAnimateur() override = default;
};

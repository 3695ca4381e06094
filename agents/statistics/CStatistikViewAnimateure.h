#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewEinerArt.h"
#include "simulation/statistics/CStatistikWertAnimateure.h"

// The staff overview's weekly chart of the local player's entertainers: waiting, on the way, at work.
class TESSMAR_API CStatistikViewAnimateure
  : public TStatistikViewEinerArt<CStatistikWertAnimateure, &ASpieler::getStatistikWertAnimateure>
{
public:
  explicit CStatistikViewAnimateure(const CViewRechteck & rechteck);
  ~CStatistikViewAnimateure() override;
};

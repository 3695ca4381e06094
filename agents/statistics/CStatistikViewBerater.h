#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewEinerArt.h"
#include "simulation/statistics/CStatistikWertBerater.h"

// The staff overview's weekly chart of the local player's advisors: waiting, on the way, at work.
class TESSMAR_API CStatistikViewBerater
  : public TStatistikViewEinerArt<CStatistikWertBerater, &ASpieler::getStatistikWertBerater>
{
public:
  explicit CStatistikViewBerater(const CViewRechteck & rechteck);
  ~CStatistikViewBerater() override;
};

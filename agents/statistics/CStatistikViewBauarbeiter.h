#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewEinerArt.h"
#include "simulation/statistics/CStatistikWertBauarbeiter.h"

// The staff overview's weekly chart of the local player's builders: waiting, on the way, at work.
class TESSMAR_API CStatistikViewBauarbeiter
  : public TStatistikViewEinerArt<CStatistikWertBauarbeiter, &ASpieler::getStatistikWertBauarbeiter>
{
public:
  explicit CStatistikViewBauarbeiter(const CViewRechteck & rechteck);
  ~CStatistikViewBauarbeiter() override;
};

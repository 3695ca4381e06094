#pragma once

#include "agents/TessmarAPI.h"
#include "agents/statistics/TStatistikViewEinerArt.h"
#include "simulation/statistics/CStatistikWertSpione.h"

// The staff overview's weekly chart of the local player's spies: waiting, on the way, at work.
class TESSMAR_API CStatistikViewSpione
  : public TStatistikViewEinerArt<CStatistikWertSpione, &ASpieler::getStatistikWertSpione>
{
public:
  explicit CStatistikViewSpione(const CViewRechteck & rechteck);
  ~CStatistikViewSpione() override;
};

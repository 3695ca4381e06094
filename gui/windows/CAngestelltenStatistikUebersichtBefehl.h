#pragma once

#include "gui/windows/CAngestelltenStatistikUebersicht.h"

// The statistics overview as the staff command factory makes it for the statistics page of every
// staff kind; the kind makes no difference to it.
class CAngestelltenStatistikUebersichtBefehl : public CAngestelltenStatistikUebersicht
{
public:
  CAngestelltenStatistikUebersichtBefehl(const CViewRechteck & rechteck, CAngestellter * angestellter);
  ~CAngestelltenStatistikUebersichtBefehl() override;

  std::string getGrafikPfad() const override;
};

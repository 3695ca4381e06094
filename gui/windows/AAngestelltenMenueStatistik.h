#pragma once

#include "gui/windows/AAngestelltenMenue.h"

class CAngestelltenStatistikUebersicht;

// The statistics page of a staff member's window (its second tab): the member's statistics overview
// on the left two thirds of the button grid, on an inner background.
class PAVRIN_API AAngestelltenMenueStatistik : public AAngestelltenMenue
{
public:
  ~AAngestelltenMenueStatistik() override;

  CAngestelltenBefehlsSammlung * getSeitenSammlung() const { return mpSeitenSammlung; }
  // The overview in the page's group; null without one.
  CAngestelltenStatistikUebersicht * getUebersicht() const;

protected:
  AAngestelltenMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter);

private:
  CAngestelltenBefehlsSammlung * mpSeitenSammlung = nullptr; // through the staff command factory; null without it
};

#pragma once

#include "gui/framework/surfaces/AZeichenflaechenStrategie.h"

// The default of every view: a window of the view's rectangle onto its parent's surface. While the
// parent has only the null surface the view keeps what it has.
class PAVRIN_API CVirtuelleZeichenflaechenStrategie : public AZeichenflaechenStrategie
{
public:
  explicit CVirtuelleZeichenflaechenStrategie(CTView * view);

  IZeichenflaechenStrategie * clone() const override;
  void erstelleZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) override;
  // Never: the view's pixels are its parent's.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
};

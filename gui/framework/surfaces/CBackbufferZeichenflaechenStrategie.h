#pragma once

#include "gui/framework/surfaces/AZeichenflaechenStrategie.h"

// The screen's back buffer as the view's surface: for the root view and the mouse pointer, which
// paint the screen every frame themselves.
class PAVRIN_API CBackbufferZeichenflaechenStrategie : public AZeichenflaechenStrategie
{
public:
  explicit CBackbufferZeichenflaechenStrategie(CTView * view) : AZeichenflaechenStrategie(view) {}

  IZeichenflaechenStrategie * clone() const override;
  void erstelleZeichenflaeche(CZeichenflaeche & mutterZeichenflaeche) override;
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;
};

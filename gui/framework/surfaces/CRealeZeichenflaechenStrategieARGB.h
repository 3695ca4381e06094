#pragma once

#include "gui/framework/surfaces/ARealeZeichenflaechenStrategie.h"

// A render target of the view's own with alpha: the view lets a point through exactly where its
// visible children do.
class PAVRIN_API CRealeZeichenflaechenStrategieARGB : public ARealeZeichenflaechenStrategie
{
public:
  explicit CRealeZeichenflaechenStrategieARGB(CTView * view) : ARealeZeichenflaechenStrategie(view) {}

  IZeichenflaechenStrategie * clone() const override;
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;

protected:
  ARealeZeichenflaeche & produziere(int breite, int hoehe) override;
};

#pragma once

#include "gui/framework/surfaces/ARealeZeichenflaechenStrategie.h"

// A render target of the view's own, without alpha, copied onto the back buffer every frame.
class PAVRIN_API CRealeZeichenflaechenStrategie : public ARealeZeichenflaechenStrategie
{
public:
  explicit CRealeZeichenflaechenStrategie(CTView * view) : ARealeZeichenflaechenStrategie(view) {}

  IZeichenflaechenStrategie * clone() const override;
  // Never: the picture is opaque.
  bool anDieserStelleDurchsichtig(const CIntvector2D & stelle) override;

protected:
  ARealeZeichenflaeche & produziere(int breite, int hoehe) override;
};

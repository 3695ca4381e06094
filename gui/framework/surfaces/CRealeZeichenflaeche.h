#pragma once

#include "gui/framework/surfaces/ARealeZeichenflaeche.h"

// A real surface on a render target without alpha: the view's own opaque off-screen picture.
class PAVRIN_API CRealeZeichenflaeche : public ARealeZeichenflaeche
{
public:
  CRealeZeichenflaeche(CPavrinManager & manager, int breite, int hoehe, const CFloatVektor2D & skalierung);
};

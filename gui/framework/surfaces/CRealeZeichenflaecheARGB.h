#pragma once

#include "gui/framework/surfaces/ARealeZeichenflaeche.h"

// A real surface on a render target with alpha: where the view draws nothing the screen shows through.
class PAVRIN_API CRealeZeichenflaecheARGB : public ARealeZeichenflaeche
{
public:
  CRealeZeichenflaecheARGB(CPavrinManager & manager, int breite, int hoehe, const CFloatVektor2D & skalierung);
};

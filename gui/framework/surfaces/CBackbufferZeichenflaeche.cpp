/*
 * Covers the section the back buffer reports through getAusschnitt(), with the scaling fixed at
 * (1, 1).
 */
#include "gui/framework/surfaces/CBackbufferZeichenflaeche.h"

#include "graphics/IGrafikObjekt.h"

CBackbufferZeichenflaeche::CBackbufferZeichenflaeche(CPavrinManager & manager, IGrafikObjekt & backbuffer)
  : CZeichenflaeche(manager, backbuffer, backbuffer.getAusschnitt(), CFloatVektor2D(1.0f, 1.0f))
{
}

bool CBackbufferZeichenflaeche::istBackbufferZeichenflaeche() const { return true; }

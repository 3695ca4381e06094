/*
 * Differs from CRealeZeichenflaeche only in asking the engine for an ARGB target; size, scaling
 * and return work the same way.
 */
#include "gui/framework/surfaces/CRealeZeichenflaecheARGB.h"

#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"

CRealeZeichenflaecheARGB::CRealeZeichenflaecheARGB(CPavrinManager & manager, int breite, int hoehe,
                                                   const CFloatVektor2D & skalierung)
  : ARealeZeichenflaeche(manager, manager.getGrafikEngine()->produziereGrafikObjektARGB(breite, hoehe, 0, false),
                         breite, hoehe, skalierung)
{
}

/*
 * Has the engine produce an RGB target in the initialiser, because the base needs it at
 * construction; the base's destructor gives it back.
 */
#include "gui/framework/surfaces/CRealeZeichenflaeche.h"

#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"

CRealeZeichenflaeche::CRealeZeichenflaeche(CPavrinManager & manager, int breite, int hoehe,
                                           const CFloatVektor2D & skalierung)
  : ARealeZeichenflaeche(manager, manager.getGrafikEngine()->produziereGrafikObjektRGB(breite, hoehe, 0, false), breite,
                         hoehe, skalierung)
{
}

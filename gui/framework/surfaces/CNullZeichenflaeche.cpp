/*
 * Stands in for a missing surface by overriding the drawing calls with empty ones, so a view can
 * draw without first asking whether it has a surface.
 */
#include "gui/framework/surfaces/CNullZeichenflaeche.h"

#include "graphics/CGrafikObjekt.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/IGrafik.h"
#include "gui/framework/views/CPavrinManager.h"

// The base needs some picture to refer to, so the engine's null picture is used; the manager must
// already have its engine.
CNullZeichenflaeche::CNullZeichenflaeche(CPavrinManager & manager)
  : CZeichenflaeche(manager, manager.getGrafikEngine()->getGrafikObjektFabrik()->getNullGrafikObjekt(),
                    CRechteck(0, 0, 0, 0), CFloatVektor2D(1.0f, 1.0f))
{
}

void CNullZeichenflaeche::malen(const IGrafikObjekt &, int, int, const CRechteck *, std::uint32_t) {}

void CNullZeichenflaeche::malenSkaliert(const IGrafikObjekt &, float, float, const CRechteck *, float, float,
                                        std::uint32_t)
{
}

// Leaves the text unchanged and reports 0.
int CNullZeichenflaeche::textOut(std::wstring &, const CIntvector2D &, std::uint32_t, std::uint32_t, std::uint32_t)
{
  return 0;
}

bool CNullZeichenflaeche::istNullZeichenflaeche() const { return true; }

/*
 * Shows the engine's back buffer as a picture: device and size are taken once at construction, and
 * restoring and texture creation do nothing.
 */
#include "graphics/CBackbufferGrafikObjekt3D.h"

#include "graphics/CGrafik3D.h"

CBackbufferGrafikObjekt3D::CBackbufferGrafikObjekt3D() : CGrafikObjekt3D(CDateiName(""))
{
  // It never has a texture of its own to release.
  mTexturLoeschen = true;
  if (existiertGrafik3D())
  {
    mpDevice = getGrafik3D().getDevice();
    setGroesse(getGrafik3D().getAufloesungX(), getGrafik3D().getAufloesungY());
  }
  mTexturGroesse = CFloatVektor2D(getBreite(), getHoehe());
  mTransparentfarbe = 0;
  mIstBackbuffer = true;
  mIstZeichenflaeche = false;
}

CBackbufferGrafikObjekt3D::~CBackbufferGrafikObjekt3D() = default;

void CBackbufferGrafikObjekt3D::restaurieren() {}

void CBackbufferGrafikObjekt3D::erstelleTextur() {}

IDirect3DSurface8 * CBackbufferGrafikObjekt3D::getSurface()
{
  // Asked of the engine at each call, so no surface pointer is kept here; null without an engine.
  return existiertGrafik3D() ? getGrafik3D().getBackBufferSurface() : nullptr;
}

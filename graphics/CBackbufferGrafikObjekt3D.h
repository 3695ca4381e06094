#pragma once

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/QuilbeckAPI.h"

// The device's back buffer as a picture: the target that views copy their surfaces onto. It has
// no texture of its own and is never restored.
class QUILBECK_API CBackbufferGrafikObjekt3D : public CGrafikObjekt3D
{
public:
  CBackbufferGrafikObjekt3D();
  ~CBackbufferGrafikObjekt3D() override;

  void restaurieren() override;
  void erstelleTextur() override;
  // The engine's back-buffer surface.
  IDirect3DSurface8 * getSurface() override;
};

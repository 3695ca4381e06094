#pragma once

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/QuilbeckAPI.h"

// An empty drawing surface with alpha: a render-target texture that a view draws into and that is
// drawn translucently where it stayed empty.
class QUILBECK_API CARGBGrafikObjekt3D : public CGrafikObjekt3D
{
public:
  // With `maske` and a colour other than 0 the surface gets the all-transparent mask.
  CARGBGrafikObjekt3D(int breite, int hoehe, std::uint32_t farbe, bool maske);
  ~CARGBGrafikObjekt3D() override;

  void erstelleTextur() override;
};

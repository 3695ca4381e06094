#pragma once

#include "graphics/CGrafikObjekt3D.h"
#include "graphics/QuilbeckAPI.h"

// An empty drawing surface without alpha: a render-target texture that a view draws into.
class QUILBECK_API CRGBGrafikObjekt3D : public CGrafikObjekt3D
{
public:
  // With `maske` and a colour other than 0 the surface gets the all-transparent mask.
  CRGBGrafikObjekt3D(int breite, int hoehe, std::uint32_t farbe, bool maske);
  ~CRGBGrafikObjekt3D() override;

  void erstelleTextur() override;
};

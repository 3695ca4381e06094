/*
 * Sets up a drawing surface without alpha through the base class; erstelleTextur picks 16-bit
 * R5G6B5 under the low colour depth flag, otherwise 24-bit R8G8B8.
 */
#include "graphics/CRGBGrafikObjekt3D.h"

#include "foundation/CHelfer.h"

CRGBGrafikObjekt3D::CRGBGrafikObjekt3D(int breite, int hoehe, std::uint32_t farbe, bool maske)
  : CGrafikObjekt3D(CDateiName("Zeichenflaeche"))
{
  richteZeichenflaecheEin(breite, hoehe, farbe, maske);
}

CRGBGrafikObjekt3D::~CRGBGrafikObjekt3D() = default;

void CRGBGrafikObjekt3D::erstelleTextur()
{
  erstelleZeichenflaechenTextur(CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") ? D3DFMT_R5G6B5 : D3DFMT_R8G8B8);
}

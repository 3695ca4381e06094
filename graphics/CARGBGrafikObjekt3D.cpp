/*
 * Prepares an empty drawing surface of the given size and colour on construction, and creates its
 * texture with 4 bits per channel when the low colour depth flag is set, otherwise with 8.
 */
#include "graphics/CARGBGrafikObjekt3D.h"

#include "foundation/CHelfer.h"

CARGBGrafikObjekt3D::CARGBGrafikObjekt3D(int breite, int hoehe, std::uint32_t farbe, bool maske)
  : CGrafikObjekt3D(CDateiName("Zeichenflaeche"))
{
  richteZeichenflaecheEin(breite, hoehe, farbe, maske);
}

CARGBGrafikObjekt3D::~CARGBGrafikObjekt3D() = default;

void CARGBGrafikObjekt3D::erstelleTextur()
{
  erstelleZeichenflaechenTextur(CHelfer::istGlobalesFlagGesetzt("NiedrigeFarbtiefe") ? D3DFMT_A4R4G4B4
                                                                                      : D3DFMT_A8R8G8B8);
}

/*
 * Builds the placement cursor's rectangle from the building type's ground graphic.
 */
#include "gui/drawing/CGebaeudeCursor.h"

#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjekt3D.h"
#include "graphics/IGrafikObjekt.h"
#include "simulation/buildings/CGebaeudeTyp.h"

CGebaeudeCursor::CGebaeudeCursor(const CGebaeudeTyp & typ) : mpGebaeudeTyp(&typ)
{
  const IGrafikObjekt * grafik = getGrundGrafik(typ);
  if (grafik == nullptr)
    return;
  const float hoehe = static_cast<float>(grafik->getOriginalAusschnitt().getHoehe());
  // A picture 200 high with extent 2 puts the point at 200 - 88 = 112.
  mReferenzPunkt = CFloatVektor2D(75.0f, hoehe - 44.0f * static_cast<float>(typ.getAusdehnungSO()));
  setzeRechteck(grafik, mReferenzPunkt);
  setzeTexturKoordinaten(grafik);
}

IDirect3DTexture8 * CGebaeudeCursor::getTextur()
{
  // The cast yields null for a missing graphic as well as for one of another class.
  const auto * bild = dynamic_cast<const CGrafikObjekt3D *>(getGrundGrafik(*mpGebaeudeTyp));
  return bild != nullptr ? bild->getTextur() : nullptr;
}

#include "gui/drawing/AKnotenRechteck.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CRechteck.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/AAufsteller.h"
#include "platform/d3d/IDirect3DDevice8.h"

AKnotenRechteck::AKnotenRechteck() { setFarbe(0x88FF0000); }

void AKnotenRechteck::setFarbe(std::uint32_t farbe)
{
  for (SKnotenDaten & k : mpKnoten)
    k.farbe = farbe;
}

void AKnotenRechteck::setzeRechteck(const IGrafikObjekt * bild, const CFloatVektor2D & referenzPunkt)
{
  if (bild == nullptr)
    return;
  const CRechteck & original = bild->getOriginalAusschnitt();
  const float w = static_cast<float>(original.getBreite());
  const float h = static_cast<float>(original.getHoehe());
  const float rx = referenzPunkt.getX();
  const float ry = referenzPunkt.getY();
  const float g = mcVerhaeltnisFeldBreiteZuHoehe;
  const float xs[4] = {-rx, w - rx, -rx, w - rx};
  const float ys[4] = {-ry * g, -ry * g, (h - ry) * g, (h - ry) * g};
  for (int i = 0; i < mcAnzahlKnotenProCursor; ++i)
  {
    mpKnoten[static_cast<std::size_t>(i)].x = xs[i];
    mpKnoten[static_cast<std::size_t>(i)].y = ys[i];
    mpKnoten[static_cast<std::size_t>(i)].z = 0.0f;
  }
}

void AKnotenRechteck::setzeTexturKoordinaten(const IGrafikObjekt * bild)
{
  if (bild == nullptr)
    return;
  const CRechteck & ausschnitt = bild->getAusschnitt();
  const int teiler = AAufsteller::istTexturHalbiert(*bild) ? 2 : 1;
  const float l = static_cast<float>(ausschnitt.getPositionX() / teiler);
  const float t = static_cast<float>(ausschnitt.getPositionY() / teiler);
  const float r = static_cast<float>(ausschnitt.getRechts() / teiler);
  const float b = static_cast<float>(ausschnitt.getUnten() / teiler);
  const CFloatVektor2D textur = bild->getTexturGroesse();
  const float tus[4] = {l, r, l, r};
  const float tvs[4] = {t, t, b, b};
  for (std::size_t i = 0; i < mpKnoten.size(); ++i)
  {
    mpKnoten[i].tu = tus[i] / textur.getX();
    mpKnoten[i].tv = tvs[i] / textur.getY();
  }
}

void AKnotenRechteck::malen(IDirect3DDevice8 * device) const
{
  if (device == nullptr)
    return;
  device->DrawPrimitiveUP(D3DPT_TRIANGLESTRIP, mcAnzahlKnotenProCursor - 2, mpKnoten.data(), sizeof(SKnotenDaten));
}

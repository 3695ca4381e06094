/*
 * Leads the short drawing calls step by step to the full ones: first the whole source is filled in
 * as cut-out, then the whole target as clip rectangle. The full calls are left to the derived
 * engine, for which the two clipping helpers work out what remains visible and where it lands.
 * Pictures are made and recycled by a factory the derived engine has to install before the first
 * such call.
 */
#include "graphics/CGrafik.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"
#include "graphics/CGrafikObjektFabrik.h"
#include "graphics/IGrafikObjekt.h"

CGrafik::CGrafik(int aufloesungX, int aufloesungY, int farbtiefe)
  : mAufloesungX(aufloesungX), mAufloesungY(aufloesungY), mFarbtiefe(farbtiefe)
{
}

CGrafik::~CGrafik() = default;

void CGrafik::malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, std::uint32_t farbe)
{
  const CRechteck ausschnitt(0, 0, quelle.getBreite(), quelle.getHoehe());
  malen(ziel, quelle, x, y, &ausschnitt, farbe);
}

void CGrafik::malen(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, int x, int y, const CRechteck * ausschnitt,
                    std::uint32_t farbe)
{
  // Lives only for the duration of the call, so an implementation of the full draw must not keep
  // the pointer.
  const CRechteck klipp(0, 0, ziel.getBreite(), ziel.getHoehe());
  malen(ziel, quelle, x, y, ausschnitt, &klipp, farbe);
}

void CGrafik::malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y, float skalierungX,
                            float skalierungY, std::uint32_t farbe)
{
  const CRechteck ausschnitt(0, 0, quelle.getBreite(), quelle.getHoehe());
  malenSkaliert(ziel, quelle, x, y, &ausschnitt, skalierungX, skalierungY, farbe);
}

void CGrafik::malenSkaliert(IGrafikObjekt & ziel, const IGrafikObjekt & quelle, float x, float y,
                            const CRechteck * ausschnitt, float skalierungX, float skalierungY, std::uint32_t farbe)
{
  const CRechteck klipp(0, 0, ziel.getBreite(), ziel.getHoehe());
  malenSkaliert(ziel, quelle, x, y, ausschnitt, &klipp, skalierungX, skalierungY, farbe);
}

int CGrafik::getAufloesungX() const { return mAufloesungX; }

int CGrafik::getAufloesungY() const { return mAufloesungY; }

void CGrafik::setMausPosition(int x, int y)
{
  mMausX = x;
  mMausY = y;
}

void CGrafik::mausZeigerSichtbar(bool sichtbar) { mMausSichtbar = sichtbar; }

// Null until the derived engine has made the factory. The engine stays its owner.
CGrafikObjektFabrik * CGrafik::getGrafikObjektFabrik() { return mpGrafikObjektFabrik.get(); }

IGrafikObjekt & CGrafik::produziereGrafikObjektAusDatei(const std::string & name, std::uint32_t farbe, bool maske,
                                                        const CRechteck * ausschnitt)
{
  // Dereferenced without a test, here and in the other producing and recycling calls: the factory
  // must exist by then.
  return mpGrafikObjektFabrik->produziereGrafikObjektAusDatei(name, farbe, maske, ausschnitt);
}

IGrafikObjekt & CGrafik::produziereGrafikObjektAusDatei(const CDateiName & name, std::uint32_t farbe, bool maske,
                                                        const CRechteck * ausschnitt)
{
  return mpGrafikObjektFabrik->produziereGrafikObjektAusDatei(name.getName(), farbe, maske, ausschnitt);
}

IGrafikObjekt & CGrafik::produziereGrafikObjektRGB(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  return mpGrafikObjektFabrik->produziereGrafikObjektRGB(breite, hoehe, farbe, maske);
}

IGrafikObjekt & CGrafik::produziereGrafikObjektARGB(int breite, int hoehe, std::uint32_t farbe, bool maske)
{
  return mpGrafikObjektFabrik->produziereGrafikObjektARGB(breite, hoehe, farbe, maske);
}

void CGrafik::recycleGrafikObjekt(IGrafikObjekt * objekt) { mpGrafikObjektFabrik->recycleGrafikObjekt(objekt); }

bool CGrafik::klippEs(int & x, int & y, const CRechteck * ausschnitt, const CRechteck * klipp, RECT & quelle)
{
  const int links = klipp->getPositionX();
  const int oben = klipp->getPositionY();
  const int rechts = links + klipp->getBreite();
  const int unten = oben + klipp->getHoehe();
  const int breite = ausschnitt->getBreite();
  const int hoehe = ausschnitt->getHoehe();
  // Sorts out what lies wholly outside. Rectangles that merely touch still pass and are caught by
  // the emptiness test at the end.
  if (!(x <= rechts && y <= unten && x + breite >= links && y + hoehe >= oben))
    return false;

  quelle.left = ausschnitt->getPositionX();
  quelle.top = ausschnitt->getPositionY();
  quelle.right = quelle.left + breite;
  quelle.bottom = quelle.top + hoehe;
  // The new position is kept apart because the right and bottom tests still need the original one,
  // and because the caller's x and y must stay unchanged when nothing is left to draw.
  int neuX = x;
  int neuY = y;
  if (x < links)
  {
    // What sticks out on the left is skipped in the source: a cut-out starting at 10 and placed at
    // x = -30 against a clip edge of 0 is read from 40 and drawn at 0.
    quelle.left += links - x;
    neuX = links;
  }
  if (y < oben)
  {
    quelle.top += oben - y;
    neuY = oben;
  }
  // A width of 100 placed at x = 600 against an edge of 640 loses 60 columns and keeps 40.
  if (x + breite > rechts)
    quelle.right -= x + breite - rechts;
  if (y + hoehe > unten)
    quelle.bottom -= y + hoehe - unten;
  // Also catches an empty cut-out and one that only touches the clip rectangle, where the edges
  // meet.
  if (quelle.right <= quelle.left || quelle.bottom <= quelle.top)
    return false;
  x = neuX;
  y = neuY;
  return true;
}

bool CGrafik::klippEsSkaliert(float & x, float & y, const CRechteck * ausschnitt, const CRechteck * klipp,
                              float & skalierungX, float & skalierungY, RECT & quelle)
{
  // A factor of 0 or less has no drawn size.
  if (!(skalierungX > 0.0f && skalierungY > 0.0f))
    return false;
  const float links = static_cast<float>(klipp->getPositionX());
  const float oben = static_cast<float>(klipp->getPositionY());
  const float rechts = static_cast<float>(klipp->getPositionX() + klipp->getBreite());
  const float unten = static_cast<float>(klipp->getPositionY() + klipp->getHoehe());
  // The factors count source pixels per drawn pixel, so smaller ones enlarge: 100 pixels at 0.5
  // are drawn 200 wide.
  const float w = static_cast<float>(ausschnitt->getBreite()) / skalierungX;
  const float h = static_cast<float>(ausschnitt->getHoehe()) / skalierungY;
  if (!(x <= rechts && y <= unten && w + x >= links && h + y >= oben))
    return false;

  CFloatRechteck f(*ausschnitt);
  float neuX = x;
  float neuY = y;
  if (x < links)
  {
    // The overhang is measured in drawn pixels and has to be converted to source pixels: 31 at a
    // factor of 0.5 cut away 15.5.
    f.setLinks(f.getLinks() + (links - x) * skalierungX);
    neuX = links;
  }
  if (y < oben)
  {
    f.setOben(f.getOben() + (oben - y) * skalierungY);
    neuY = oben;
  }
  if (w + x > rechts)
    f.setRechts(f.getRechts() - (w + x - rechts) * skalierungX);
  if (h + y > unten)
    f.setUnten(f.getUnten() - (h + y - unten) * skalierungY);
  // Besides ending an empty draw, this keeps the divisions below from dividing by zero.
  if (f.getRechts() <= f.getLinks() || f.getUnten() <= f.getOben())
    return false;

  // An exact span from 15.5 to 100 is 84.5 wide and drawn 169 wide at 0.5. Widened to 15 to 100 it
  // measures 85, so the factor rises to 85 / 84.5 * 0.5, about 0.503, and 85 divided by that is
  // 169 again.
  quelle = f.getUmschliessendesRECT();
  // The widened whole-pixel rectangle must still be drawn at the size of the exact one.
  skalierungY = static_cast<float>(quelle.bottom - quelle.top) / (f.getUnten() - f.getOben()) * skalierungY;
  skalierungX = static_cast<float>(quelle.right - quelle.left) / (f.getRechts() - f.getLinks()) * skalierungX;
  x = neuX;
  y = neuY;
  return true;
}

/*
 * Converts rectangles between float edges, whole pixels, percentages and text. The object stores
 * four edges, while the text form, the percent conversions and the four-value constructor work
 * with position and size, so right and bottom are recomputed as left plus width and top plus
 * height.
 */
#include "foundation/CFloatRechteck.h"

#include "foundation/Abschneiden.h"
#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <istream>
#include <ostream>

CFloatRechteck::CFloatRechteck(const RECT & rechteck)
  : mLinks(static_cast<float>(rechteck.left)), mOben(static_cast<float>(rechteck.top)),
    mRechts(static_cast<float>(rechteck.right)), mUnten(static_cast<float>(rechteck.bottom))
{
}

// The integer rectangle's right and bottom are its last covered pixels, so 1 is added to get
// exclusive edges: 0 to 9 becomes 0 to 10, with a width of 10. The RECT constructor takes its
// edges over unchanged.
CFloatRechteck::CFloatRechteck(const CRechteck & rechteck)
  : mLinks(static_cast<float>(rechteck.getPositionX())), mOben(static_cast<float>(rechteck.getPositionY())),
    mRechts(static_cast<float>(rechteck.getRechts() + 1)), mUnten(static_cast<float>(rechteck.getUnten() + 1))
{
}

RECT CFloatRechteck::getGerundetesRECT() const
{
  auto runde = [](float wert) { return schneideAb(static_cast<double>(wert + 0.5f)); };
  return {runde(mLinks), runde(mOben), runde(mRechts), runde(mUnten)};
}

RECT CFloatRechteck::getUmschliessendesRECT() const
{
  auto ab = [](float wert) { return schneideAb(static_cast<double>(wert)); };
  // Adding 0.9999 before the cut lifts 3.2 to 4 but leaves a whole edge such as 3.0 at 3.
  return {ab(mLinks), ab(mOben), ab(mRechts + 0.9999f), ab(mUnten + 0.9999f)};
}

void CFloatRechteck::PasseInRahmenEin(const CFloatRechteck & rahmen)
{
  mLinks = std::max(mLinks, rahmen.mLinks);
  mOben = std::max(mOben, rahmen.mOben);
  // Left and top must be clipped first, since they are the lower bounds here. A rectangle from 120
  // to 150 in a frame from 0 to 100 keeps left 120; its right becomes 100, then is raised to 120,
  // so the width is 0 and not negative.
  mRechts = std::max(mLinks, std::min(mRechts, rahmen.mRechts));
  mUnten = std::max(mOben, std::min(mUnten, rahmen.mUnten));
}

bool CFloatRechteck::operator==(const CFloatRechteck & anderes) const
{
  // Exact comparison without tolerance: edges that differ only by rounding are unequal.
  return mLinks == anderes.mLinks && mOben == anderes.mOben && mRechts == anderes.mRechts &&
         mUnten == anderes.mUnten;
}

std::string CFloatRechteck::getAlsString() const
{
  return "(" + Float2String(mLinks) + "," + Float2String(mOben) + "," + Float2String(getBreite()) + "," +
         Float2String(getHoehe()) + ")";
}

CRechteck ProzentToPixel(const CFloatRechteck & prozent, int w, int h)
{
  // Left and width scale with w, top and height with h. The size is converted on its own, not as
  // the difference of two converted edges.
  return {ProzentToPixel(prozent.getLinks(), w), ProzentToPixel(prozent.getOben(), h),
          ProzentToPixel(prozent.getBreite(), w), ProzentToPixel(prozent.getHoehe(), h)};
}

CFloatRechteck PixelToProzent(const CRechteck & pixel, int w, int h)
{
  return {PixelToProzent(pixel.getPositionX(), w), PixelToProzent(pixel.getPositionY(), h),
          PixelToProzent(pixel.getBreite(), w), PixelToProzent(pixel.getHoehe(), h)};
}

std::ostream & operator<<(std::ostream & aus, const CFloatRechteck & rechteck)
{
  return aus << '(' << static_cast<double>(rechteck.getLinks()) << ',' << static_cast<double>(rechteck.getOben())
             << ',' << static_cast<double>(rechteck.getBreite()) << ',' << static_cast<double>(rechteck.getHoehe())
             << ')';
}

std::istream & operator>>(std::istream & ein, CFloatRechteck & rechteck)
{
  // Each value is followed by one character, stepped over as it stands; another than the written one
  // is named.
  float werte[4] = {};
  // The target is assigned only after all four values were read, so a failed read leaves it
  // unchanged. "(10,20,30,40)" gives right 40 and bottom 60.
  if (leseVierWerteUngeprueftGetrennt(ein, werte, "ein Rechteck"))
    rechteck = CFloatRechteck(werte[0], werte[1], werte[2], werte[3]);
  return ein;
}

/*
 * Builds integer rectangles from other forms, clips and splits them, and converts them to and from
 * text. A rectangle is kept as left, top, width and height, so right and bottom edges are computed
 * when needed. Clipping runs one helper over each axis in turn. The two cutting methods shrink the
 * rectangle itself; the second also hands back a further piece, because one rectangle cannot hold
 * what remains around a corner or a middle strip.
 */
#include "foundation/CRechteck.h"

#include "foundation/Abschneiden.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/LeseRegel.h"

#include <algorithm>
#include <istream>
#include <ostream>

CRechteck::CRechteck(const CIntvector2D & position, const CIntvector2D & groesse)
  : mOben(position.getY()), mLinks(position.getX()), mHoehe(groesse.getY()), mBreite(groesse.getX())
{
}

// RECT holds edges, so width and height are the differences of opposite edges.
CRechteck::CRechteck(const RECT & rechteck)
  : mOben(rechteck.top), mLinks(rechteck.left), mHoehe(rechteck.bottom - rechteck.top),
    mBreite(rechteck.right - rechteck.left)
{
}

CRechteck::CRechteck(const CFloatRechteck & rechteck)
{
  setPosition(CIntvector2D(rechteck.getPosition()));
  // The difference of the edges is truncated, not each edge: from 0.5 to 2.25 gives 1.75, so a
  // width of 1.
  mBreite = schneideAb(static_cast<double>(rechteck.getRechts() - rechteck.getLinks()));
  mHoehe = schneideAb(static_cast<double>(rechteck.getUnten() - rechteck.getOben()));
}

// The pixels are worked out once, here; a later change of the screen resolution does not reach
// this rectangle.
CRechteck::CRechteck(const std::string & layoutName)
  : CRechteck(ProzentToPixel(CRechteckeVerzeichnis().getRechteck(layoutName), CHelfer::getBildschirmAufloesungX(),
                             CHelfer::getBildschirmAufloesungY()))
{
}

void CRechteck::setGroesse(const CIntvector2D & groesse)
{
  mBreite = groesse.getX();
  mHoehe = groesse.getY();
}

void CRechteck::setPosition(const CIntvector2D & position)
{
  mLinks = position.getX();
  mOben = position.getY();
}

bool CRechteck::istIntvector2DInRechteck(const CIntvector2D & punkt) const
{
  // In 64 bits: a rectangle near the integer limit must not wrap around.
  const std::int64_t x = punkt.getX(), y = punkt.getY();
  // Left and top edges belong to the rectangle, right and bottom do not: with start 0 and width
  // 10, x = 9 is inside and 10 is outside. A width or height of 0 contains no point.
  return mLinks <= x && x < std::int64_t{mLinks} + mBreite && mOben <= y && y < std::int64_t{mOben} + mHoehe;
}

bool CRechteck::schneidetRechteck(const CRechteck & anderes) const
{
  return istIntvector2DInRechteck(anderes.getObenLinks()) || istIntvector2DInRechteck(anderes.getObenRechts()) ||
         istIntvector2DInRechteck(anderes.getUntenLinks()) || istIntvector2DInRechteck(anderes.getUntenRechts());
}

bool CRechteck::operator==(const CRechteck & anderes) const
{
  return mOben == anderes.mOben && mLinks == anderes.mLinks && mHoehe == anderes.mHoehe && mBreite == anderes.mBreite;
}

namespace
{
// One axis of the clipping: start and length clipped to the frame's start and length.
void passeEin(std::int32_t & anfang, std::int32_t & laenge, std::int32_t rahmenAnfang, std::int32_t rahmenLaenge)
{
  // The old end must be taken before the start moves. Start 5 and length 10 in a frame from 8 with
  // length 20: the end is 15, the start becomes 8 and the length 7.
  const std::int64_t altesEnde = std::int64_t{anfang} + laenge;
  anfang = std::max(anfang, rahmenAnfang);
  const std::int64_t neueLaenge = std::min(std::int64_t{rahmenAnfang} + rahmenLaenge, altesEnde) - anfang;
  // Without overlap the difference is negative and becomes 0: start 0 and length 5 against a frame
  // from 10 gives start 10, length 0.
  laenge = static_cast<std::int32_t>(std::max<std::int64_t>(neueLaenge, 0));
}
} // namespace

void CRechteck::PasseInRechteckEin(const CRechteck & rahmen)
{
  passeEin(mLinks, mBreite, rahmen.mLinks, rahmen.mBreite);
  passeEin(mOben, mHoehe, rahmen.mOben, rahmen.mHoehe);
}

CRechteck CRechteck::getSchnittRechteck(const CRechteck & anderes) const
{
  CRechteck schnitt(*this);
  schnitt.PasseInRechteckEin(anderes);
  return schnitt;
}

bool CRechteck::schneideTeilRechteckAbWennMoeglich(const CRechteck & teil)
{
  // A part of equal height can only come off the left or right side. Its vertical position is not
  // compared, so the caller has to pass a part lying inside this rectangle.
  if (teil.mHoehe == mHoehe)
  {
    if (teil.mLinks == mLinks)
    {
      mLinks += teil.mBreite;
      mBreite -= teil.mBreite;
      return true;
    }
    if (teil.getRechts() == getRechts())
    {
      mBreite -= teil.mBreite;
      return true;
    }
    // A strip of full height touching neither side would leave two pieces, so nothing is changed.
    return false;
  }
  if (teil.mBreite != mBreite)
    return false;
  if (teil.mOben == mOben)
    mOben += teil.mHoehe;
  else if (teil.getUnten() != getUnten())
    return false;
  // Shared by both cuts: at the top the start has already moved down, at the bottom it stays.
  // Taking (0,0,10,3) from (0,0,10,10) leaves (0,3,10,7).
  mHoehe -= teil.mHoehe;
  return true;
}

CRechteck CRechteck::schneideTeilRechteckHerausUndErhalteZusaetzlichesRechteck(const CRechteck & teil)
{
  // The old measures are copied first, since the returned piece is computed after the members have
  // changed.
  const CRechteck s(*this);
  const CRechteck & p = teil;
  // For a corner, this rectangle keeps the full-width band and the piece beside the part is
  // returned. Cutting (0,0,4,3) from (0,0,10,10) leaves (0,3,10,7) and returns (4,0,6,3). Either
  // one can be empty when the part spans a whole side.
  if (p.getObenLinks() == s.getObenLinks())
  {
    mOben += p.mHoehe;
    mHoehe -= p.mHoehe;
    return {p.mLinks + p.mBreite, p.mOben, s.mBreite - p.mBreite, p.mHoehe};
  }
  if (p.getObenRechts() == s.getObenRechts())
  {
    mOben += p.mHoehe;
    mHoehe -= p.mHoehe;
    return {s.mLinks, p.mOben, s.mBreite - p.mBreite, p.mHoehe};
  }
  if (p.getUntenLinks() == s.getUntenLinks())
  {
    mHoehe -= p.mHoehe;
    return {s.mLinks + p.mBreite, p.mOben, s.mBreite - p.mBreite, p.mHoehe};
  }
  if (p.getUntenRechts() == s.getUntenRechts())
  {
    mHoehe -= p.mHoehe;
    return {s.mLinks, p.mOben, s.mBreite - p.mBreite, p.mHoehe};
  }
  // A full-width strip in the middle: the band above stays here and the one below is returned.
  // Cutting (0,4,10,2) from (0,0,10,10) leaves (0,0,10,4) and returns (0,6,10,4).
  if (p.mLinks == s.mLinks && p.mBreite == s.mBreite)
  {
    mHoehe = p.mOben - s.mOben;
    return {s.mLinks, p.mOben + p.mHoehe, s.mBreite, s.mOben + s.mHoehe - p.mOben - p.mHoehe};
  }
  if (p.mOben == s.mOben && p.mHoehe == s.mHoehe)
  {
    mBreite = p.mLinks - s.mLinks;
    return {p.mLinks + p.mBreite, s.mOben, s.mLinks + s.mBreite - p.mLinks - p.mBreite, s.mHoehe};
  }
  // No case matched: this rectangle is unchanged and the returned one is empty.
  return {0, 0, 0, 0};
}

std::string CRechteck::getAlsString() const
{
  return "(" + Int2String(mLinks) + "," + Int2String(mOben) + "," + Int2String(mBreite) + "," + Int2String(mHoehe) +
         ")";
}

CRechteck KleinstesUmschliessendesRechteck(const CRechteck & a, const CRechteck & b)
{
  // A degenerate rectangle must not stretch the result through its position alone. If both are
  // degenerate, b is returned.
  if (a.degeneriert())
    return b;
  if (b.degeneriert())
    return a;
  const int links = std::min(a.getPositionX(), b.getPositionX());
  const int oben = std::min(a.getPositionY(), b.getPositionY());
  // Far edges are compared, then turned back into sizes: (0,0,2,2) and (5,5,1,1) give (0,0,6,6).
  const int rechts = std::max(a.getPositionX() + a.getBreite(), b.getPositionX() + b.getBreite());
  const int unten = std::max(a.getPositionY() + a.getHoehe(), b.getPositionY() + b.getHoehe());
  return {links, oben, rechts - links, unten - oben};
}

std::ostream & operator<<(std::ostream & aus, const CRechteck & rechteck)
{
  return aus << '(' << rechteck.getPositionX() << ',' << rechteck.getPositionY() << ',' << rechteck.getBreite() << ','
             << rechteck.getHoehe() << ')';
}

std::istream & operator>>(std::istream & ein, CRechteck & rechteck)
{
  // Each value is followed by one character, stepped over as it stands; another than the written one
  // is named.
  std::int32_t werte[4] = {};
  // Assigned only when the helper reports success, so a failed read leaves the rectangle as it
  // was.
  if (leseVierWerteUngeprueftGetrennt(ein, werte, "ein Rechteck"))
    rechteck = CRechteck(werte[0], werte[1], werte[2], werte[3]);
  return ein;
}

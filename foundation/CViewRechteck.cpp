/*
 * Builds the pixel rectangle of a view, either by converting percent values for a resolution or by
 * taking pixels as they come. The conversion happens once, in the base-class initialiser, so the
 * stored resolution only records what the pixels belong to.
 */
#include "foundation/CViewRechteck.h"

#include "foundation/CRechteckeVerzeichnis.h"

namespace
{
// What a view not made for a particular screen is taken to be scaled for.
constexpr int ckStandardBreite = 1024;
constexpr int ckStandardHoehe = 768;
} // namespace

CViewRechteck::CViewRechteck(const std::string & name, const CIntvector2D & aufloesung)
  : CRechteck(ProzentToPixel(CRechteckeVerzeichnis().getRechteck(name), aufloesung.getX(), aufloesung.getY())),
    mName(name), mWoranSkaliert(aufloesung)
{
}

CViewRechteck::CViewRechteck(const CFloatRechteck & prozent, const CIntvector2D & aufloesung)
  : CRechteck(ProzentToPixel(prozent, aufloesung.getX(), aufloesung.getY())), mName("OhneNamen"),
    mWoranSkaliert(aufloesung)
{
}

// The pixels are taken over unscaled; the resolution is only noted beside them.
CViewRechteck::CViewRechteck(const CRechteck & pixel, const CIntvector2D & aufloesung)
  : CRechteck(pixel), mName("OhneNamen"), mWoranSkaliert(aufloesung)
{
}

CViewRechteck::CViewRechteck(const CRechteck & pixel)
  : CRechteck(pixel), mName("unbekannt"), mWoranSkaliert(ckStandardBreite, ckStandardHoehe)
{
}

CViewRechteck::CViewRechteck() : mName("unbekannt"), mWoranSkaliert(ckStandardBreite, ckStandardHoehe) {}

CFloatRechteck CViewRechteck::getRechteck(const std::string & name) const
{
  // Looks up the name passed in, not mName, and leaves this object's pixels untouched.
  return CRechteckeVerzeichnis().getRechteck(name);
}

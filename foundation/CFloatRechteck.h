#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatVektor2D.h"
#include "platform/windows/Rechteck.h"

#include <iosfwd>
#include <string>

class CRechteck;

// Float rectangle with exclusive right and bottom edges. Screen layouts are given in it, in percent of
// the screen (0..100).
class BRODMIN_API CFloatRechteck
{
public:
  CFloatRechteck() = default;
  CFloatRechteck(float links, float oben, float breite, float hoehe)
    : mLinks(links), mOben(oben), mRechts(links + breite), mUnten(oben + hoehe)
  {
  }
  explicit CFloatRechteck(const RECT & rechteck);
  explicit CFloatRechteck(const CRechteck & rechteck);
  CFloatRechteck(const CFloatRechteck &) = default;
  CFloatRechteck & operator=(const CFloatRechteck &) = default;
  virtual ~CFloatRechteck() = default;

  float getLinks() const { return mLinks; }
  float getOben() const { return mOben; }
  float getRechts() const { return mRechts; }
  float getUnten() const { return mUnten; }
  void setLinks(float links) { mLinks = links; }
  void setOben(float oben) { mOben = oben; }
  void setRechts(float rechts) { mRechts = rechts; }
  void setUnten(float unten) { mUnten = unten; }

  float getBreite() const { return mRechts - mLinks; }
  float getHoehe() const { return mUnten - mOben; }
  void setBreite(float breite) { mRechts = mLinks + breite; }
  void setHoehe(float hoehe) { mUnten = mOben + hoehe; }
  CFloatVektor2D getPosition() const { return {mLinks, mOben}; }
  CFloatVektor2D getGroesse() const { return {getBreite(), getHoehe()}; }

  // Each edge rounded (value + 0.5, truncated).
  RECT getGerundetesRECT() const;
  // Left and top truncated, right and bottom pushed out to the next whole value: covers every pixel touched.
  RECT getUmschliessendesRECT() const;

  // Clips in place to the frame; outside it the rectangle keeps no width or height.
  void PasseInRahmenEin(const CFloatRechteck & rahmen);

  bool operator==(const CFloatRechteck & anderes) const;

  // "(left,top,width,height)" with two decimals each.
  std::string getAlsString() const;

private:
  float mLinks = 0.0f;
  float mOben = 0.0f;
  float mRechts = 0.0f;
  float mUnten = 0.0f;
};

// Percent of a screen of w x h pixels to pixels and back, edge by edge as the scalar conversions do.
BRODMIN_API CRechteck ProzentToPixel(const CFloatRechteck & prozent, int w, int h);
BRODMIN_API CFloatRechteck PixelToProzent(const CRechteck & pixel, int w, int h);

// Text form "(left,top,width,height)", each value in the stream's current floating-point format;
// the separators are not checked when reading.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CFloatRechteck & rechteck);
BRODMIN_API std::istream & operator>>(std::istream & ein, CFloatRechteck & rechteck);

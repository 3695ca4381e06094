#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CIntvector2D.h"
#include "platform/windows/Rechteck.h"

#include <cstdint>
#include <iosfwd>
#include <string>

class CFloatRechteck;

// Pixel rectangle: clipping, drawing, hit tests, picture cut-outs. The right column and the bottom
// row are inclusive (left + width - 1, top + height - 1); a rectangle without width or height is
// degenerate.
class BRODMIN_API CRechteck
{
public:
  CRechteck() = default;
  CRechteck(int breite, int hoehe) : mHoehe(hoehe), mBreite(breite) {}
  CRechteck(const CIntvector2D & position, const CIntvector2D & groesse);
  CRechteck(int links, int oben, int breite, int hoehe) : mOben(oben), mLinks(links), mHoehe(hoehe), mBreite(breite) {}
  explicit CRechteck(const RECT & rechteck);
  // The position is rounded (value + 0.5, truncated), the size truncated.
  explicit CRechteck(const CFloatRechteck & rechteck);
  // The layout rectangle of that name, in pixels of the current screen resolution.
  explicit CRechteck(const std::string & layoutName);
  CRechteck(const CRechteck &) = default;
  CRechteck & operator=(const CRechteck &) = default;
  virtual ~CRechteck() = default;

  int getPositionX() const { return mLinks; }
  int getPositionY() const { return mOben; }
  int getBreite() const { return mBreite; }
  int getHoehe() const { return mHoehe; }
  void setPositionX(int x) { mLinks = x; }
  void setPositionY(int y) { mOben = y; }
  void setBreite(int breite) { mBreite = breite; }
  void setHoehe(int hoehe) { mHoehe = hoehe; }

  CIntvector2D getPosition() const { return {mLinks, mOben}; }
  CIntvector2D getObenLinks() const { return {mLinks, mOben}; }
  CIntvector2D getObenRechts() const { return {getRechts(), mOben}; }
  CIntvector2D getUntenLinks() const { return {mLinks, getUnten()}; }
  CIntvector2D getUntenRechts() const { return {getRechts(), getUnten()}; }
  int getRechts() const { return mLinks + mBreite - 1; }
  int getUnten() const { return mOben + mHoehe - 1; }

  CIntvector2D getGroesse() const { return {mBreite, mHoehe}; }
  void setGroesse(const CIntvector2D & groesse);
  void setPosition(const CIntvector2D & position);
  void setRechteck(const CRechteck & rechteck) { *this = rechteck; }

  bool degeneriert() const { return mBreite <= 0 || mHoehe <= 0; }
  bool istIntvector2DInRechteck(const CIntvector2D & punkt) const;
  // True when one of the other's four corners lies inside: a rectangle that encloses this one, or
  // crosses it without a corner inside, does not count.
  bool schneidetRechteck(const CRechteck & anderes) const;

  bool operator==(const CRechteck & anderes) const;
  bool operator!=(const CRechteck & anderes) const { return !(*this == anderes); }

  // Clips in place to the frame; a rectangle outside it keeps no width or height.
  void PasseInRechteckEin(const CRechteck & rahmen);
  CRechteck getSchnittRechteck(const CRechteck & anderes) const;
  // Cuts a part that forms a whole edge strip off this rectangle; false when it is no such strip.
  bool schneideTeilRechteckAbWennMoeglich(const CRechteck & teil);
  // Removes a part: keeps one remainder here and returns the other, so that this rectangle, the part
  // and the result cover the old rectangle without overlap. A part touching neither a corner nor a
  // full side leaves this rectangle as it is and returns (0, 0, 0, 0).
  CRechteck schneideTeilRechteckHerausUndErhalteZusaetzlichesRechteck(const CRechteck & teil);

  // "(left,top,width,height)"
  std::string getAlsString() const;

private:
  std::int32_t mOben = 0;
  std::int32_t mLinks = 0;
  std::int32_t mHoehe = 0;
  std::int32_t mBreite = 0;
};

// The bounding box of both; a degenerate one does not count.
BRODMIN_API CRechteck KleinstesUmschliessendesRechteck(const CRechteck & a, const CRechteck & b);

// Text form "(left,top,width,height)"; the separators are not checked when reading.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CRechteck & rechteck);
BRODMIN_API std::istream & operator>>(std::istream & ein, CRechteck & rechteck);

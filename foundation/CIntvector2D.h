#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <iosfwd>
#include <list>

class CFloatVektor2D;
class CKoordinate;

// Integer vector: screen pixels, map offsets, sizes. A plain value.
class BRODMIN_API CIntvector2D
{
public:
  CIntvector2D() = default;
  CIntvector2D(int x, int y) : mX(x), mY(y) {}
  // Adds 0.5 and truncates toward zero: rounding for positive values only (-1.7 gives -1).
  explicit CIntvector2D(const CFloatVektor2D & vektor);
  // x is the column, y the row.
  explicit CIntvector2D(const CKoordinate & koordinate);
  explicit CIntvector2D(std::istream & ein);

  int getX() const { return mX; }
  int getY() const { return mY; }
  void setX(int x) { mX = x; }
  void setY(int y) { mY = y; }

  CIntvector2D & operator+=(CIntvector2D anderer);
  CIntvector2D & operator-=(CIntvector2D anderer);
  CIntvector2D operator+(const CIntvector2D & anderer) const;
  CIntvector2D operator-(const CIntvector2D & anderer) const;
  bool operator==(const CIntvector2D & anderer) const { return mX == anderer.mX && mY == anderer.mY; }
  bool operator!=(const CIntvector2D & anderer) const { return !(*this == anderer); }
  // Row first, then column: the order in which a screen is scanned.
  bool operator<(const CIntvector2D & anderer) const;
  CIntvector2D operator*(float faktor) const;
  CIntvector2D operator*(int faktor) const;
  CIntvector2D operator/(float divisor) const;
  CIntvector2D operator/(int divisor) const;

  int getLaenge() const;

private:
  std::int32_t mX = 0;
  std::int32_t mY = 0;
};

// Text form "(x,y)"; the separators are not checked when reading.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CIntvector2D & vektor);
BRODMIN_API std::istream & operator>>(std::istream & ein, CIntvector2D & vektor);

// Text form "{ (1,2)(3,4) }".
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const std::list<CIntvector2D> & liste);
BRODMIN_API std::istream & operator>>(std::istream & ein, std::list<CIntvector2D> & liste);

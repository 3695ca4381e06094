#pragma once

#include "foundation/BrodminAPI.h"

#include <cstdint>
#include <iosfwd>

class CFloatVektor2D;
class CIntvector2D;

// An angle in whole degrees, 0..359. 0 points up the screen (negative y), 90 to the right:
// angles grow clockwise on a screen whose y axis points down.
class BRODMIN_API CGrad
{
public:
  CGrad() = default;
  CGrad(int grad) : mWinkel(konvertiere(grad)) {}
  // The direction from b to a. Two equal points give 0.
  CGrad(const CFloatVektor2D & a, const CFloatVektor2D & b);
  CGrad(const CIntvector2D & a, const CIntvector2D & b);
  explicit CGrad(std::istream & ein);
  CGrad(const CGrad &) = default;
  CGrad & operator=(const CGrad &) = default;
  virtual ~CGrad() = default;

  void setWinkel(int grad) { mWinkel = konvertiere(grad); }
  int getWinkel() const { return mWinkel; }

  bool operator==(int grad) const { return konvertiere(grad) == mWinkel; }
  bool operator==(const CGrad & anderer) const { return mWinkel == anderer.mWinkel; }
  bool operator<(const CGrad & anderer) const { return mWinkel < anderer.mWinkel; }
  bool operator>(const CGrad & anderer) const { return mWinkel > anderer.mWinkel; }
  CGrad operator+(const CGrad & anderer) const { return CGrad(mWinkel + anderer.mWinkel); }
  CGrad operator-(const CGrad & anderer) const { return CGrad(mWinkel - anderer.mWinkel); }
  CGrad operator*(int faktor) const;

private:
  // The mathematical remainder modulo 360, also for negative values.
  static int konvertiere(int grad);

  std::int32_t mWinkel = 0;
};

// The smaller angle between two directions, 0..180.
BRODMIN_API CGrad WinkelDifferenz(const CGrad & a, const CGrad & b);

// Text form: the decimal angle followed by the byte 176, the degree sign of the game's code page.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CGrad & grad);
BRODMIN_API std::istream & operator>>(std::istream & ein, CGrad & grad);

#pragma once

#include "foundation/BrodminAPI.h"

#include <iosfwd>

class CIntvector2D;

// Float vector: positions of moving objects and scene coordinates.
class BRODMIN_API CFloatVektor2D
{
public:
  CFloatVektor2D() = default;
  CFloatVektor2D(float x, float y) : mX(x), mY(y) {}
  CFloatVektor2D(int x, int y) : mX(static_cast<float>(x)), mY(static_cast<float>(y)) {}
  explicit CFloatVektor2D(const CIntvector2D & vektor);
  CFloatVektor2D(const CFloatVektor2D &) = default;
  CFloatVektor2D & operator=(const CFloatVektor2D &) = default;
  virtual ~CFloatVektor2D() = default;

  float getX() const { return mX; }
  float getY() const { return mY; }
  void setX(float x) { mX = x; }
  void setY(float y) { mY = y; }

  CFloatVektor2D & operator+=(const CFloatVektor2D & anderer);
  CFloatVektor2D & operator-=(const CFloatVektor2D & anderer);
  CFloatVektor2D operator+(const CFloatVektor2D & anderer) const;
  CFloatVektor2D operator-(const CFloatVektor2D & anderer) const;
  bool operator==(const CFloatVektor2D & anderer) const { return mX == anderer.mX && mY == anderer.mY; }
  bool operator!=(const CFloatVektor2D & anderer) const { return !(*this == anderer); }
  // Column first, then row: the opposite priority of the integer vector.
  bool operator<(const CFloatVektor2D & anderer) const;
  CFloatVektor2D operator*(float faktor) const;
  // A divisor of 0 gives (1e15, 1e15), far off anything on the map.
  CFloatVektor2D operator/(float divisor) const;
  CFloatVektor2D ElementweiseMultiplizieren(const CFloatVektor2D & anderer) const;
  CFloatVektor2D ElementweiseDividieren(const CFloatVektor2D & anderer) const;

  float BetragQAD() const;
  float AbstandQAD(const CFloatVektor2D & anderer) const;
  float AbstandMaxNorm(const CFloatVektor2D & anderer) const;

  // A random point strictly inside the disc of the radius, from the C runtime's rand(): for looks only.
  void setZufaelligRand(float radius);
  // The same from the simulation's random generator, so that every peer draws the same point.
  void setZufaelligSimu(float radius);
  // Shortens the vector to just below the maximum when it is longer.
  void begrenze(float maximum);

private:
  // The point of the disc for two drawn numbers, angle first; every random variant draws exactly these two.
  void setAufKreisscheibe(int winkelZahl, int abstandZahl, float radius);

  float mX = 0.0f;
  float mY = 0.0f;
};

// Text form "(x,y)", components with the stream's current floating-point format.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CFloatVektor2D & vektor);
BRODMIN_API std::istream & operator>>(std::istream & ein, CFloatVektor2D & vektor);

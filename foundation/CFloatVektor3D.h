/*
 * Holds three independent floats, which the setters change without any check. Of the arithmetic
 * operators only += and -= change their left operand; the others return a new vector.
 */
#pragma once

#include "foundation/BrodminAPI.h"

class CFloatVektor2D;

// Float vector in space: scene coordinates with a height. No ordering and no text form.
class BRODMIN_API CFloatVektor3D
{
public:
  CFloatVektor3D() = default;
  CFloatVektor3D(float x, float y, float z) : mX(x), mY(y), mZ(z) {}
  CFloatVektor3D(float x, float y) : mX(x), mY(y) {}
  // Explicit, so that a flat vector does not silently gain a height of 0 where a spatial one is
  // expected.
  explicit CFloatVektor3D(const CFloatVektor2D & vektor);
  CFloatVektor3D(const CFloatVektor3D &) = default;
  CFloatVektor3D & operator=(const CFloatVektor3D &) = default;
  // Virtual, so each object carries more than its three floats: don't treat it or an array of it
  // as packed float data.
  virtual ~CFloatVektor3D() = default;

  float getX() const { return mX; }
  float getY() const { return mY; }
  float getZ() const { return mZ; }
  void setX(float x) { mX = x; }
  void setY(float y) { mY = y; }
  void setZ(float z) { mZ = z; }

  CFloatVektor3D & operator+=(const CFloatVektor3D & anderer);
  CFloatVektor3D & operator-=(const CFloatVektor3D & anderer);
  CFloatVektor3D operator+(const CFloatVektor3D & anderer) const;
  CFloatVektor3D operator-(const CFloatVektor3D & anderer) const;
  bool operator==(const CFloatVektor3D & anderer) const;
  CFloatVektor3D operator*(float faktor) const;
  CFloatVektor3D ElementweiseMultiplizieren(const CFloatVektor3D & anderer) const;
  CFloatVektor3D ElementweiseDividieren(const CFloatVektor3D & anderer) const;

private:
  float mX = 0.0f;
  float mY = 0.0f;
  float mZ = 0.0f;
};

/*
 * Works component by component on three floats. The compound operators compute through the binary
 * ones and assign the result back, so a change to + or - also reaches += and -=.
 */
#include "foundation/CFloatVektor3D.h"

#include "foundation/CFloatVektor2D.h"

// mZ keeps its member initializer, so a flat (3, 4) becomes (3, 4, 0).
CFloatVektor3D::CFloatVektor3D(const CFloatVektor2D & vektor) : mX(vektor.getX()), mY(vektor.getY()) {}

CFloatVektor3D & CFloatVektor3D::operator+=(const CFloatVektor3D & anderer)
{
  *this = *this + anderer;
  return *this;
}

CFloatVektor3D & CFloatVektor3D::operator-=(const CFloatVektor3D & anderer)
{
  *this = *this - anderer;
  return *this;
}

CFloatVektor3D CFloatVektor3D::operator+(const CFloatVektor3D & anderer) const
{
  return {mX + anderer.mX, mY + anderer.mY, mZ + anderer.mZ};
}

CFloatVektor3D CFloatVektor3D::operator-(const CFloatVektor3D & anderer) const
{
  return {mX - anderer.mX, mY - anderer.mY, mZ - anderer.mZ};
}

bool CFloatVektor3D::operator==(const CFloatVektor3D & anderer) const
{
  // Exact comparison without tolerance: values that differ by rounding are unequal, and a NaN
  // component makes a vector unequal even to itself.
  return mX == anderer.mX && mY == anderer.mY && mZ == anderer.mZ;
}

CFloatVektor3D CFloatVektor3D::operator*(float faktor) const { return {mX * faktor, mY * faktor, mZ * faktor}; }

CFloatVektor3D CFloatVektor3D::ElementweiseMultiplizieren(const CFloatVektor3D & anderer) const
{
  return {mX * anderer.mX, mY * anderer.mY, mZ * anderer.mZ};
}

CFloatVektor3D CFloatVektor3D::ElementweiseDividieren(const CFloatVektor3D & anderer) const
{
  return {mX / anderer.mX, mY / anderer.mY, mZ / anderer.mZ};
}

/*
 * Does the arithmetic, ordering, random placement and text form of a float vector. Both random
 * variants draw two numbers from their own source and hand them to setAufKreisscheibe(), which
 * alone computes the point, so they differ only in where the numbers come from.
 */
#include "foundation/CFloatVektor2D.h"

#include "foundation/CIntvector2D.h"
#include "foundation/LeseRegel.h"
#include "foundation/ZufallSimu.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <ostream>

// A float holds whole numbers exactly only up to 16777216; larger coordinates may be rounded.
CFloatVektor2D::CFloatVektor2D(const CIntvector2D & vektor)
  : mX(static_cast<float>(vektor.getX())), mY(static_cast<float>(vektor.getY()))
{
}

CFloatVektor2D & CFloatVektor2D::operator+=(const CFloatVektor2D & anderer)
{
  mX += anderer.mX;
  mY += anderer.mY;
  return *this;
}

CFloatVektor2D & CFloatVektor2D::operator-=(const CFloatVektor2D & anderer)
{
  mX -= anderer.mX;
  mY -= anderer.mY;
  return *this;
}

CFloatVektor2D CFloatVektor2D::operator+(const CFloatVektor2D & anderer) const { return {mX + anderer.mX, mY + anderer.mY}; }

CFloatVektor2D CFloatVektor2D::operator-(const CFloatVektor2D & anderer) const { return {mX - anderer.mX, mY - anderer.mY}; }

bool CFloatVektor2D::operator<(const CFloatVektor2D & anderer) const
{
  // Y decides only when x is equal: (1,9) comes before (2,0), and (2,0) before (2,1).
  if (mX != anderer.mX)
    return mX < anderer.mX;
  return mY < anderer.mY;
}

CFloatVektor2D CFloatVektor2D::operator*(float faktor) const { return {mX * faktor, mY * faktor}; }

CFloatVektor2D CFloatVektor2D::operator/(float divisor) const
{
  if (divisor == 0.0f)
    return {1e15f, 1e15f};
  return {mX / divisor, mY / divisor};
}

CFloatVektor2D CFloatVektor2D::ElementweiseMultiplizieren(const CFloatVektor2D & anderer) const
{
  return {mX * anderer.mX, mY * anderer.mY};
}

CFloatVektor2D CFloatVektor2D::ElementweiseDividieren(const CFloatVektor2D & anderer) const
{
  return {mX / anderer.mX, mY / anderer.mY};
}

// The squared length, without a root: (3,4) gives 25. Limits compared with it or with AbstandQAD()
// must be squared too.
float CFloatVektor2D::BetragQAD() const { return mX * mX + mY * mY; }

float CFloatVektor2D::AbstandQAD(const CFloatVektor2D & anderer) const { return (*this - anderer).BetragQAD(); }

float CFloatVektor2D::AbstandMaxNorm(const CFloatVektor2D & anderer) const
{
  // The larger of the two axis distances: (0,0) and (3,-4) are 4 apart.
  return std::max(std::fabs(mX - anderer.mX), std::fabs(mY - anderer.mY));
}

void CFloatVektor2D::setZufaelligRand(float radius)
{
  const int winkelZahl = std::rand();
  const int abstandZahl = std::rand();
  setAufKreisscheibe(winkelZahl, abstandZahl, radius);
}

void CFloatVektor2D::setZufaelligSimu(float radius)
{
  // Drawn in two statements because C++ does not fix the order in which arguments are evaluated;
  // within one call, peers could swap angle and distance.
  const int winkelZahl = getNaechsterZufallSimu("CFloatVektor2D::setZufaelligSimu");
  const int abstandZahl = getNaechsterZufallSimu("CFloatVektor2D::setZufaelligSimu");
  setAufKreisscheibe(winkelZahl, abstandZahl, radius);
}

void CFloatVektor2D::setAufKreisscheibe(int winkelZahl, int abstandZahl, float radius)
{
  // Single precision throughout: every peer must place a point identically.
  const float winkel = static_cast<float>(winkelZahl % 31416) * 2.0f / 10000.0f;
  // First a point on the unit circle, scaled at the end. The angle runs from 0 to just under a
  // full turn: 15708 gives 3.1416 and points left.
  mX = std::cos(winkel);
  mY = std::sin(winkel);
  // The square root spreads the points evenly over the area; 0.999999 keeps them off the rim.
  const float anteil = static_cast<float>(abstandZahl % 10001) / 10000.0f * 0.999999f;
  // A draw of 2500 gives a share of about 0.25 and so about half the radius, which encloses a
  // quarter of the area. abstandZahl must not be negative, or the root is not a number.
  const float abstand = std::sqrt(anteil) * radius;
  const float faktor = std::min(radius, abstand);
  mX *= faktor;
  mY *= faktor;
}

void CFloatVektor2D::begrenze(float maximum)
{
  const float laenge = std::sqrt(mX * mX + mY * mY);
  // With a maximum of 0 or more, the zero vector never gets here, so the division has a positive
  // length. For (3,4) and a maximum of 2.5 the factor is just under 0.5, giving nearly (1.5,2).
  if (laenge > maximum)
  {
    const float faktor = maximum * 0.999999f / laenge;
    mX *= faktor;
    mY *= faktor;
  }
}

std::ostream & operator<<(std::ostream & aus, const CFloatVektor2D & vektor)
{
  return aus << '(' << static_cast<double>(vektor.getX()) << ',' << static_cast<double>(vektor.getY()) << ')';
}

std::istream & operator>>(std::istream & ein, CFloatVektor2D & vektor)
{
  // The three characters are stepped over as they stand; another than the written one is named.
  float x = 0.0f, y = 0.0f;
  if (leseUngepruefteOeffnung(ein, '(', "ein Vektor") && ein >> x && leseUngepruefteMarke(ein, ',', "ein Vektor") &&
      ein >> y && leseUngepruefteMarke(ein, ')', "ein Vektor"))
  {
    // Stored only once the closing character has been read, so a failed read never leaves a
    // half-changed vector.
    vektor.setX(x);
    vektor.setY(y);
  }
  return ein;
}

/*
 * Implements the integer vector's conversions, arithmetic, ordering and text form. The float
 * operators compute in float and cut the fraction off through schneideAb(), while the int
 * operators stay in whole numbers throughout. Reading a list builds on the form of the single
 * vector.
 */
#include "foundation/CIntvector2D.h"

#include "foundation/Abschneiden.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CKoordinate.h"
#include "foundation/KlammerListe.h"

#include <cmath>
#include <istream>
#include <ostream>

// Widening to double before adding keeps the 0.5 from being rounded away on large float values;
// 2.5 becomes 3.0 and gives 3.
CIntvector2D::CIntvector2D(const CFloatVektor2D & vektor)
  : mX(schneideAb(static_cast<double>(vektor.getX()) + 0.5)), mY(schneideAb(static_cast<double>(vektor.getY()) + 0.5))
{
}

CIntvector2D::CIntvector2D(const CKoordinate & koordinate) : mX(koordinate.getSpalte()), mY(koordinate.getZeile()) {}

CIntvector2D::CIntvector2D(std::istream & ein) { ein >> *this; }

CIntvector2D & CIntvector2D::operator+=(CIntvector2D anderer)
{
  mX += anderer.mX;
  mY += anderer.mY;
  return *this;
}

CIntvector2D & CIntvector2D::operator-=(CIntvector2D anderer)
{
  mX -= anderer.mX;
  mY -= anderer.mY;
  return *this;
}

CIntvector2D CIntvector2D::operator+(const CIntvector2D & anderer) const { return {mX + anderer.mX, mY + anderer.mY}; }

CIntvector2D CIntvector2D::operator-(const CIntvector2D & anderer) const { return {mX - anderer.mX, mY - anderer.mY}; }

// Smaller rows come first, so (5,1) stands before (0,2); CKoordinate orders its rows the other way
// round.
bool CIntvector2D::operator<(const CIntvector2D & anderer) const
{
  if (mY != anderer.mY)
    return mY < anderer.mY;
  return mX < anderer.mX;
}

// Each component is cut off by itself: (3,5) times 0.5 gives (1,2). Above 2 to the power 24 a
// float no longer holds every whole number, so large components may lose their last digits.
CIntvector2D CIntvector2D::operator*(float faktor) const
{
  return {schneideAb(static_cast<float>(mX) * faktor), schneideAb(static_cast<float>(mY) * faktor)};
}

CIntvector2D CIntvector2D::operator*(int faktor) const { return {mX * faktor, mY * faktor}; }

CIntvector2D CIntvector2D::operator/(float divisor) const
{
  return {schneideAb(static_cast<float>(mX) / divisor), schneideAb(static_cast<float>(mY) / divisor)};
}

// Integer division drops the fraction toward zero, so -3 / 2 gives -1; the divisor must not be 0.
CIntvector2D CIntvector2D::operator/(int divisor) const { return {mX / divisor, mY / divisor}; }

// The fraction is cut off, not rounded: (3,4) gives 5 and (1,1) gives 1.
int CIntvector2D::getLaenge() const
{
  // In double: the squares of large pixel offsets would overflow 32 bits.
  const double x = mX, y = mY;
  return schneideAb(std::sqrt(x * x + y * y));
}

std::ostream & operator<<(std::ostream & aus, const CIntvector2D & vektor)
{
  return aus << '(' << vektor.getX() << ',' << vektor.getY() << ')';
}

std::istream & operator>>(std::istream & ein, CIntvector2D & vektor)
{
  // The separators are checked: without them a lost "(" shifts the digits, and "42,32)" would read
  // as (2,32), another field, where it must be refused.
  char auf = 0, trenner = 0, zu = 0;
  std::int32_t x = 0, y = 0;
  ein >> auf >> x >> trenner >> y >> zu;
  if (ein && (auf != '(' || trenner != ',' || zu != ')'))
    ein.setstate(std::ios::failbit);
  // The target is written only after the closing bracket has been accepted, so a failed read
  // leaves both components as they were.
  if (ein)
    vektor = CIntvector2D(x, y);
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const std::list<CIntvector2D> & liste)
{
  aus << "{ ";
  for (const CIntvector2D & vektor : liste)
    aus << vektor;
  return aus << " }";
}

std::istream & operator>>(std::istream & ein, std::list<CIntvector2D> & liste)
{
  // The old entries are dropped before reading starts, so they are gone even if the read then
  // fails.
  liste.clear();
  leseKlammerListeAn(ein, liste);
  return ein;
}

#include "foundation/CGrad.h"

#include "foundation/Abschneiden.h"
#include "foundation/Arithmetik.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <istream>
#include <numbers>
#include <ostream>

CGrad::CGrad(const CFloatVektor2D & a, const CFloatVektor2D & b)
{
  const CFloatVektor2D d = a - b;
  const float laenge = std::sqrt(d.getX() * d.getX() + d.getY() * d.getY());
  if (laenge == 0.0f)
    return; // no direction at all: keep 0
  const CFloatVektor2D n = d * (1.0f / laenge);
  // Rounding can carry the unit vector's component an ulp past 1, where acos has no value.
  const float ny = std::clamp(n.getY(), -1.0f, 1.0f);
  const int w = schneideAb(static_cast<double>(std::acos(ny)) * 180.0 / std::numbers::pi);
  // Straight up with a hair to the left computes as 360; that is 0.
  mWinkel = konvertiere(n.getX() < 0.0f ? 180 + w : 180 - w);
}

CGrad::CGrad(const CIntvector2D & a, const CIntvector2D & b) : CGrad(CFloatVektor2D(a), CFloatVektor2D(b)) {}

CGrad::CGrad(std::istream & ein) { ein >> *this; }

CGrad CGrad::operator*(int faktor) const
{
  // In 64 bits: the product of two stored angles would otherwise overflow for large factors.
  return CGrad(static_cast<int>((static_cast<std::int64_t>(mWinkel) * faktor) % 360));
}

int CGrad::konvertiere(int grad) { return SafeMod(grad, 360); }

CGrad WinkelDifferenz(const CGrad & a, const CGrad & b)
{
  const int d = std::abs(a.getWinkel() - b.getWinkel());
  return CGrad(d <= 180 ? d : 360 - d);
}

std::ostream & operator<<(std::ostream & aus, const CGrad & grad)
{
  aus << grad.getWinkel();
  return aus.put(static_cast<char>(176));
}

std::istream & operator>>(std::istream & ein, CGrad & grad)
{
  std::int32_t winkel = 0;
  char zeichen = 0;
  ein >> winkel >> zeichen;
  if (ein)
    grad.setWinkel(winkel);
  return ein;
}

#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CGrad.h"

#include <iosfwd>
#include <vector>

// A float position with a heading: the points of the rail types.
class BRODMIN_API CPositionUndRichtung : public CFloatVektor2D
{
public:
  CPositionUndRichtung() = default;
  CPositionUndRichtung(const CFloatVektor2D & position, const CGrad & richtung)
    : CFloatVektor2D(position), mRichtung(richtung)
  {
  }
  CPositionUndRichtung(float x, float y, CGrad richtung) : CFloatVektor2D(x, y), mRichtung(richtung) {}
  CPositionUndRichtung(const CPositionUndRichtung &) = default;
  CPositionUndRichtung & operator=(const CPositionUndRichtung &) = default;
  ~CPositionUndRichtung() override = default;

  void setPosition(const CFloatVektor2D & position) { CFloatVektor2D::operator=(position); }
  CFloatVektor2D getPosition() const { return *this; }
  void setRichtung(const CGrad & richtung) { mRichtung = richtung; }
  const CGrad & getRichtung() const { return mRichtung; }

private:
  CGrad mRichtung;
};

// Text form: the position, '@', the angle: "(1.5,2)@90" followed by the degree byte.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const CPositionUndRichtung & punkt);
BRODMIN_API std::istream & operator>>(std::istream & ein, CPositionUndRichtung & punkt);

// Text form "{" elements without separators "}". Reading appends to what the vector holds.
BRODMIN_API std::ostream & operator<<(std::ostream & aus, const std::vector<CPositionUndRichtung> & punkte);
BRODMIN_API std::istream & operator>>(std::istream & ein, std::vector<CPositionUndRichtung> & punkte);

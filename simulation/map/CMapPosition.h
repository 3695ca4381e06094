#pragma once

#include "foundation/CFloatVektor3D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "simulation/NorveltAPI.h"

// A placement on the map for the user interface: the anchor field, the extent in fields (x along
// the north-east axis, y along the south-east axis) and a point in space.
class NORVELT_API CMapPosition
{
public:
  CMapPosition() = default;
  CMapPosition(const CMapPosition &) = default;
  CMapPosition & operator=(const CMapPosition &) = default;
  virtual ~CMapPosition() = default;

  const CKoordinate & getKoordinate() const { return mKoordinate; }
  void setKoordinate(const CKoordinate & koordinate) { mKoordinate = koordinate; }
  const CIntvector2D & getAusmasse() const { return mAusmasse; }
  void setAusmasse(const CIntvector2D & ausmasse) { mAusmasse = ausmasse; }
  const CFloatVektor3D & getAbsolutePosition() const { return mAbsolutePosition; }
  void setAbsolutePosition(const CFloatVektor3D & position) { mAbsolutePosition = position; }

  // The eastern field of the placement.
  CKoordinate getKoordinateRechts() const;

private:
  CKoordinate mKoordinate{0, 0};
  CIntvector2D mAusmasse{1, 1};
  CFloatVektor3D mAbsolutePosition;
};

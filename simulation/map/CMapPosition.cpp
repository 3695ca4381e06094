/*
 * Works out the eastern field of a placement from its anchor and extent.
 */
#include "simulation/map/CMapPosition.h"

CKoordinate CMapPosition::getKoordinateRechts() const
{
  // Anchor (4, 6) with extent 3 by 2 gives (4, 6) + (2, -2) + (1, 1) = (7, 5).
  return mKoordinate + CKoordinate(1, -1) * (mAusmasse.getX() - 1) + CKoordinate(1, 1) * (mAusmasse.getY() - 1);
}

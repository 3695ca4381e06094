#pragma once

#include "foundation/CIntvector2D.h"
#include "foundation/CKoordinate.h"
#include "gui/framework/PavrinAPI.h"

#include <functional>

class CMap;

// Which field a click in the deep sea means. There every footpath is a tube that stands on its field
// like a low block of land: its walls rise above the field's diamond and hide the ground behind them.
// The map's own picking knows only the terrain, so a click on the upper half of a tube's end lands on
// the open water beyond it, and the lock meant for that end is refused there. This picks what the
// player sees: the front-most tube whose block covers the pixel, else the terrain's field. It says
// nothing about other settings, whose footpaths lie flat on the ground.
class PAVRIN_API CTiefseeRoehrenTreffer
{
public:
  // How far a tube's walls rise above the top corner of its field, in map pixels: the billboards stand
  // 72 pixels above the field's middle (a lock's 92), the corner lies 44 above it.
  static constexpr int mcRoehrenHoehe = 28;
  static constexpr int mcSchleusenHoehe = 48;

  // The field under the map pixel, given the terrain's answer for it; `hatSchleuse` tells a lock's
  // field, whose posts stand higher.
  static CKoordinate feldUnter(const CMap & map, const CIntvector2D & pixel, const CKoordinate & gelaende,
                               const std::function<bool(const CKoordinate &)> & hatSchleuse);
  // Whether the block of the tube on that footpath field covers the map pixel.
  static bool liegtAufRoehre(const CMap & map, const CKoordinate & feld, const CIntvector2D & pixel, int hoehe);
};

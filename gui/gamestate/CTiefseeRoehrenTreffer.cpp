#include "gui/gamestate/CTiefseeRoehrenTreffer.h"

#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"

#include <cstdlib>

namespace
{
constexpr int cHalbeBreite = 75;  // a field's diamond, half its width in map pixels
constexpr int cHalbeHoehe = 44;   // and half its height
constexpr int cHoehenStufe = 25;  // map pixels a corner rises per height step
} // namespace

bool CTiefseeRoehrenTreffer::liegtAufRoehre(const CMap & map, const CKoordinate & feld, const CIntvector2D & pixel,
                                            int hoehe)
{
  if (!map.istFeldKoordinateTeilDerMap(feld) || !map.getFeldConst(feld)->istVonStrassenArt(KStrassen::mcSA_Fussweg))
    return false;
  // The tube stands where its billboard does: on the field's highest corner.
  const int boden = map.getConstIterator(feld).getMaxHoehe() * cHoehenStufe;
  const CIntvector2D d = pixel - (feld.getAlsAbsolutePixelKoordinateFlach() - CIntvector2D(0, boden));
  const int x = std::abs(d.getX());
  if (x > cHalbeBreite)
    return false;
  // The diamond's edges at that column, the upper one raised by the walls.
  const int rand = cHalbeHoehe * (cHalbeBreite - x) / cHalbeBreite;
  return d.getY() <= rand && d.getY() >= -rand - hoehe;
}

CKoordinate CTiefseeRoehrenTreffer::feldUnter(const CMap & map, const CIntvector2D & pixel, const CKoordinate & gelaende,
                                             const std::function<bool(const CKoordinate &)> & hatSchleuse)
{
  // Only a tube drawn after the terrain's field can hide it: the field itself or one in front of it
  // (further south). A block reaches less than two rows up, raised corners a few more. Rows are walked
  // from the back, so the last block that covers the pixel is the one in front.
  CKoordinate treffer = gelaende;
  for (int zeile = gelaende.getZeile(); zeile <= gelaende.getZeile() + 6; ++zeile)
    for (int spalte = gelaende.getSpalte() - 3; spalte <= gelaende.getSpalte() + 3; ++spalte)
    {
      const CKoordinate feld(spalte, zeile);
      if (((spalte + zeile) & 1) != 0)
        continue; // no field: the map's fields have column and row of equal parity
      const int hoehe = hatSchleuse && hatSchleuse(feld) ? mcSchleusenHoehe : mcRoehrenHoehe;
      if (liegtAufRoehre(map, feld, pixel, hoehe))
        treffer = feld;
    }
  return treffer;
}

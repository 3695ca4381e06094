/*
 * Stores positions by column and row in a grid and copies the occupied cells of a map section into
 * a list for drawing. Collecting appends, so the list has to be emptied before each new section.
 */
#include "gui/drawing/CAufstellerMitPositionen.h"

#include "foundation/CLog.h"
#include "foundation/CRechteck.h"

#include <algorithm>
#include <string>

CAufstellerMitPositionen::CAufstellerMitPositionen(int art) : AAufstellerHuelle(art, "Aufsteller mit Positionen") {}

CAufstellerMitPositionen::~CAufstellerMitPositionen() = default;

void CAufstellerMitPositionen::setzePosition(const CMapPosition & position)
{
  const int x = position.getKoordinate().getSpalte();
  const int y = position.getKoordinate().getZeile();
  // Checked before storing, so that setze gets only a column and row the grid has.
  if (!mPositionen.istImFeld(x, y))
  {
    CLog::fehler("Aufsteller mit Positionen: Feld (" + std::to_string(x) + "," + std::to_string(y) +
                 ") liegt ausserhalb des Rasters");
    return;
  }
  mPositionen.setze(x, y, position);
}

void CAufstellerMitPositionen::entferneAllePositionen() { mPositionen.leere(); }

void CAufstellerMitPositionen::leereSichtbarePositionen() { mSichtbarePositionen.clear(); }

void CAufstellerMitPositionen::berechneSichtbarePositionen(const CRechteck & bereich)
{
  // The section may reach past the map edge: a left column of −3 starts at 0. A section wholly
  // outside leaves an empty range, and the loops add nothing.
  const int x0 = std::max(bereich.getPositionX(), 0);
  const int x1 = std::min(bereich.getRechts(), mPositionen.getBreite());
  const int y0 = std::max(bereich.getPositionY(), 0);
  const int y1 = std::min(bereich.getUnten(), mPositionen.getHoehe());
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      if (const CMapPosition * position = mPositionen.get(x, y))
        mSichtbarePositionen.push_back(*position);
}

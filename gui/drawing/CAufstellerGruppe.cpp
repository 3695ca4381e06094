/*
 * Collects map positions under one integer key per field and copies those of a map section into a
 * flat list for drawing. Collecting only appends, so the caller empties the visible list before
 * each new section, or instances show up twice.
 */
#include "gui/drawing/CAufstellerGruppe.h"

#include "foundation/CLog.h"
#include "foundation/CRechteck.h"

#include <algorithm>
#include <string>

CAufstellerGruppe::CAufstellerGruppe(int art) : AAufstellerHuelle(art, "Aufstellergruppe") {}

CAufstellerGruppe::~CAufstellerGruppe() = default;

void CAufstellerGruppe::fuegeHinzu(const CMapPosition & position)
{
  const int x = position.getKoordinate().getSpalte();
  const int y = position.getKoordinate().getZeile();
  if (x < 0 || y < 0 || x >= mcRasterGroesse || y >= mcRasterGroesse)
  {
    CLog::fehler("Aufstellergruppe: Feld (" + std::to_string(x) + "," + std::to_string(y) +
                 ") liegt ausserhalb des Rasters");
    return;
  }
  mInstanzen[x + y * mcRasterGroesse].push_back(position);
  ++mAnzahl;
}

void CAufstellerGruppe::leereAlle()
{
  mInstanzen.clear();
  mAnzahl = 0;
}

void CAufstellerGruppe::leereSichtbare() { mSichtbare.clear(); }

void CAufstellerGruppe::berechneSichtbare(const CRechteck & bereich)
{
  const int x0 = std::max(bereich.getPositionX(), 0);
  const int x1 = std::min(bereich.getRechts(), mcRasterGroesse);
  const int y0 = std::max(bereich.getPositionY(), 0);
  const int y1 = std::min(bereich.getUnten(), mcRasterGroesse);
  // An empty column range has to stop here: with x0 = 10 and x1 = 5 the walk could start behind
  // ende and never meet it.
  if (x0 >= x1)
    return;
  for (int y = y0; y < y1; ++y)
  {
    // x1 is at most 255, so ende lies no further than the first cell of the next row.
    const auto ende = mInstanzen.lower_bound(x1 + y * mcRasterGroesse);
    for (auto it = mInstanzen.lower_bound(x0 + y * mcRasterGroesse); it != ende; ++it)
      mSichtbare.insert(mSichtbare.end(), it->second.begin(), it->second.end());
  }
}

/*
 * Keeps at most one owned position per map field; setting or clearing a cell frees what it held.
 */
#include "gui/drawing/CPositionsFeld.h"

#include "simulation/map/CMapPosition.h"

CPositionsFeld::CPositionsFeld(int breite, int hoehe)
  : mBreite(breite), mHoehe(hoehe),
    mZellen(std::make_unique<std::unique_ptr<CMapPosition>[]>(static_cast<std::size_t>(breite * hoehe)))
{
}

CPositionsFeld::~CPositionsFeld() = default;

void CPositionsFeld::setze(int x, int y, const CMapPosition & position)
{
  // Replaces the cell's object, so a pointer taken earlier from get() is then invalid.
  mZellen[index(x, y)] = std::make_unique<CMapPosition>(position);
}

void CPositionsFeld::leere()
{
  for (int i = 0; i < mBreite * mHoehe; ++i)
    mZellen[static_cast<std::size_t>(i)].reset();
}

#pragma once

#include "gui/framework/PavrinAPI.h"

#include <memory>

class CMapPosition;

// A grid of map fields, each holding at most one owned position; column x, row y is cell
// x + y × width.
class PAVRIN_API CPositionsFeld
{
public:
  CPositionsFeld(int breite = 255, int hoehe = 255);
  CPositionsFeld(const CPositionsFeld &) = delete;
  CPositionsFeld & operator=(const CPositionsFeld &) = delete;
  virtual ~CPositionsFeld();

  int getBreite() const { return mBreite; }
  int getHoehe() const { return mHoehe; }
  bool istImFeld(int x, int y) const { return x >= 0 && y >= 0 && x < mBreite && y < mHoehe; }
  // Null when empty; the cell must lie in the grid.
  const CMapPosition * get(int x, int y) const { return mZellen[index(x, y)].get(); }
  void setze(int x, int y, const CMapPosition & position);
  void leere();

private:
  std::size_t index(int x, int y) const { return static_cast<std::size_t>(x + y * mBreite); }

  int mBreite;
  int mHoehe;
  std::unique_ptr<std::unique_ptr<CMapPosition>[]> mZellen;
};

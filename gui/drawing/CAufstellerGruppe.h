#pragma once

#include "gui/drawing/AAufstellerHuelle.h"
#include "simulation/map/CMapPosition.h"

#include <list>
#include <map>
#include <memory>
#include <vector>

class CRechteck;

// One picture standing at many places of the map, as many times on one field as it is added there
// (three trees of the same picture on one field are three instances). It owns an inner billboard of
// a chosen kind and forwards every billboard operation to it; the instances are kept by field in a
// 255 × 255 grid, so the drawer gathers the visible ones from the map section without walking the
// whole map. Unlike CAufstellerMitPositionen, a field is never limited to one position.
class PAVRIN_API CAufstellerGruppe : public AAufstellerHuelle
{
public:
  static constexpr int mcRasterGroesse = 255;

  // The kind numbers of KSpielAnsichtEngine.
  explicit CAufstellerGruppe(int art);
  CAufstellerGruppe(const CAufstellerGruppe &) = delete;
  CAufstellerGruppe & operator=(const CAufstellerGruppe &) = delete;
  ~CAufstellerGruppe() override;

  // Adds a copy to the cell of the position's field; a field outside the grid is refused with a
  // log line.
  void fuegeHinzu(const CMapPosition & position);
  // Every instance; the visible list keeps its copies until leereSichtbare.
  void leereAlle();
  void leereSichtbare();
  // Appends, rows ascending, columns ascending within a row and instances in the order they were
  // added, every instance with max(x, 0) ≤ column < min(right, 255) and max(y, 0) ≤ row <
  // min(bottom, 255), right and bottom being the rectangle's last column and row.
  void berechneSichtbare(const CRechteck & bereich);
  const std::list<CMapPosition> & getSichtbare() const { return mSichtbare; }
  std::size_t getAnzahl() const { return mAnzahl; }

private:
  std::map<int, std::vector<CMapPosition>> mInstanzen; // by cell x + y × 255, only cells that hold any
  std::list<CMapPosition> mSichtbare;
  std::size_t mAnzahl = 0;
};

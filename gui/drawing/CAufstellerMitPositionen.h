#pragma once

#include "gui/drawing/AAufstellerHuelle.h"
#include "gui/drawing/CPositionsFeld.h"
#include "simulation/map/CMapPosition.h"

#include <list>
#include <memory>

class CRechteck;

// One billboard shown on many map fields: it owns an inner billboard of a chosen kind, the positions
// at which it stands (at most one per field, in a 255 × 255 grid) and the list of those that lie in
// the visible map section. Every billboard operation goes to the inner one; the drawer fills the grid
// when the map changes, collects the visible list when the section changes and draws the inner
// billboard once per listed position.
class PAVRIN_API CAufstellerMitPositionen : public AAufstellerHuelle
{
public:
  // The kind numbers of KSpielAnsichtEngine.
  explicit CAufstellerMitPositionen(int art);
  CAufstellerMitPositionen(const CAufstellerMitPositionen &) = delete;
  CAufstellerMitPositionen & operator=(const CAufstellerMitPositionen &) = delete;
  ~CAufstellerMitPositionen() override;

  // Replaces what the field held. A field outside the grid is refused with a log line.
  void setzePosition(const CMapPosition & position);
  // The visible list keeps its copies until leereSichtbarePositionen.
  void entferneAllePositionen();
  void leereSichtbarePositionen();
  // Appends, rows ascending and columns ascending within a row, every stored position with
  // max(x, 0) ≤ column < min(right, 255) and max(y, 0) ≤ row < min(bottom, 255), right and bottom
  // being the rectangle's inclusive last column and row.
  void berechneSichtbarePositionen(const CRechteck & bereich);
  const std::list<CMapPosition> & getSichtbarePositionen() const { return mSichtbarePositionen; }

private:
  std::list<CMapPosition> mSichtbarePositionen;
  CPositionsFeld mPositionen;
};

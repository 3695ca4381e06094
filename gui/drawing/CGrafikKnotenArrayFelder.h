#pragma once

#include "foundation/CKoordinate.h"
#include "gui/drawing/CGrafikKnotenArray.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <map>

// The terrain mesh over the whole map: five vertices of its own per field (centre, then the Oben,
// Rechts, Unten and Links corners), fields in the map iterator's order, on a grid of 75 scene units
// per half field step with the heights in scene units. This stage lays out positions, texture
// coordinates and the coordinate tables; lighting normals, ground transitions and following height
// changes of the map come with the terrain drawers.
class PAVRIN_API CGrafikKnotenArrayFelder : public CGrafikKnotenArray, public ASimulationsKlientExtern
{
public:
  CGrafikKnotenArrayFelder() = default;

  // 0 for a field that is not on the map.
  std::uint32_t Koordinate2Index(const CKoordinate & koordinate) const;
  // (0, 0) for an index that is no field's first vertex.
  CKoordinate Index2Koordinate(std::uint32_t index) const;
  // Works off the heights changed since the last frame; none are followed at this stage.
  void fuehreDurchHoehenVeraenderungen() {}

private:
  void bestimmeAnzahlKnoten() override;
  void fuelleArray() override;
  void setzeKnoten(std::uint32_t index, const CKoordinate & punkt, float hoehe, float u, float v);

  std::map<CKoordinate, std::uint32_t> mKoordinate2Index;
  std::map<std::uint32_t, CKoordinate> mIndex2Koordinate;
};

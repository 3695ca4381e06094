#pragma once

#include "gui/drawing/ACursorObjekt.h"
#include "gui/drawing/SKnotenIndizes.h"

class IGrafikObjekt;

// Lays the field grid over the terrain around the current tool cursor: the cursor's build area
// widened on every side by the constant "RadiusRasterCursorZeichner" fields. The list is made for
// each frame and dropped after it; without a build area there is no grid.
class PAVRIN_API CRasterZeichner : public ACursorObjekt
{
public:
  CRasterZeichner();
  ~CRasterZeichner() override;

  void berechneNeu() override {}
  void malen() override;

  // The fans of the grid's fields on the map, row by row; empty without a build area or a mesh.
  void berechneIndizes(SKnotenIndizes & liste) const;

private:
  IGrafikObjekt * mpBild = nullptr; // the graphics engine's, handed back at the end
};

#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for closing a building: plays "grafik/cursor/GebaeudeStillegen.txt" on the build area.
class PAVRIN_API CGebaeudeStillegenCursor : public CAnimierterCursor
{
public:
  CGebaeudeStillegenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/GebaeudeStillegen.txt")) {}
  ~CGebaeudeStillegenCursor() override = default;
};

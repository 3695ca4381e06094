#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for turning ground into grass: plays "grafik/cursor/gras.txt" on the build area.
class PAVRIN_API CGrasCursor : public CAnimierterCursor
{
public:
  CGrasCursor() : CAnimierterCursor(CDateiName("grafik/cursor/gras.txt")) {}
  ~CGrasCursor() override = default;
};

#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for turning ground into earth: plays "grafik/cursor/erde.txt" on the build area.
class PAVRIN_API CErdeCursor : public CAnimierterCursor
{
public:
  CErdeCursor() : CAnimierterCursor(CDateiName("grafik/cursor/erde.txt")) {}
  ~CErdeCursor() override = default;
};

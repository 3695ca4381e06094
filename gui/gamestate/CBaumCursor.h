#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for planting trees: plays "grafik/cursor/baum.txt" on the build area.
class PAVRIN_API CBaumCursor : public CAnimierterCursor
{
public:
  CBaumCursor() : CAnimierterCursor(CDateiName("grafik/cursor/baum.txt")) {}
  ~CBaumCursor() override = default;
};

#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for raising land: plays "grafik/cursor/landheben.txt" on the build area.
class PAVRIN_API CLandHebenCursor : public CAnimierterCursor
{
public:
  CLandHebenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/landheben.txt")) {}
  ~CLandHebenCursor() override = default;
};

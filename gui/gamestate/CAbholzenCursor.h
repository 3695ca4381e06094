#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for felling trees: plays "grafik/cursor/abholzen.txt" on the build area.
class PAVRIN_API CAbholzenCursor : public CAnimierterCursor
{
public:
  CAbholzenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/abholzen.txt")) {}
  ~CAbholzenCursor() override = default;
};

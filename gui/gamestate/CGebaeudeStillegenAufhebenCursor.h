#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for reopening a closed building: plays "grafik/cursor/GebaeudeStillegenAufheben.txt" on the build area.
class PAVRIN_API CGebaeudeStillegenAufhebenCursor : public CAnimierterCursor
{
public:
  CGebaeudeStillegenAufhebenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/GebaeudeStillegenAufheben.txt")) {}
  ~CGebaeudeStillegenAufhebenCursor() override = default;
};

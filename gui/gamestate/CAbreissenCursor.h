#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for demolition and sabotage: plays "grafik/cursor/abreissen.txt" on the build area.
class PAVRIN_API CAbreissenCursor : public CAnimierterCursor
{
public:
  CAbreissenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/abreissen.txt")) {}
  ~CAbreissenCursor() override = default;
};

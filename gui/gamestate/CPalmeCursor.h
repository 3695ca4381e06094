#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for planting palms: plays "grafik/cursor/palme.txt" on the build area.
class PAVRIN_API CPalmeCursor : public CAnimierterCursor
{
public:
  CPalmeCursor() : CAnimierterCursor(CDateiName("grafik/cursor/palme.txt")) {}
  ~CPalmeCursor() override = default;
};

#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for turning ground into beach: plays "grafik/cursor/strand.txt" on the build area.
class PAVRIN_API CStrandCursor : public CAnimierterCursor
{
public:
  CStrandCursor() : CAnimierterCursor(CDateiName("grafik/cursor/strand.txt")) {}
  ~CStrandCursor() override = default;
};

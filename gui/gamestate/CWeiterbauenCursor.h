#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for resuming building work: plays "grafik/cursor/weiterbauen.txt" on the build area.
class PAVRIN_API CWeiterbauenCursor : public CAnimierterCursor
{
public:
  CWeiterbauenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/weiterbauen.txt")) {}
  ~CWeiterbauenCursor() override = default;
};

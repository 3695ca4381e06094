#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for lowering land: plays "grafik/cursor/landsenken.txt" on the build area.
class PAVRIN_API CLandSenkenCursor : public CAnimierterCursor
{
public:
  CLandSenkenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/landsenken.txt")) {}
  ~CLandSenkenCursor() override = default;
};

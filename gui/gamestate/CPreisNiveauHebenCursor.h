#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for raising a building's prices: plays "grafik/cursor/PreisNiveauHeben.txt" on the build area.
class PAVRIN_API CPreisNiveauHebenCursor : public CAnimierterCursor
{
public:
  CPreisNiveauHebenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/PreisNiveauHeben.txt")) {}
  ~CPreisNiveauHebenCursor() override = default;
};

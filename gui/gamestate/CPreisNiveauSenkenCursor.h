#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

// The tool cursor for lowering a building's prices: plays "grafik/cursor/PreisNiveauSenken.txt" on the build area.
class PAVRIN_API CPreisNiveauSenkenCursor : public CAnimierterCursor
{
public:
  CPreisNiveauSenkenCursor() : CAnimierterCursor(CDateiName("grafik/cursor/PreisNiveauSenken.txt")) {}
  ~CPreisNiveauSenkenCursor() override = default;
};

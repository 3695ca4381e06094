#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

#include <string>

// The tool cursor for lowering a need of the guests nearby; the need name is taken unchanged: plays "grafik/cursor/beduerfnissenken_" + name + ".txt".
class PAVRIN_API CBeduerfnisSenkenCursor : public CAnimierterCursor
{
public:
  explicit CBeduerfnisSenkenCursor(std::string name) : CAnimierterCursor(CDateiName("grafik/cursor/beduerfnissenken_" + name + ".txt")) {}
  ~CBeduerfnisSenkenCursor() override = default;
};

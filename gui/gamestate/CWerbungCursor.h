#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

#include <string>

// The tool cursor for an advertising campaign; the kind ("allgemein", "familie", ...) is taken unchanged: plays "grafik/cursor/werbung_" + art + ".txt".
class PAVRIN_API CWerbungCursor : public CAnimierterCursor
{
public:
  explicit CWerbungCursor(std::string art) : CAnimierterCursor(CDateiName("grafik/cursor/werbung_" + art + ".txt")) {}
  ~CWerbungCursor() override = default;
};

#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

#include <string>

// The tool cursor for an advertising campaign; the kind ("allgemein", "familie", ...) is taken unchanged: plays "grafik/cursor/werbung_" + art + ".txt".
class PAVRIN_API CWerbungsCursor : public CAnimierterCursor
{
public:
  explicit CWerbungsCursor(std::string art) : CAnimierterCursor(CDateiName("grafik/cursor/werbung_" + art + ".txt")) {}
  ~CWerbungsCursor() override = default;
};

// The name the cursor chooser's table of the game state knows it by.
using CWerbungCursor = CWerbungsCursor;

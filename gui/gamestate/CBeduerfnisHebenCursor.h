#pragma once

#include "foundation/CDateiName.h"
#include "gui/drawing/CAnimierterCursor.h"

#include <string>

// The tool cursor for raising a need of the guests nearby; the need name ("hunger", "sport", ...) is taken unchanged: plays "grafik/cursor/beduerfnisheben_" + name + ".txt".
class PAVRIN_API CBeduerfnisHebenCursor : public CAnimierterCursor
{
public:
  explicit CBeduerfnisHebenCursor(std::string name) : CAnimierterCursor(CDateiName("grafik/cursor/beduerfnisheben_" + name + ".txt")) {}
  ~CBeduerfnisHebenCursor() override = default;
};

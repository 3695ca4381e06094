#pragma once

// The layout of the text output (DrawText): where each character of a text goes inside a
// rectangle under the DT_ flags, what size DT_CALCRECT reports and what height the call returns.
// It draws nothing and knows no device: the font places its glyphs where this says.
//
// Flags honoured: DT_LEFT/DT_CENTER/DT_RIGHT; DT_TOP/DT_VCENTER/DT_BOTTOM (the vertical ones only
// with DT_SINGLELINE, as the text output does); DT_SINGLELINE (line breaks of the text are ignored);
// DT_WORDBREAK (lines break between words at the right edge; a word longer than the line stays
// whole, unless DT_EDITCONTROL is set too: then it is broken after the last character that fits, so
// that a long path or name stays readable in a narrow field); DT_EXPANDTABS (tab stops every eight average characters); DT_NOPREFIX ("&x" otherwise
// underlines x and "&&" shows one "&"); DT_CALCRECT; DT_NOCLIP (the font clips to the rectangle
// unless it is set).

#include "platform/d3d/ISchriftMass.h"
#include "platform/windows/WindowsTypen.h"

#include <string_view>
#include <vector>

struct SGesetztesZeichen
{
  char32_t zeichen = 0;
  int x = 0;          // left edge of the character cell
  int y = 0;          // top of its line
  int vorschub = 0;   // width of the cell
  bool unterstrichen = false;
};

struct STextSatz
{
  std::vector<SGesetztesZeichen> zeichen;
  RECT umriss;      // the rectangle as DT_CALCRECT reports it
  int hoehe = 0;    // what DrawText returns
};

class CTextAnordnung
{
public:
  static STextSatz setze(std::wstring_view text, const RECT & rechteck, std::uint32_t format,
                         const ISchriftMass & mass);
};

#pragma once

// Test aid of the display tests that look at drawn texts: where a text field's text really shows on
// screen (the pixels that change when the field alone is shown), held against its cell and against
// the width the engine measures for it. Frames come from the test's own reader.

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "gui/framework/views/CTextFeld.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tinten
{
// Where a text was drawn on screen: the box of the pixels that change when it is shown.
struct STinte
{
  int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
  bool leer() const { return rechts < links; }
};

// The box of the pixels in `r` that differ between the two frames of a screen `breite` x `hoehe`.
inline STinte tinte(const std::vector<D3DCOLOR> & ohne, const std::vector<D3DCOLOR> & mit, const CRechteck & r,
                    int breite, int hoehe)
{
  STinte t;
  for (int y = std::max(r.getPositionY(), 0); y < std::min(r.getPositionY() + r.getHoehe(), hoehe); ++y)
    for (int x = std::max(r.getPositionX(), 0); x < std::min(r.getPositionX() + r.getBreite(), breite); ++x)
    {
      const auto i = static_cast<std::size_t>(y * breite + x);
      if (i < ohne.size() && i < mit.size() && ohne[i] != mit[i])
      {
        t.links = std::min(t.links, x);
        t.rechts = std::max(t.rechts, x);
        t.oben = std::min(t.oben, y);
        t.unten = std::max(t.unten, y);
      }
    }
  return t;
}

// A frame once drawing has settled: frames are read until two in a row agree (a page that has just
// changed may take a frame or two to draw all of itself), at most ten.
inline std::vector<D3DCOLOR> ruhigesBild(const std::function<std::vector<D3DCOLOR>(const char *)> & bild,
                                         const char * name)
{
  std::vector<D3DCOLOR> vorher = bild(name);
  for (int i = 0; i < 10; ++i)
  {
    std::vector<D3DCOLOR> jetzt = bild(name);
    if (jetzt == vorher)
      break;
    vorher = std::move(jetzt);
  }
  return vorher;
}

// Each field shown alone over a frame without any of them: its text is drawn, stands within its
// cell, is written at least `kleinsteGroesse`, and shows whole: a one-line text as wide as the engine
// measures it and no wider than its cell, a wrapped one with every line in the cell. `flaeche` is
// where on screen to look, `zelle` gives a field's rectangle on screen and `bild` reads a frame.
// The boxes come back in the fields' order, for the caller to hold them against each other.
inline std::vector<STinte> jedeFuerSich(const std::vector<CTextFeld *> & felder, const CRechteck & flaeche,
                                        const std::function<CRechteck(CTextFeld &)> & zelle,
                                        const std::function<std::vector<D3DCOLOR>(const char *)> & bild,
                                        int breite, int hoehe, std::uint32_t kleinsteGroesse)
{
  constexpr std::uint32_t cUmbruch = 0x10; // DT_WORDBREAK
  for (CTextFeld * feld : felder)
    feld->setSichtbar(false);
  const std::vector<D3DCOLOR> grund = ruhigesBild(bild, "tinte_grund");
  std::vector<STinte> tinten;
  for (CTextFeld * feld : felder)
  {
    const std::string text = CHelfer::wstring2string(feld->getText());
    feld->setSichtbar(true);
    const CRechteck z = zelle(*feld);
    const STinte t = tinte(grund, ruhigesBild(bild, "tinte_probe"), flaeche, breite, hoehe);
    tinten.push_back(t);
    feld->setSichtbar(false);
    if (t.leer())
    {
      ADD_FAILURE() << text << " is not drawn";
      continue;
    }
    EXPECT_GE(t.links, z.getPositionX()) << text;
    EXPECT_GE(t.oben, z.getPositionY()) << text;
    EXPECT_LT(t.rechts, z.getPositionX() + z.getBreite()) << text;
    EXPECT_LT(t.unten, z.getPositionY() + z.getHoehe()) << text;
    EXPECT_GE(feld->getSchriftGroesse(), kleinsteGroesse) << text << " can be read";
    if ((feld->getTextFormat() & cUmbruch) != 0)
    {
      // Wrapped: every line within the cell, and none cut at its right edge.
      EXPECT_LE(feld->getHoeheDesDargestelltenTextes(), z.getHoehe()) << text;
      EXPECT_LT(t.rechts, z.getPositionX() + z.getBreite() - 1) << text;
    }
    else
    {
      // One line: it fits as measured, and what shows is as wide as the measured text.
      const RECT gemessen = feld->getTatsaechlicheTextAusmasse();
      const int textBreite = static_cast<int>(gemessen.right - gemessen.left);
      EXPECT_LE(textBreite, z.getBreite()) << text << " is cut";
      EXPECT_GE(t.rechts - t.links + 1, textBreite - 2 - textBreite / 10) << text << " shows less than it says";
    }
  }
  for (CTextFeld * feld : felder)
    feld->setSichtbar(true);
  return tinten;
}

// No two boxes within `abstand` pixels of each other; the texts name the boxes in the messages.
inline void stehenApart(const std::vector<STinte> & tinten, const std::vector<CTextFeld *> & felder, int abstand)
{
  for (std::size_t a = 0; a < tinten.size(); ++a)
    for (std::size_t b = a + 1; b < tinten.size(); ++b)
    {
      const STinte & s = tinten[a];
      const STinte & t = tinten[b];
      if (s.leer() || t.leer())
        continue;
      const bool getrennt = s.rechts + abstand < t.links || t.rechts + abstand < s.links ||
                            s.unten + abstand < t.oben || t.unten + abstand < s.oben;
      EXPECT_TRUE(getrennt) << CHelfer::wstring2string(felder[a]->getText()) << " runs into "
                            << CHelfer::wstring2string(felder[b]->getText());
    }
}
} // namespace tinten

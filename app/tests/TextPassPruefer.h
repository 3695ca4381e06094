#pragma once

// Test aid of the display tests that look at texts: walks a view tree and measures every visible text
// field's text with its own font size against the part of the field that is really shown, i.e. the
// field cut by every view above it (a text laid out in a field that sticks out of its parent is cut
// there, however wide the field itself is).

#include "foundation/Textumwandlung.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/framework/views/IView.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace textpass
{
constexpr std::uint32_t cEinzeilig = 0x20; // DT_SINGLELINE
constexpr std::uint32_t cUmbruch = 0x10;   // DT_WORDBREAK
constexpr std::uint32_t cInWoertern = 0x2000; // DT_EDITCONTROL: a word wider than the field is broken too

// The part of a view that its ancestors leave visible, in the coordinates of the tree's root.
struct SSichtbar
{
  int links;
  int oben;
  int rechts;
  int unten;
  int breite() const { return std::max(rechts - links, 0); }
  int hoehe() const { return std::max(unten - oben, 0); }
};

inline void pruefeFeld(CTextFeld & feld, const SSichtbar & sichtbar, std::vector<std::string> & ueberlaeufe)
{
  const std::wstring text = feld.getText();
  const RECT ausmass = feld.getTatsaechlicheTextAusmasse();
  int breite = ausmass.right - ausmass.left;
  int hoehe = ausmass.bottom - ausmass.top;
  if (feld.getSchriftGroesse() > 0 && (feld.getTextFormat() & cUmbruch) != 0 && (feld.getTextFormat() & cEinzeilig) == 0)
  {
    // Wrapped: the lines must fit the height, and no single word may be wider than the field unless
    // the field breaks words too.
    hoehe = feld.getHoeheDesDargestelltenTextes();
    breite = 0;
    std::wistringstream woerter((feld.getTextFormat() & cInWoertern) != 0 ? std::wstring() : text);
    std::wstring wort;
    while (woerter >> wort)
    {
      feld.setText(wort);
      const RECT w = feld.getTatsaechlicheTextAusmasse();
      breite = std::max(breite, static_cast<int>(w.right - w.left));
    }
    feld.setText(text);
  }
  // One pixel of slack for the rounding of the glyph boxes.
  const int platzBreite = std::min(feld.getBreite(), sichtbar.breite());
  const int platzHoehe = std::min(feld.getHoehe(), sichtbar.hoehe());
  if (breite > platzBreite + 1 || hoehe > platzHoehe + 1)
    ueberlaeufe.push_back("\"" + cp1252NachUtf8(wideNachCp1252(text)) + "\" braucht " + std::to_string(breite) + "x" +
                          std::to_string(hoehe) + " bei Schriftgroesse " + std::to_string(feld.getSchriftGroesse()) +
                          ", das Feld zeigt " + std::to_string(platzBreite) + "x" + std::to_string(platzHoehe) +
                          " (es hat " + std::to_string(feld.getBreite()) + "x" + std::to_string(feld.getHoehe()) + ")");
}

struct SGezeigt
{
  CTextFeld * feld;
  SSichtbar flaeche;
  const IView * mutter; // a view may lay a text over its own, as a button's caption over its shadow
};

// Every visible text field below `view` whose text does not fit what is shown of it, one line each;
// every field with a one-line text goes into `gezeigt` (a wrapped text's field is far larger than its
// lines, and a panel's backdrop may cover another's texts, so only lines are held against lines). `view` stands at (x, y) of the root, and `sichtbar`
// is what its ancestors leave of it.
inline void sammleUeberlaeufe(IView & view, int x, int y, const SSichtbar & sichtbar,
                              std::vector<std::string> & ueberlaeufe, std::vector<SGezeigt> & gezeigt)
{
  for (IUnterView * kind : view.getUnterViewListe())
  {
    if (!kind->istSichtbar())
      continue;
    const int kx = x + kind->getPositionX();
    const int ky = y + kind->getPositionY();
    const SSichtbar hier{std::max(sichtbar.links, kx), std::max(sichtbar.oben, ky),
                         std::min(sichtbar.rechts, kx + kind->getBreite()),
                         std::min(sichtbar.unten, ky + kind->getHoehe())};
    if (auto * feld = dynamic_cast<CTextFeld *>(kind); feld != nullptr && !feld->getText().empty())
    {
      pruefeFeld(*feld, hier, ueberlaeufe);
      const bool umbruch = (feld->getTextFormat() & cUmbruch) != 0 && (feld->getTextFormat() & cEinzeilig) == 0;
      if (!umbruch && hier.breite() > 0 && hier.hoehe() > 0)
        gezeigt.push_back({feld, hier, &view});
    }
    sammleUeberlaeufe(*kind, kx, ky, hier, ueberlaeufe, gezeigt);
  }
}

// The list of all texts below `wurzel` that do not fit, as one message; empty when all fit.
inline std::string ueberlaeufe(IView & wurzel)
{
  std::vector<std::string> liste;
  std::vector<SGezeigt> gezeigt;
  sammleUeberlaeufe(wurzel, 0, 0, SSichtbar{0, 0, wurzel.getBreite(), wurzel.getHoehe()}, liste, gezeigt);
  // Two lines of different views shown mostly in the same place are one written over the other.
  for (std::size_t i = 0; i < gezeigt.size(); ++i)
    for (std::size_t j = i + 1; j < gezeigt.size(); ++j)
    {
      if (gezeigt[i].mutter == gezeigt[j].mutter)
        continue;
      const SSichtbar & a = gezeigt[i].flaeche;
      const SSichtbar & b = gezeigt[j].flaeche;
      const SSichtbar schnitt{std::max(a.links, b.links), std::max(a.oben, b.oben), std::min(a.rechts, b.rechts),
                              std::min(a.unten, b.unten)};
      const int kleinere = std::min(a.breite() * a.hoehe(), b.breite() * b.hoehe());
      if (2 * schnitt.breite() * schnitt.hoehe() > kleinere)
        liste.push_back("\"" + cp1252NachUtf8(wideNachCp1252(gezeigt[i].feld->getText())) + "\" und \"" +
                        cp1252NachUtf8(wideNachCp1252(gezeigt[j].feld->getText())) + "\" stehen uebereinander bei " +
                        std::to_string(schnitt.links) + "," + std::to_string(schnitt.oben));
    }
  std::string text;
  for (const std::string & zeile : liste)
    text += "\n  " + zeile;
  return text;
}
} // namespace textpass

// The credits film: the names of the makers scroll up over the main menu's landscape, dimmed. It
// ends when the last line has left the window; any key, a click or closing the window ends it
// sooner.

#include "app/filme/CFilmBuehne.h"

#include "foundation/CLog.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"

#include <algorithm>
#include <string>

namespace
{
constexpr float mcGeschwindigkeit = 45.0f; // pixels per second
constexpr int mcZeilenHoehe = 40;

// What scrolls by: a heading is drawn large and golden, a name in white, an empty line is a gap.
struct SZeile
{
  const wchar_t * text;
  bool ueberschrift;
};

constexpr SZeile mcZeilen[] = {
  {L"Feriant", true},
  {L"", false},
  {L"Spielidee und Entwurf", true},
  {L"Die Feriant-Entwickler", false},
  {L"", false},
  {L"Programmierung", true},
  {L"Simulation", false},
  {L"Wegesuche und Urlauber", false},
  {L"Grafik und Oberfl\u00e4che", false},
  {L"Netzwerk", false},
  {L"Die Feriant-Entwickler", false},
  {L"", false},
  {L"Bilder", true},
  {L"erzeugt vom Bildgenerator der Feriant-Entwickler", false},
  {L"", false},
  {L"Musik und Kl\u00e4nge", true},
  {L"erzeugt vom Klanggenerator der Feriant-Entwickler", false},
  {L"", false},
  {L"Texte und Szenarien", true},
  {L"Die Feriant-Entwickler", false},
  {L"", false},
  {L"Test", true},
  {L"Die Feriant-Entwickler", false},
  {L"", false},
  {L"", false},
  {L"Danke f\u00fcrs Spielen!", true},
};
constexpr int mcAnzahlZeilen = static_cast<int>(std::size(mcZeilen));
} // namespace

int main()
{
  // Its lines join the game's on the terminal: the display tests find the film's window by them.
  CLog::setAusfuehrlich(true);
  CFilmBuehne buehne;
  std::string fehler;
  if (!buehne.erstelle("Feriant - Mitwirkende", fehler))
  {
    CLog::fehler("Mitwirkende: " + fehler);
    return 1;
  }
  const CFilmBuehne::SBild landschaft = buehne.ladeBild("%Startmenue%Hauptmenue/hauptmenue_background.png");
  ID3DXFont * ueberschrift = buehne.schrift(34, true);
  ID3DXFont * name = buehne.schrift(26, false);
  buehne.spieleMusik();

  constexpr int b = CFilmBuehne::mcBreite;
  constexpr int h = CFilmBuehne::mcHoehe;
  buehne.spiele([&](float t) {
    if (landschaft.textur)
    {
      ID3DXSprite & sprite = *buehne.getSprite();
      sprite.Begin();
      const float massstab = std::max(static_cast<float>(b) / landschaft.breite, static_cast<float>(h) / landschaft.hoehe);
      const RECT quelle{0, 0, landschaft.breite, landschaft.hoehe};
      const D3DXVECTOR2 skalierung(massstab, massstab);
      sprite.Draw(landschaft.textur, &quelle, &skalierung, nullptr, 0.0f, nullptr, D3DCOLOR_ARGB(255, 90, 90, 110));
      sprite.End();
    }
    // The first line enters at the bottom edge.
    const int oben = h - static_cast<int>(t * mcGeschwindigkeit);
    for (ID3DXFont * schrift : {ueberschrift, name})
    {
      if (!schrift)
        continue;
      schrift->Begin();
      for (int i = 0; i < mcAnzahlZeilen; ++i)
      {
        const SZeile & zeile = mcZeilen[i];
        if ((schrift == ueberschrift) != zeile.ueberschrift)
          continue;
        RECT ort{0, oben + i * mcZeilenHoehe, b, oben + (i + 1) * mcZeilenHoehe};
        if (ort.bottom < 0 || ort.top > h)
          continue;
        schrift->DrawTextW(zeile.text, -1, &ort, DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                           zeile.ueberschrift ? D3DCOLOR_ARGB(255, 255, 220, 120) : D3DCOLOR_ARGB(255, 255, 255, 255));
      }
      schrift->End();
    }
    return oben + mcAnzahlZeilen * mcZeilenHoehe > 0;
  });
  return 0;
}

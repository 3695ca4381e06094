// The intro film: the main menu's landscape drifts slowly closer, the game's buildings rise one
// after another along its foot, and the title fades in over them. About eleven seconds; any key,
// a click or closing the window ends it sooner.

#include "app/filme/CFilmBuehne.h"

#include "foundation/CLog.h"
#include "platform/d3d/ID3DXFont.h"
#include "platform/d3d/ID3DXSprite.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
constexpr float mcDauer = 11.0f;          // seconds
constexpr float mcGebaeudeAbstand = 0.8f; // seconds between two buildings rising
constexpr float mcTitelAb = 6.0f;         // seconds until the title begins to show

// 0 before `von`, 1 after `bis`, smooth between.
float anteil(float t, float von, float bis)
{
  const float x = std::clamp((t - von) / (bis - von), 0.0f, 1.0f);
  return x * x * (3.0f - 2.0f * x);
}

// Grey of this brightness at this opacity: the pictures dim behind the title.
D3DCOLOR grau(float hell, float deckung)
{
  const auto wert = static_cast<std::uint32_t>(255.0f * hell);
  return D3DCOLOR_ARGB(static_cast<std::uint32_t>(255.0f * deckung), wert, wert, wert);
}

// A line centred in the rectangle, with a dark shadow so it reads over any picture.
void schreibe(ID3DXFont & schrift, const wchar_t * text, RECT ort, D3DCOLOR farbe, float deckung)
{
  schrift.Begin();
  RECT schatten{ort.left + 3, ort.top + 3, ort.right + 3, ort.bottom + 3};
  const std::uint32_t format = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
  schrift.DrawTextW(text, -1, &schatten, format, D3DCOLOR_ARGB(static_cast<std::uint32_t>(200.0f * deckung), 0, 0, 0));
  schrift.DrawTextW(text, -1, &ort, format, (farbe & 0x00FFFFFFu) | (static_cast<std::uint32_t>(255.0f * deckung) << 24));
  schrift.End();
}

void zeichne(ID3DXSprite & sprite, const CFilmBuehne::SBild & bild, float x, float y, float massstab, D3DCOLOR farbe)
{
  const RECT quelle{0, 0, bild.breite, bild.hoehe};
  const D3DXVECTOR2 skalierung(massstab, massstab);
  const D3DXVECTOR2 ort(x, y);
  sprite.Draw(bild.textur, &quelle, &skalierung, nullptr, 0.0f, &ort, farbe);
}
} // namespace

int main()
{
  // Its lines join the game's on the terminal: the display tests find the film's window by them.
  CLog::setAusfuehrlich(true);
  CFilmBuehne buehne;
  std::string fehler;
  if (!buehne.erstelle("Feriant", fehler))
  {
    CLog::fehler("Vorspann: " + fehler);
    return 1;
  }
  const CFilmBuehne::SBild landschaft = buehne.ladeBild("%Startmenue%Hauptmenue/hauptmenue_background.png");
  std::vector<CFilmBuehne::SBild> gebaeude;
  for (const char * name : {"beispiel_zelt", "beispiel_bungalow", "beispiel_strandhotel", "beispiel_lodge",
                            "beispiel_eisdiele", "beispiel_kuppel"})
    if (CFilmBuehne::SBild bild = buehne.ladeBild(std::string("%Grafiken%gebaeude/") + name + ".png"); bild.textur)
      gebaeude.push_back(bild);
  ID3DXFont * titel = buehne.schrift(96, true);
  ID3DXFont * unterzeile = buehne.schrift(28, false);
  buehne.spieleMusik();

  constexpr float b = CFilmBuehne::mcBreite;
  constexpr float h = CFilmBuehne::mcHoehe;
  buehne.spiele([&](float t) {
    const float titelDeckung = anteil(t, mcTitelAb, mcTitelAb + 2.0f);
    const float hell = 1.0f - 0.55f * titelDeckung;
    ID3DXSprite & sprite = *buehne.getSprite();
    sprite.Begin();
    if (landschaft.textur)
    {
      // Fills the window and grows by a tenth over the film, held at its middle.
      const float massstab = std::max(b / landschaft.breite, h / landschaft.hoehe) * (1.0f + 0.1f * t / mcDauer);
      zeichne(sprite, landschaft, (b - landschaft.breite * massstab) / 2, (h - landschaft.hoehe * massstab) / 2,
              massstab, grau(hell, anteil(t, 0.0f, 1.5f)));
    }
    const float platz = b / static_cast<float>(std::max<std::size_t>(gebaeude.size(), 1));
    for (std::size_t i = 0; i < gebaeude.size(); ++i)
    {
      const CFilmBuehne::SBild & bild = gebaeude[i];
      const float massstab = 120.0f / static_cast<float>(std::max({bild.breite, bild.hoehe, 1}));
      const float ab = 1.0f + mcGebaeudeAbstand * static_cast<float>(i);
      const float auf = anteil(t, ab, ab + 1.0f);
      const float x = platz * (static_cast<float>(i) + 0.5f) - bild.breite * massstab / 2;
      const float y = h - 20.0f - bild.hoehe * massstab * auf;
      zeichne(sprite, bild, x, y, massstab, grau(hell, auf));
    }
    sprite.End();
    if (titel && titelDeckung > 0.0f)
      schreibe(*titel, L"Feriant", RECT{0, 220, static_cast<std::int32_t>(b), 340}, D3DCOLOR_ARGB(255, 255, 210, 90),
               titelDeckung);
    if (unterzeile && titelDeckung > 0.0f)
      schreibe(*unterzeile, L"Ein Urlaubsparadies entsteht", RECT{0, 340, static_cast<std::int32_t>(b), 390},
               D3DCOLOR_ARGB(255, 255, 255, 255), titelDeckung);
    return t < mcDauer;
  });
  return 0;
}

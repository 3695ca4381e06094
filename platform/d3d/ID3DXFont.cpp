/*
 * Opens a font for a description and uses it to measure or draw text. Creation goes from the face
 * name through CSchriftSuche to a font file, from which CSchriftSatz is opened; the constructor
 * then builds the glyph atlas on it. DrawTextW lets CTextAnordnung place the characters and either
 * returns the measure or puts the glyphs into the atlas and adds quads to the device's batch.
 */
#include "platform/d3d/ID3DXFont.h"

#include "foundation/CLog.h"
#include "platform/d3d/CGlyphenAtlas.h"
#include "platform/d3d/CSchriftSatz.h"
#include "platform/d3d/CSchriftSuche.h"
#include "platform/d3d/CTextAnordnung.h"
#include "platform/d3d/CViereckStapel.h"
#include "platform/d3d/IDirect3DDevice8.h"

#include <cstring>
#include <cwchar>

HRESULT D3DXCreateFontIndirect(IDirect3DDevice8 * geraet, const LOGFONTA * beschreibung, ID3DXFont ** font)
{
  if (!font)
    return D3DERR_INVALIDCALL;
  *font = nullptr;
  if (!geraet || !beschreibung)
    return D3DERR_INVALIDCALL;
  // Stops at the first 0 or at the length limit, so a name field without a terminator is not read
  // past its end.
  std::string gesicht(beschreibung->lfFaceName, strnlen(beschreibung->lfFaceName, LF_FACESIZE - 1));
  SSchriftDatei datei;
  // Weights from 600 up ask for a bold face: 700 does, 400 does not.
  if (!CSchriftSuche::finde(gesicht, beschreibung->lfWeight >= 600, beschreibung->lfItalic != 0, datei))
  {
    CLog::fehler("Keine Schrift fuer \"" + gesicht + "\" gefunden");
    return D3DERR_NOTAVAILABLE;
  }
  std::string fehler;
  std::unique_ptr<CSchriftSatz> satz = CSchriftSatz::oeffne(datei, beschreibung->lfHeight, fehler);
  if (!satz)
  {
    CLog::fehler("Schrift \"" + gesicht + "\" nicht erstellt: " + fehler);
    return D3DXERR_INVALIDDATA;
  }
  *font = new ID3DXFont(*geraet, *beschreibung, std::move(satz), datei.familie);
  return D3D_OK;
}

// The atlas keeps to the font set behind mpSatz, not to the parameter, which is empty after the
// move. This relies on mpSatz being declared before mpAtlas: it is built first and destroyed last.
ID3DXFont::ID3DXFont(IDirect3DDevice8 & geraet, const LOGFONTA & beschreibung, std::unique_ptr<CSchriftSatz> satz,
                     std::string familie)
  : AD3DXZeichner(geraet), mBeschreibung(beschreibung), mpSatz(std::move(satz)),
    mpAtlas(std::make_unique<CGlyphenAtlas>(*mpSatz)), mFamilie(std::move(familie))
{
  // GetLogFont hands this copy out, so its name must end in a 0.
  mBeschreibung.lfFaceName[LF_FACESIZE - 1] = '\0';
}

// Detaching belongs in this destructor: the atlas still exists and a virtual call still reaches
// this class's gibGLFrei. In the base class's destructor neither would hold.
ID3DXFont::~ID3DXFont() { loeseVomGeraet(); }

void ID3DXFont::gibGLFrei() { mpAtlas->gibFrei(); }

HRESULT ID3DXFont::GetLogFont(LOGFONTA * beschreibung)
{
  if (!beschreibung)
    return D3DERR_INVALIDCALL;
  *beschreibung = mBeschreibung;
  return D3D_OK;
}

std::int32_t ID3DXFont::DrawTextW(const wchar_t * text, std::int32_t anzahl, RECT * rechteck, std::uint32_t format,
                                  D3DCOLOR farbe)
{
  IDirect3DDevice8 * geraet = getGeraet();
  if (!geraet || !text || !rechteck)
    return 0;
  // Any negative count, not just -1, means up to the terminating 0.
  std::size_t laenge = anzahl < 0 ? std::wcslen(text) : static_cast<std::size_t>(anzahl);
  STextSatz satz = CTextAnordnung::setze(std::wstring_view(text, laenge), *rechteck, format, *mpSatz);
  // Measuring ends here, before the scene check and without touching the atlas; the caller's
  // rectangle is overwritten with the text's outline.
  if (format & DT_CALCRECT)
  {
    *rechteck = satz.umriss;
    return satz.hoehe;
  }
  if (!geraet->istSzeneOffen() || !geraet->aktiviere())
    return 0;
  std::vector<char32_t> zeichen;
  zeichen.reserve(satz.zeichen.size());
  for (const SGesetztesZeichen & z : satz.zeichen)
    zeichen.push_back(z.zeichen);
  // All characters are requested before the first quad, so the atlas size and glyph places read
  // below hold for the whole text. The callback lets the atlas have waiting quads drawn, since
  // those refer to places in its texture.
  if (!mpAtlas->stelleBereit(zeichen, [geraet] { geraet->leereStapel(); }))
    return 0;
  CViereckStapel & stapel = geraet->stapel();
  const RECT * klipp = (format & DT_NOCLIP) ? nullptr : rechteck;
  float ab = static_cast<float>(mpAtlas->breite()), ah = static_cast<float>(mpAtlas->hoehe());
  using P = CViereckStapel::SPunkt;
  for (const SGesetztesZeichen & z : satz.zeichen)
  {
    // A glyph without width, such as a space, adds no quad but can still be underlined below.
    const SAtlasGlyphe * g = mpAtlas->glyphe(z.zeichen);
    if (g && g->breite > 0)
    {
      float x = static_cast<float>(z.x + g->links);
      // The baseline lies oberlaenge below the line's top, and the glyph starts `oben` above it:
      // z.y 10, oberlaenge 12 and oben 9 give 13.
      float y = static_cast<float>(z.y + mpSatz->oberlaenge() - g->oben);
      stapel.fuegeRechteckHinzu(mpAtlas->textur(), P{x, y},
                                P{x + static_cast<float>(g->breite), y + static_cast<float>(g->hoehe)},
                                P{static_cast<float>(g->x) / ab, static_cast<float>(g->y) / ah},
                                P{static_cast<float>(g->x + g->breite) / ab, static_cast<float>(g->y + g->hoehe) / ah},
                                farbe, klipp);
    }
    if (z.unterstrichen)
    {
      float y = static_cast<float>(z.y + mpSatz->oberlaenge() + mpSatz->unterstrichAbstand());
      // Both texture corners are the same atlas point, so the bar gets one even colour.
      P weiss{mpAtlas->weissU(), mpAtlas->weissV()};
      stapel.fuegeRechteckHinzu(mpAtlas->textur(), P{static_cast<float>(z.x), y},
                                P{static_cast<float>(z.x + z.vorschub), y + static_cast<float>(mpSatz->unterstrichDicke())},
                                weiss, weiss, farbe, klipp);
    }
  }
  return satz.hoehe;
}

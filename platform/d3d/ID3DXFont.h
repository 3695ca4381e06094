#pragma once

// The font of the utility library: a face found by name through fontconfig, rendered by FreeType
// into a glyph atlas, laid out by the DrawText rules (CTextAnordnung) and drawn as quads in the
// text colour. Measuring (DT_CALCRECT) needs no scene; drawing does.

#include "platform/d3d/AD3DXZeichner.h"
#include "platform/d3d/D3DTypen.h"

#include <memory>
#include <string>

class CGlyphenAtlas;
class CSchriftSatz;
class IDirect3DDevice8;

class ID3DXFont : public AD3DXZeichner
{
public:
  // anzahl -1: up to the terminating 0. Returns the text's height (with DT_VCENTER or DT_BOTTOM
  // on one line: from the rectangle's top to the text's bottom); 0 when nothing was laid out.
  std::int32_t DrawTextW(const wchar_t * text, std::int32_t anzahl, RECT * rechteck, std::uint32_t format,
                         D3DCOLOR farbe);
  HRESULT GetLogFont(LOGFONTA * beschreibung);

  // The face file that fontconfig chose, for the log and tests.
  const std::string & getFamilie() const { return mFamilie; }

private:
  friend HRESULT D3DXCreateFontIndirect(IDirect3DDevice8 * geraet, const LOGFONTA * beschreibung, ID3DXFont ** font);
  ID3DXFont(IDirect3DDevice8 & geraet, const LOGFONTA & beschreibung, std::unique_ptr<CSchriftSatz> satz,
            std::string familie);
  ~ID3DXFont() override;
  void gibGLFrei() override;

  LOGFONTA mBeschreibung;
  std::unique_ptr<CSchriftSatz> mpSatz;
  std::unique_ptr<CGlyphenAtlas> mpAtlas;
  std::string mFamilie;
};

// The face name is Windows-1252; only its first 31 characters count, as in the description's field.
HRESULT D3DXCreateFontIndirect(IDirect3DDevice8 * geraet, const LOGFONTA * beschreibung, ID3DXFont ** font);

#pragma once

// One font face at one size, through FreeType: the metrics the text layout needs and the glyph
// coverage bitmaps the font draws. The size follows the font description's height rule: a positive
// height is the cell height (ascent plus descent, from the face's Windows metrics when it has them),
// a negative one the em size, 0 a default cell of 16 pixels.

#include "platform/d3d/CSchriftSuche.h"
#include "platform/d3d/ISchriftMass.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SGlyphenBild
{
  int breite = 0;
  int hoehe = 0;
  int links = 0; // from the cell's left edge to the bitmap
  int oben = 0;  // from the bitmap's top row up to the baseline
  std::vector<std::uint8_t> deckung; // breite x hoehe coverage values, rows from the top
};

class CSchriftSatz : public ISchriftMass
{
public:
  static std::unique_ptr<CSchriftSatz> oeffne(const SSchriftDatei & datei, std::int32_t hoehe,
                                              std::string & fehler);
  ~CSchriftSatz() override;
  CSchriftSatz(const CSchriftSatz &) = delete;
  CSchriftSatz & operator=(const CSchriftSatz &) = delete;

  int vorschub(char32_t zeichen) const override;
  int zeilenHoehe() const override { return mOberlaenge + mUnterlaenge; }
  int durchschnittsBreite() const override { return mDurchschnittsBreite; }

  int oberlaenge() const { return mOberlaenge; }
  // Underline: its top row below the baseline and its thickness.
  int unterstrichAbstand() const { return mUnterstrichAbstand; }
  int unterstrichDicke() const { return mUnterstrichDicke; }

  // Control characters have no glyph and no width; a character the face lacks shows its
  // missing-glyph box.
  bool rastere(char32_t zeichen, SGlyphenBild & bild) const;

private:
  struct SFreeType;
  explicit CSchriftSatz(std::unique_ptr<SFreeType> ft);

  std::unique_ptr<SFreeType> mFt;
  int mOberlaenge = 0;
  int mUnterlaenge = 0;
  int mDurchschnittsBreite = 1;
  int mUnterstrichAbstand = 1;
  int mUnterstrichDicke = 1;
  mutable std::unordered_map<char32_t, int> mVorschuebe;
};

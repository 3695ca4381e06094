#pragma once

// The glyphs of one font in one GL texture, rendered by FreeType on first use and kept. The texture
// holds coverage only and samples as white with that coverage as alpha, so the font's colour is
// the quad's modulation colour. A small white block at the origin serves underlines. When the
// atlas is full it grows (to 2048 by 2048), after that it starts over; both change the texture
// coordinates, so the caller first sends out quads that still use them.

#include "platform/d3d/CSchriftSatz.h"

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

struct SAtlasGlyphe
{
  int x = 0;
  int y = 0;
  int breite = 0; // 0: nothing to draw (a blank)
  int hoehe = 0;
  int links = 0;
  int oben = 0;
};

class CGlyphenAtlas
{
public:
  static constexpr int mcGroessteKante = 2048;

  explicit CGlyphenAtlas(const CSchriftSatz & satz) : mSatz(satz) {}
  ~CGlyphenAtlas() = default;
  CGlyphenAtlas(const CGlyphenAtlas &) = delete;
  CGlyphenAtlas & operator=(const CGlyphenAtlas &) = delete;

  // Makes every character of the list available; `vorAenderung` runs before the texture moves.
  // The GL context must be current. false when no texture can be made.
  bool stelleBereit(const std::vector<char32_t> & zeichen, const std::function<void()> & vorAenderung);
  const SAtlasGlyphe * glyphe(char32_t zeichen) const;

  std::uint32_t textur() const { return mTextur; }
  int breite() const { return mBreite; }
  int hoehe() const { return mHoehe; }
  // Texture coordinates inside the white block.
  float weissU() const { return 1.0f / static_cast<float>(mBreite); }
  float weissV() const { return 1.0f / static_cast<float>(mHoehe); }

  // Frees the texture; the context must be current.
  void gibFrei();

private:
  bool platziere(int breite, int hoehe, int & x, int & y);
  bool trageEin(char32_t zeichen, const std::function<void()> & vorAenderung);
  void wachse();
  void beginneNeu();
  bool erneuereTextur();

  const CSchriftSatz & mSatz;
  std::uint32_t mTextur = 0;
  int mBreite = 256;
  int mHoehe = 256;
  std::vector<std::uint8_t> mPixel;
  int mRegalX = 0;
  int mRegalY = 0;
  int mRegalHoehe = 0;
  std::unordered_map<char32_t, SAtlasGlyphe> mGlyphen;
};

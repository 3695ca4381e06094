/*
 * Packs rasterised glyphs into one single-channel texture, with a copy of the pixels in memory.
 * stelleBereit must run before glyphe: it creates the texture if needed and has trageEin add each
 * character not yet in the table. platziere fills shelves from left to right and top to bottom;
 * when no room is left, the atlas doubles, and at its largest size it starts over empty.
 */
#include "platform/d3d/CGlyphenAtlas.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace
{
constexpr int mcRand = 1; // empty texels between glyphs, so that filtering never reaches a neighbour
// Edge of the fully covered square in the top-left corner.
constexpr int mcWeiss = 2;
} // namespace

// Empties the atlas in memory at its current size; the texture follows only with erneuereTextur.
// The first shelf starts beside the white square, at x = 2 + 1 = 3.
void CGlyphenAtlas::beginneNeu()
{
  mPixel.assign(static_cast<std::size_t>(mBreite) * mHoehe, 0);
  for (int y = 0; y < mcWeiss; ++y)
    for (int x = 0; x < mcWeiss; ++x)
      mPixel[static_cast<std::size_t>(y) * mBreite + x] = 255;
  mRegalX = mcWeiss + mcRand;
  mRegalY = 0;
  mRegalHoehe = mcWeiss;
  mGlyphen.clear();
}

bool CGlyphenAtlas::erneuereTextur()
{
  if (mTextur)
    glDeleteTextures(1, &mTextur);
  mTextur = 0;
  // Clears errors left by earlier calls, so that the check below judges this texture alone.
  while (glGetError() != GL_NO_ERROR)
  {
  }
  GLuint t = 0;
  glGenTextures(1, &t);
  glBindTexture(GL_TEXTURE_2D, t);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, mBreite, mHoehe, 0, GL_RED, GL_UNSIGNED_BYTE, mPixel.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
  // Sampling yields white with the coverage as alpha, though only red is stored.
  const GLint weissMitDeckung[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, weissMitDeckung);
  if (glGetError() != GL_NO_ERROR)
  {
    glDeleteTextures(1, &t);
    return false;
  }
  mTextur = t;
  return true;
}

// Finds room on the current shelf or opens a new one below. After a restart a 10 x 12 glyph goes
// to (3, 0), the next one starts at x = 14, and the next shelf at y = 13. On failure the shelf
// position may already have moved on, and the retry continues from there.
bool CGlyphenAtlas::platziere(int breite, int hoehe, int & x, int & y)
{
  if (mRegalX + breite > mBreite)
  {
    mRegalY += mRegalHoehe + mcRand;
    mRegalX = 0;
    mRegalHoehe = 0;
  }
  if (breite > mBreite || mRegalY + hoehe > mHoehe)
    return false;
  x = mRegalX;
  y = mRegalY;
  mRegalX += breite + mcRand;
  mRegalHoehe = std::max(mRegalHoehe, hoehe);
  return true;
}

// A square grows in width first, then height catches up: 256 x 256, 512 x 256, 512 x 512.
// Positions in mGlyphen stay valid, but the texture must be renewed afterwards.
void CGlyphenAtlas::wachse()
{
  // Twice the size, every glyph where it was.
  int alteBreite = mBreite;
  std::vector<std::uint8_t> alt;
  alt.swap(mPixel);
  if (mHoehe < mBreite)
    mHoehe *= 2;
  else
    mBreite *= 2;
  mPixel.assign(static_cast<std::size_t>(mBreite) * mHoehe, 0);
  for (std::size_t y = 0; y < alt.size() / static_cast<std::size_t>(alteBreite); ++y)
    std::copy_n(alt.begin() + static_cast<std::ptrdiff_t>(y * alteBreite), alteBreite,
                mPixel.begin() + static_cast<std::ptrdiff_t>(y * mBreite));
}

bool CGlyphenAtlas::trageEin(char32_t c, const std::function<void()> & vorAenderung)
{
  SGlyphenBild bild;
  SAtlasGlyphe g;
  if (!mSatz.rastere(c, bild) || bild.breite == 0 || bild.hoehe == 0)
  {
    // A character without pixels still gets an entry, so it counts as present and is not
    // rasterised again.
    mGlyphen.emplace(c, g);
    return true;
  }
  // Oversized glyphs are cut to the largest edge. The copy below still steps by bild.breite, so
  // the rows stay aligned.
  g.breite = std::min(bild.breite, mcGroessteKante);
  g.hoehe = std::min(bild.hoehe, mcGroessteKante);
  g.links = bild.links;
  g.oben = bild.oben;
  while (!platziere(g.breite, g.hoehe, g.x, g.y))
  {
    if (mBreite >= mcGroessteKante && mHoehe >= mcGroessteKante)
      return false;
    // Called while the old texture still exists, since erneuereTextur deletes it.
    vorAenderung();
    wachse();
    if (!erneuereTextur())
      return false;
  }
  for (int y = 0; y < g.hoehe; ++y)
    std::copy_n(bild.deckung.begin() + static_cast<std::ptrdiff_t>(y) * bild.breite, g.breite,
                mPixel.begin() + static_cast<std::ptrdiff_t>(g.y + y) * mBreite + g.x);
  glBindTexture(GL_TEXTURE_2D, mTextur);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // The source rows lie mBreite bytes apart, not g.breite. The value is reset afterwards because
  // it would skew later uploads elsewhere.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, mBreite);
  glTexSubImage2D(GL_TEXTURE_2D, 0, g.x, g.y, g.breite, g.hoehe, GL_RED, GL_UNSIGNED_BYTE,
                  mPixel.data() + static_cast<std::ptrdiff_t>(g.y) * mBreite + g.x);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  mGlyphen.emplace(c, g);
  return true;
}

bool CGlyphenAtlas::stelleBereit(const std::vector<char32_t> & zeichen, const std::function<void()> & vorAenderung)
{
  if (!mTextur)
  {
    beginneNeu();
    if (!erneuereTextur())
      return false;
  }
  for (int versuch = 0; versuch < 2; ++versuch)
  {
    bool alle = true;
    for (char32_t c : zeichen)
      if (!mGlyphen.count(c) && !trageEin(c, vorAenderung))
      {
        alle = false;
        break;
      }
    if (alle)
      return true;
    // Full at the largest size: start over with this text's characters alone.
    vorAenderung();
    beginneNeu();
    if (!erneuereTextur())
      return false;
  }
  // More glyphs in one text than the largest atlas holds: what fit is drawn.
  return mTextur != 0;
}

// Null for a character that was never entered. The pointer leads into mGlyphen and ends when
// beginneNeu or gibFrei clears it.
const SAtlasGlyphe * CGlyphenAtlas::glyphe(char32_t zeichen) const
{
  auto it = mGlyphen.find(zeichen);
  return it == mGlyphen.end() ? nullptr : &it->second;
}

// The size reached so far is kept; with mTextur at 0, the next stelleBereit builds the atlas anew.
void CGlyphenAtlas::gibFrei()
{
  if (mTextur)
    glDeleteTextures(1, &mTextur);
  mTextur = 0;
  mGlyphen.clear();
  mPixel.clear();
}

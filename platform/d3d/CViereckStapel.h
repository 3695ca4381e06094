#pragma once

// The batch of textured quads that sprites and fonts draw with: quads collect until the texture or
// the target changes or someone needs the target's pixels, then go out in one draw call. Each
// quad's texture colour is multiplied by its modulation colour and blended over the target by its
// alpha (source alpha, one minus source alpha), as the sprite and the font of the utility library
// draw. Positions are target pixels from the top-left corner. Needs the device's GL context current.

#include "platform/d3d/D3DTypen.h"

#include <cstdint>
#include <string>
#include <vector>

class CViereckStapel
{
public:
  struct SPunkt
  {
    float x = 0.0f;
    float y = 0.0f;
  };

  CViereckStapel() = default;
  ~CViereckStapel();
  CViereckStapel(const CViereckStapel &) = delete;
  CViereckStapel & operator=(const CViereckStapel &) = delete;

  bool erstelle(std::string & fehler);
  // Frees the GL objects; the context must still be current.
  void gibFrei();

  // The target of the following quads: a framebuffer object and its size.
  void setzeZiel(std::uint32_t rahmen, int breite, int hoehe);

  // Corners in the order top-left, top-right, bottom-right, bottom-left; texture coordinates 0..1.
  void fuegeHinzu(std::uint32_t textur, const SPunkt (&ecken)[4], const SPunkt (&texKoord)[4], D3DCOLOR farbe);
  // An upright rectangle, cut to `klipp` (right and bottom exclusive) when one is given.
  void fuegeRechteckHinzu(std::uint32_t textur, SPunkt oben, SPunkt unten, SPunkt texOben, SPunkt texUnten,
                          D3DCOLOR farbe, const RECT * klipp);

  // Draws what has collected.
  void leere();

private:
  struct SEcke
  {
    float x, y, u, v, r, g, b, a;
  };

  std::uint32_t mProgramm = 0;
  std::uint32_t mFeld = 0;    // vertex array object
  std::uint32_t mPuffer = 0;  // vertex buffer
  std::int32_t mOrtGroesse = -1;
  std::uint32_t mRahmen = 0;
  int mBreite = 1;
  int mHoehe = 1;
  std::uint32_t mTextur = 0;
  std::vector<SEcke> mEcken;
};

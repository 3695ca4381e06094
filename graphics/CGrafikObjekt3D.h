#pragma once

#include "foundation/CFloatVektor2D.h"
#include "graphics/AGrafik3DKlient.h"
#include "graphics/CGrafikObjekt.h"
#include "graphics/QuilbeckAPI.h"
#include "platform/d3d/D3DTypen.h"

#include <cstdint>
#include <memory>
#include <vector>

class IDirect3DDevice8;
class IDirect3DSurface8;
class IDirect3DTexture8;
struct BITMAP;

// A picture on the Direct3D device: its texture, the texture's level 0 as surface (the render
// target when something is drawn onto the picture), the transparent colour and the mask for hit
// tests. The object that loaded or made a texture owns it at first; copies show the same texture
// with a cut-out of their own and release it only when the factory makes them its owner.
class QUILBECK_API CGrafikObjekt3D : public CGrafikObjekt, public AGrafik3DKlient
{
public:
  // Shares the texture, surface and mask of the original without owning them.
  CGrafikObjekt3D(const CGrafikObjekt3D & vorlage);
  ~CGrafikObjekt3D() override;

  IDirect3DTexture8 * getTextur() const;
  virtual IDirect3DSurface8 * getSurface();
  std::uint32_t getTransparentfarbe() const override;
  CFloatVektor2D getTexturGroesse() const override;
  void setTexturLoeschen(bool loeschen) override;
  bool getTexturLoeschen() const { return mTexturLoeschen; }
  // Transparent where the mask's bit is clear, and off the picture; never without a mask.
  bool bistDuAnDieserStelleDurchsichtig(CIntvector2D punkt) override;
  // False off the picture.
  bool hatGrafikAnDieserStelleDieFarbe(CIntvector2D punkt, std::uint32_t farbe) override;
  void fuelle(const CRechteck & rechteck, std::uint32_t farbe) override;
  void clear() override;
  void restaurieren() override;
  // Whether a mask for hit tests exists.
  bool hatTransparenzMaske() const { return static_cast<bool>(mpTransparenzMaske); }

  // Makes the texture; each kind of picture in its own way.
  virtual void erstelleTextur() = 0;

  // One bit per pixel of the picture (bit y * width + x), set for an opaque pixel; shared by the
  // copies of a picture.
  using TMaske = std::shared_ptr<std::vector<std::uint8_t>>;

protected:
  explicit CGrafikObjekt3D(const CDateiName & name);

  IDirect3DDevice8 * getDevice() const;
  const std::uint8_t * getTransparenzMaske() const;
  // The smallest power of two at least as large as the picture, per axis.
  void berechneTexturGroesse();
  // Opaque where a pixel of the texture differs from the transparent colour.
  TMaske erstellePNGTransparenzMaske(IDirect3DTexture8 * textur);
  // Without a bitmap every pixel is transparent.
  TMaske erstelleBMPTransparenzMaske(std::uint32_t breite, std::uint32_t hoehe, BITMAP * bitmap);
  // When owned, releases the surface and the texture.
  void gibTexturFrei();
  // What both kinds of drawing surface do when made: owned texture, size, cut-out, colour, mask,
  // a render-target texture and its surface.
  void richteZeichenflaecheEin(int breite, int hoehe, std::uint32_t farbe, bool maske);
  void erstelleZeichenflaechenTextur(D3DFORMAT format);

  // The pixel at the point as ARGB, read from level 0 of the texture; false when it cannot be read.
  bool lesePixel(const CIntvector2D & punkt, std::uint32_t & pixel);

  IDirect3DTexture8 * mpTextur = nullptr;
  IDirect3DDevice8 * mpDevice = nullptr;
  IDirect3DSurface8 * mpSurface = nullptr;
  std::uint32_t mTransparentfarbe = 0;
  TMaske mpTransparenzMaske;
  bool mTexturLoeschen = false;
  CFloatVektor2D mTexturGroesse;
};

#pragma once

// A surface: a back buffer, the automatic depth buffer, level 0 of a texture, or a depth buffer made
// on its own. A surface of a texture or of the device counts its references there, so holding it
// keeps its owner alive; a depth buffer of its own counts them itself. Pixels are read and written through the texture (LockRect) or, for any colour
// surface, read through the device's `lesePixel`.

#include "platform/d3d/AD3DReferenz.h"
#include "platform/d3d/D3DTypen.h"

class IDirect3DDevice8;
class IDirect3DTexture8;

class IDirect3DSurface8 : public AD3DReferenz
{
public:
  std::uint32_t AddRef() override;
  std::uint32_t Release() override;

  HRESULT GetDesc(D3DSURFACE_DESC * beschreibung);
  // Texture surfaces only (level 0 of their texture); back buffers cannot be locked.
  HRESULT LockRect(D3DLOCKED_RECT * gesperrt, const RECT * bereich, std::uint32_t flags);
  HRESULT UnlockRect();

private:
  friend class IDirect3DDevice8;
  friend class IDirect3DTexture8;
  friend class CTiefenFlaeche;

  // GL storage of a colour surface: its texture and, once it was a target, its framebuffer object
  // with the depth buffer attached to it now. A back buffer's storage moves along the flip chain.
  struct SSpeicher
  {
    std::uint32_t textur = 0;
    std::uint32_t rahmen = 0;
    std::uint32_t angehaengteTiefe = 0;
  };

  IDirect3DSurface8(AD3DReferenz & besitzer, IDirect3DTexture8 * textur, const D3DSURFACE_DESC & beschreibung);
  // A surface that counts its references itself (a depth buffer of its own).
  explicit IDirect3DSurface8(const D3DSURFACE_DESC & beschreibung);
  ~IDirect3DSurface8() override = default;

  bool istTiefe() const { return mBeschreibung.Usage & D3DUSAGE_DEPTHSTENCIL; }
  bool istZiel() const { return mBeschreibung.Usage & D3DUSAGE_RENDERTARGET; }
  bool zaehltSelbst() const { return &mBesitzer == this; }

  AD3DReferenz & mBesitzer;
  IDirect3DTexture8 * mpTextur;
  D3DSURFACE_DESC mBeschreibung;
  SSpeicher mSpeicher;
  std::uint32_t mTiefenPuffer = 0; // renderbuffer of a depth surface
};

#pragma once

// A texture with one level. Its pixels live in the device's GL context; a lock copies them out in
// the texture's own format and the unlock writes them back. Textures of every pool can be locked,
// render targets included.

#include "platform/d3d/AD3DReferenz.h"
#include "platform/d3d/AGeraeteKind.h"
#include "platform/d3d/D3DTypen.h"

#include <vector>

class IDirect3DDevice8;
class IDirect3DSurface8;

class IDirect3DTexture8 : public AD3DReferenz, private AGeraeteKind
{
public:
  HRESULT GetSurfaceLevel(std::uint32_t stufe, IDirect3DSurface8 ** flaeche);
  HRESULT GetLevelDesc(std::uint32_t stufe, D3DSURFACE_DESC * beschreibung);
  std::uint32_t GetLevelCount() const { return 1; }
  HRESULT LockRect(std::uint32_t stufe, D3DLOCKED_RECT * gesperrt, const RECT * bereich, std::uint32_t flags);
  HRESULT UnlockRect(std::uint32_t stufe);

  // Fills the whole level from ARGB pixels (rows from the top, width x height of the level),
  // reduced to the texture's format.
  HRESULT fuelleMitArgb(const std::vector<D3DCOLOR> & pixel);

private:
  friend class IDirect3DDevice8;
  friend class ID3DXSprite;

  IDirect3DTexture8(IDirect3DDevice8 & geraet, const D3DSURFACE_DESC & beschreibung);
  ~IDirect3DTexture8() override;
  void gibGLFrei() override;

  std::uint32_t glTextur() const;

  IDirect3DSurface8 * mpFlaeche;
  std::vector<std::uint8_t> mSperrPuffer;
  bool mGesperrt = false;
  std::uint32_t mSperrFlags = 0;
};

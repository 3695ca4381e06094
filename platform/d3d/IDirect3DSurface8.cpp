/*
 * Gives a surface its two ways of being kept alive: with a foreign owner, references go to that
 * owner; without one, the surface counts them itself. Locks go to the texture's level 0, so a
 * surface without a texture refuses them.
 */
#include "platform/d3d/IDirect3DSurface8.h"

#include "platform/d3d/IDirect3DTexture8.h"

IDirect3DSurface8::IDirect3DSurface8(AD3DReferenz & besitzer, IDirect3DTexture8 * textur,
                                     const D3DSURFACE_DESC & beschreibung)
  : mBesitzer(besitzer), mpTextur(textur), mBeschreibung(beschreibung)
{
}

IDirect3DSurface8::IDirect3DSurface8(const D3DSURFACE_DESC & beschreibung)
  : mBesitzer(*this), mpTextur(nullptr), mBeschreibung(beschreibung)
{
}

// The qualified base call matters: when mBesitzer is this same object, mBesitzer.AddRef() would
// dispatch back here and recurse without end.
std::uint32_t IDirect3DSurface8::AddRef() { return zaehltSelbst() ? AD3DReferenz::AddRef() : mBesitzer.AddRef(); }

std::uint32_t IDirect3DSurface8::Release()
{
  return zaehltSelbst() ? AD3DReferenz::Release() : mBesitzer.Release();
}

HRESULT IDirect3DSurface8::GetDesc(D3DSURFACE_DESC * beschreibung)
{
  if (!beschreibung)
    return D3DERR_INVALIDCALL;
  *beschreibung = mBeschreibung;
  return D3D_OK;
}

HRESULT IDirect3DSurface8::LockRect(D3DLOCKED_RECT * gesperrt, const RECT * bereich, std::uint32_t flags)
{
  if (!mpTextur)
    return D3DERR_INVALIDCALL;
  return mpTextur->LockRect(0, gesperrt, bereich, flags);
}

HRESULT IDirect3DSurface8::UnlockRect()
{
  if (!mpTextur)
    return D3DERR_INVALIDCALL;
  return mpTextur->UnlockRect(0);
}

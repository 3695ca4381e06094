/*
 * Guards the drawing bracket: a nested Begin, an End without Begin, or a device already gone gives
 * D3DERR_INVALIDCALL and changes nothing.
 */
#include "platform/d3d/AD3DXZeichner.h"

#include "platform/d3d/IDirect3DDevice8.h"

HRESULT AD3DXZeichner::Begin()
{
  if (!getGeraet() || mBegonnen)
    return D3DERR_INVALIDCALL;
  mBegonnen = true;
  return D3D_OK;
}

HRESULT AD3DXZeichner::End()
{
  if (!getGeraet() || !mBegonnen)
    return D3DERR_INVALIDCALL;
  mBegonnen = false;
  if (getGeraet()->aktiviere())
    getGeraet()->leereStapel();
  return D3D_OK;
}

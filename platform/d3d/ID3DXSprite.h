#pragma once

// The sprite of the utility library: draws a texture's rectangle as a quad, scaled, turned and
// moved, its colours multiplied by a modulation colour and blended over the target by alpha.
// Drawing needs an open scene; the quads go out with the device's batch.

#include "platform/d3d/AD3DXZeichner.h"
#include "platform/d3d/D3DTypen.h"

class IDirect3DDevice8;
class IDirect3DTexture8;

class ID3DXSprite : public AD3DXZeichner
{
public:
  // quelle: texels of the texture (null: all of it); skalierung: factors (null: 1); the picture is
  // turned by `drehung` radians (clockwise on the screen) about `drehMitte` (null: its top-left
  // corner, after scaling) and then moved by `verschiebung` (null: none).
  HRESULT Draw(IDirect3DTexture8 * textur, const RECT * quelle, const D3DXVECTOR2 * skalierung,
               const D3DXVECTOR2 * drehMitte, float drehung, const D3DXVECTOR2 * verschiebung, D3DCOLOR farbe);

private:
  friend HRESULT D3DXCreateSprite(IDirect3DDevice8 * geraet, ID3DXSprite ** sprite);
  explicit ID3DXSprite(IDirect3DDevice8 & geraet);
  ~ID3DXSprite() override;
};

HRESULT D3DXCreateSprite(IDirect3DDevice8 * geraet, ID3DXSprite ** sprite);

#pragma once

// A depth buffer made by CreateDepthStencilSurface: a 16-bit depth renderbuffer in the device's
// context. It counts its own references; when the device ends first it frees the renderbuffer then.

#include "platform/d3d/AGeraeteKind.h"
#include "platform/d3d/IDirect3DSurface8.h"

class CTiefenFlaeche : public IDirect3DSurface8, private AGeraeteKind
{
private:
  friend class IDirect3DDevice8;

  CTiefenFlaeche(IDirect3DDevice8 & geraet, const D3DSURFACE_DESC & beschreibung);
  ~CTiefenFlaeche() override;
  void gibGLFrei() override;
};

/*
 * Ties a depth surface to its device and deletes its renderbuffer on release.
 */
#include "platform/d3d/CTiefenFlaeche.h"

#include <epoxy/gl.h>

CTiefenFlaeche::CTiefenFlaeche(IDirect3DDevice8 & geraet, const D3DSURFACE_DESC & beschreibung)
  : IDirect3DSurface8(beschreibung), AGeraeteKind(geraet)
{
}

CTiefenFlaeche::~CTiefenFlaeche() { loeseVomGeraet(); }

void CTiefenFlaeche::gibGLFrei()
{
  if (mTiefenPuffer)
    glDeleteRenderbuffers(1, &mTiefenPuffer);
  // Zero makes a repeated call harmless.
  mTiefenPuffer = 0;
}

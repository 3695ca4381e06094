/*
 * Links an object with its device and undoes the link from whichever side ends first.
 */
#include "platform/d3d/AGeraeteKind.h"

#include "platform/d3d/IDirect3DDevice8.h"

AGeraeteKind::AGeraeteKind(IDirect3DDevice8 & geraet) : mpGeraet(&geraet) { geraet.melde(this); }

AGeraeteKind::~AGeraeteKind()
{
  if (mpGeraet)
    mpGeraet->vergiss(this);
}

void AGeraeteKind::geraetEntfernt()
{
  gibGLFrei();
  mpGeraet = nullptr;
}

void AGeraeteKind::loeseVomGeraet()
{
  IDirect3DDevice8 * geraet = mpGeraet;
  if (!geraet)
    return;
  // Cleared here, so the base destructor does not sign off a second time.
  mpGeraet = nullptr;
  geraet->vergiss(this);
  if (geraet->aktiviere())
  {
    geraet->leereStapel();
    gibGLFrei();
  }
}

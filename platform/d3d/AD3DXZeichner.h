#pragma once

// What the sprite and the font of the utility library share: their device and the Begin/End
// bracket, whose End sends out the device's quad batch.

#include "platform/d3d/AD3DReferenz.h"
#include "platform/d3d/AGeraeteKind.h"
#include "platform/d3d/D3DTypen.h"

class AD3DXZeichner : public AD3DReferenz, protected AGeraeteKind
{
public:
  HRESULT Begin();
  HRESULT End();

protected:
  explicit AD3DXZeichner(IDirect3DDevice8 & geraet) : AGeraeteKind(geraet) {}

private:
  bool mBegonnen = false;
};

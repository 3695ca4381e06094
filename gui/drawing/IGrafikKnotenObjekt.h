#pragma once

#include "foundation/ISchnittstelle.h"

class IDirect3DDevice8;
class IDirect3DTexture8;

// Something the game view draws as one short triangle strip of its own: a billboard or a picture
// rectangle. It draws with whatever texture, transform and vertex format the caller has set.
class IGrafikKnotenObjekt : public ISchnittstelle
{
public:
  virtual void malen(IDirect3DDevice8 * device) const = 0;
  virtual IDirect3DTexture8 * getTextur() = 0;
};

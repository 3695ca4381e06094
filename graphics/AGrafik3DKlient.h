#pragma once

#include "graphics/QuilbeckAPI.h"

class CGrafik3D;

// Base of the classes that need the Direct3D engine (its device, its back buffer, its render
// target): the one CGrafik3D while it exists.
class QUILBECK_API AGrafik3DKlient
{
public:
  virtual ~AGrafik3DKlient();
  AGrafik3DKlient(const AGrafik3DKlient &) {}
  AGrafik3DKlient & operator=(const AGrafik3DKlient &) { return *this; }

protected:
  AGrafik3DKlient() = default;

  // Only while existiertGrafik3D() is true.
  static CGrafik3D & getGrafik3D();
  static bool existiertGrafik3D();

private:
  friend class CGrafik3D;

  static void setGrafik3D(CGrafik3D * grafik);

  static CGrafik3D * mspGrafik3D;
};

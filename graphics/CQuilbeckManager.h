#pragma once

#include "graphics/CGrafikEngineTakt.h"
#include "graphics/QuilbeckAPI.h"
#include "platform/windows/WindowsTypen.h"

#include <memory>

class CGrafik3D;
class IGrafik;

// The one entry to the graphics engine: owns the drawing engine (Direct3D for a window, the
// window-less test graphics without one) and the animation clock.
class QUILBECK_API CQuilbeckManager
{
public:
  // For the program window: the Direct3D engine. Whether its device came up says
  // getGrafikEngine3D()->istBereit().
  CQuilbeckManager(HWND fenster, int breite, int hoehe, int farbtiefe, bool fenstermodus);
  // Without a window: the window-less engine.
  CQuilbeckManager();
  virtual ~CQuilbeckManager();
  CQuilbeckManager(const CQuilbeckManager &) = delete;
  CQuilbeckManager & operator=(const CQuilbeckManager &) = delete;

  // One tick of the animation clock; once per simulation step.
  void schritt();

  IGrafik * getGrafikEngine();
  // Null for the window-less engine.
  CGrafik3D * getGrafikEngine3D();

private:
  std::unique_ptr<IGrafik> mpGrafikEngine;
  CGrafik3D * mpGrafik3D = nullptr; // the same engine when it is the Direct3D one
  CGrafikEngineTakt mTakt;
};

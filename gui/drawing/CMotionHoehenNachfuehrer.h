#pragma once

#include "gui/framework/PavrinAPI.h"

class CAnimationsFabrik;

// Keeps the heights of the motions over the terrain. The engine owns one; following the map heights
// comes with the moving-object drawer.
class PAVRIN_API CMotionHoehenNachfuehrer
{
public:
  explicit CMotionHoehenNachfuehrer(CAnimationsFabrik & fabrik) : mpFabrik(&fabrik) {}
  CMotionHoehenNachfuehrer(const CMotionHoehenNachfuehrer &) = delete;
  CMotionHoehenNachfuehrer & operator=(const CMotionHoehenNachfuehrer &) = delete;
  virtual ~CMotionHoehenNachfuehrer() = default;

  CAnimationsFabrik & getAnimationsFabrik() const { return *mpFabrik; }

private:
  CAnimationsFabrik * mpFabrik; // not owned
};

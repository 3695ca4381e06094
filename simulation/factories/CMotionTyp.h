#pragma once

#include "graphics/CAnimationsTyp.h"
#include "simulation/NorveltAPI.h"

// The prototype of a motion: an animation type under a class of its own, so that the motion
// factory keeps its types apart from the animation factory's. The animation factory makes one per
// animation type name on first use.
class NORVELT_API CMotionTyp : public CAnimationsTyp
{
public:
  CMotionTyp() = default;
  // A copy of the animation type, under its name.
  explicit CMotionTyp(const CAnimationsTyp & typ) : CAnimationsTyp(typ) {}
  CMotionTyp(const CMotionTyp &) = default;
  CMotionTyp & operator=(const CMotionTyp &) = default;
  ~CMotionTyp() override = default;
};

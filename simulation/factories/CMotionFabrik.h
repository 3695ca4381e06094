#pragma once

#include "graphics/AQuilbeckManagerKlient.h"
#include "simulation/NorveltAPI.h"
#include "simulation/factories/CMotion.h"
#include "simulation/factories/CMotionTyp.h"
#include "simulation/factories/TAbstrakteFabrik.h"

class CAnimationsFabrik;

// The factory of motions, owned by the animation factory: its prototypes are the motion types (one
// per animation type name), its products the live motions. It makes a motion stopped, off the
// clock and without rail; the animation factory does the rest.
class NORVELT_API CMotionFabrik : public TAbstrakteFabrik<CMotionTyp, CMotion>, public AQuilbeckManagerKlient
{
public:
  explicit CMotionFabrik(CAnimationsFabrik & fabrik);
  CMotionFabrik(const CMotionFabrik &) = delete;
  CMotionFabrik & operator=(const CMotionFabrik &) = delete;
  ~CMotionFabrik() override = default;

  CAnimationsFabrik & getAnimationsFabrik() const { return mAnimationsFabrik; }

  // The motion types are looked up by the animation type's name, which may be a file name.
  CMotionTyp * findePrototyp(const std::string & name) const;

private:
  CMotionTyp newPrototyp() override { return CMotionTyp(); }
  CMotion * newProdukt(const CMotionTyp & typ) override;

  CAnimationsFabrik & mAnimationsFabrik;
};

/*
 * Makes motions from motion types; its search by name walks the listed types and, unlike the base
 * class's getPrototyp, never reads a type file.
 */
#include "simulation/factories/CMotionFabrik.h"

CMotionFabrik::CMotionFabrik(CAnimationsFabrik & fabrik) : mAnimationsFabrik(fabrik) {}

CMotionTyp * CMotionFabrik::findePrototyp(const std::string & name) const
{
  for (CMotionTyp * typ : getPrototypListe())
    if (typ->getName() == name)
      return typ;
  return nullptr;
}

CMotion * CMotionFabrik::newProdukt(const CMotionTyp & typ) { return new CMotion(typ, mAnimationsFabrik); }

/*
 * Replacing the animation and destroying the link share one path, which recycles the held
 * animation as long as the manager exists.
 */
#include "gui/drawing/CAnimationsKettenGlied.h"

#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

CAnimationsKettenGlied::~CAnimationsKettenGlied() { setAnimation(nullptr); }

void CAnimationsKettenGlied::setAnimation(CAnimation * animation)
{
  if (mpAnimation != nullptr && existiertNorveltManager())
    getNorveltManager().getAnimationsFabrik().recycle(*mpAnimation);
  mpAnimation = animation;
}

/*
 * Returns a record's motions through the animations manager's factory; without a manager the list
 * is emptied all the same.
 */
#include "gui/drawing/CMobilMotionDaten.h"

#include "gui/drawing/CAnimationsManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"

void CMobilMotionDaten::recycleAlleMotions()
{
  if (CAnimationsManager * manager = getAnimationsManager())
    for (CMotion * motion : mMotions)
      manager->getAnimationsFabrik().recycleMotion(*motion);
  mMotions.clear();
}

#pragma once

#include "gui/drawing/AAnimationsManagerKlient.h"
#include "gui/framework/PavrinAPI.h"

#include <list>

class CMotion;

// The motions through which one moving object is shown, in the order they were made: the first
// stands for the object's position, the others are the further members of a group. The motions
// belong to the animation factory; the record only refers to them and hands them back on request.
class PAVRIN_API CMobilMotionDaten : public AAnimationsManagerKlient
{
public:
  CMobilMotionDaten() = default;
  CMobilMotionDaten(const CMobilMotionDaten &) = default;
  CMobilMotionDaten & operator=(const CMobilMotionDaten &) = default;
  // Forgets the motions without handing them back.
  ~CMobilMotionDaten() override = default;

  // Null while the list is empty.
  CMotion * getErsteMotion() const { return mMotions.empty() ? nullptr : mMotions.front(); }
  void fuegeMotionHinzu(CMotion * motion) { mMotions.push_back(motion); }
  // Hands every motion back to the animation factory, in list order, and empties the list.
  void recycleAlleMotions();
  const std::list<CMotion *> & getMotions() const { return mMotions; }

private:
  std::list<CMotion *> mMotions; // not owned
};

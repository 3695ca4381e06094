#pragma once

#include "graphics/AQuilbeckManagerKlient.h"
#include "graphics/CAnimationsFrame.h"
#include "graphics/CAnimationsTyp.h"
#include "simulation/NorveltAPI.h"

#include <string>

class CAnimationsFabrik;
class CAnimationsFrameListe;
class CSchienenTyp;

// Builds, from the frames of one animation definition, the animation type with which an object
// moves along one kind of rail: one step per rail position, showing the frame of the rail's
// movement kind nearest to the heading there, with the frames' sequence numbers running through
// their cycle along the rail. The type is named after the definition and the rail type, joined by
// "_", which is the name under which the motion sets look it up.
class NORVELT_API CMotionMaker : public AQuilbeckManagerKlient
{
public:
  // Without frames; nothing can be built with it.
  explicit CMotionMaker(CAnimationsFabrik & fabrik);
  CMotionMaker(CAnimationsFrameListe & frames, CAnimationsFabrik & fabrik);
  CMotionMaker(const CMotionMaker &) = default;
  ~CMotionMaker() override = default;

  CAnimationsFabrik & getAnimationsFabrik() { return mAnimationsFabrik; }

  // Whether the definition has frames of the rail type's movement kind.
  bool istAnimationsErstellungMoehlich(const CSchienenTyp & typ) const;
  // The pictures are made by the drawing engine, which must exist; ask
  // istAnimationsErstellungMoehlich first.
  CAnimationsTyp erstelleAnimationsTyp(const CSchienenTyp & typ);

private:
  // The previous frame is not looked at.
  CAnimationsFrame findeBestPassendenFrame(const CSchienenTyp & typ, int position, const std::string & bewegungsTyp,
                                           const CAnimationsFrame & vorheriger);
  int getMaximaleSequenzNummer(const std::string & bewegungsTyp) const;

  CAnimationsFabrik & mAnimationsFabrik;
  CAnimationsFrameListe * mpFrames = nullptr; // not owned
};

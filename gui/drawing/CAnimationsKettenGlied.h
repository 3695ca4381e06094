#pragma once

#include "gui/framework/PavrinAPI.h"
#include "simulation/core/ANorveltManagerKlient.h"

#include <map>
#include <string>

class CAnimation;

// One link of a building-type animation chain: the animation it plays, the sounds that go with its
// frames, and the pause before it. The animation is produced by the animation factory and handed
// back to it when the link ends; the chain that holds the link decides when it plays.
class PAVRIN_API CAnimationsKettenGlied : public ANorveltManagerKlient
{
public:
  CAnimationsKettenGlied() = default;
  CAnimationsKettenGlied(const CAnimationsKettenGlied &) = delete;
  CAnimationsKettenGlied & operator=(const CAnimationsKettenGlied &) = delete;
  ~CAnimationsKettenGlied() override;

  CAnimation * getAnimation() const { return mpAnimation; }
  // Takes ownership; a link holds at most one animation.
  void setAnimation(CAnimation * animation);
  const std::map<int, std::string> & getSounds() const { return mSounds; }
  // A later sound for the same frame replaces the earlier one.
  void setzeSound(int frame, const std::string & name) { mSounds[frame] = name; }

  bool getBasisBild() const { return mBasisBild; }
  void setBasisBild(bool basisBild) { mBasisBild = basisBild; }
  int getMinimalePause() const { return mMinimalePause; }
  void setMinimalePause(int frames) { mMinimalePause = frames; }
  int getMaximalePause() const { return mMaximalePause; }
  void setMaximalePause(int frames) { mMaximalePause = frames; }

private:
  CAnimation * mpAnimation = nullptr; // owned; given back to the animation factory
  std::map<int, std::string> mSounds;  // frame number -> sound name
  bool mBasisBild = false;             // the first frame stands during the pause before the link
  int mMinimalePause = 0;              // frames
  int mMaximalePause = 0;              // frames; 0: no pause
};

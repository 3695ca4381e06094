#pragma once

#include "graphics/IAnimationTonAbspielStrategie.h"
#include "simulation/NorveltAPI.h"

#include <cstdint>
#include <string>

// The sound strategy that always plays its effect, and the base of the configured kinds: it keeps
// the name of the effect and the step at which its owner fires it. Playing goes to the effect
// engine of the sound registry; without one (a game without sound, a test) nothing is played.
class NORVELT_API CAnimationTonAbspielStrategie : public IAnimationTonAbspielStrategie
{
public:
  CAnimationTonAbspielStrategie() = default;
  explicit CAnimationTonAbspielStrategie(std::string soundEffekt);
  CAnimationTonAbspielStrategie(const CAnimationTonAbspielStrategie &) = default;
  CAnimationTonAbspielStrategie & operator=(const CAnimationTonAbspielStrategie &) = default;
  ~CAnimationTonAbspielStrategie() override = default;

  void SpieleEffektAb() override;
  void setSoundEffekt(std::string name) override;
  IAnimationTonAbspielStrategie * clone() const override;
  int getBeiWelchemSchrittAusloesen() const override { return mAusloeseSchritt; }
  void setBeiWelchemSchrittAusloesen(int schritt) override { mAusloeseSchritt = schritt; }

  const std::string & getSoundEffekt() const { return mSoundEffekt; }

protected:
  // Hands the effect to the effect engine.
  void spieleAb() const;

private:
  std::string mSoundEffekt;
  std::int32_t mAusloeseSchritt = 0;
};

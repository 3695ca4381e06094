/*
 * The public play call goes straight to the protected helper, which the derived kinds call once
 * they have decided to play.
 */
#include "simulation/factories/CAnimationTonAbspielStrategie.h"

#include "sound/CTonEngine.h"

#include <utility>

CAnimationTonAbspielStrategie::CAnimationTonAbspielStrategie(std::string soundEffekt)
  : mSoundEffekt(std::move(soundEffekt))
{
}

void CAnimationTonAbspielStrategie::SpieleEffektAb() { spieleAb(); }

void CAnimationTonAbspielStrategie::setSoundEffekt(std::string name) { mSoundEffekt = std::move(name); }

IAnimationTonAbspielStrategie * CAnimationTonAbspielStrategie::clone() const
{
  return new CAnimationTonAbspielStrategie(*this);
}

void CAnimationTonAbspielStrategie::spieleAb() const
{
  // The engine is asked for at each play and not kept, so a change of engine needs no update here.
  if (IEffektEngine * effekte = CTonEngine::Effekt())
    effekte->SpieleEffekt(mSoundEffekt);
}

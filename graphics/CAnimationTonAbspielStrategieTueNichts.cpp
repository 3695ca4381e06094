/*
 * Lets its holder call a sound strategy without a null check: playing and both setters do nothing,
 * and clone() returns a new object that the caller must own.
 */
#include "graphics/CAnimationTonAbspielStrategieTueNichts.h"

void CAnimationTonAbspielStrategieTueNichts::SpieleEffektAb() {}

void CAnimationTonAbspielStrategieTueNichts::setSoundEffekt(std::string) {}

IAnimationTonAbspielStrategie * CAnimationTonAbspielStrategieTueNichts::clone() const
{
  return new CAnimationTonAbspielStrategieTueNichts();
}

int CAnimationTonAbspielStrategieTueNichts::getBeiWelchemSchrittAusloesen() const { return 0; }

void CAnimationTonAbspielStrategieTueNichts::setBeiWelchemSchrittAusloesen(int) {}

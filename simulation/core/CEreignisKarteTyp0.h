#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/TEreignisKartenArt.h"

// Kind 0 of the deck file: no messages, no effect in any phase.
class NORVELT_API CEreignisKarteTyp0 : public TEreignisKartenArt<CEreignisKarteTyp0, 0>
{
public:
  using TEreignisKartenArt::TEreignisKartenArt;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/TEreignisKartenArt.h"

// Kind 2 of the deck file: no messages, no effect in any phase.
class NORVELT_API CEreignisKarteTyp2 : public TEreignisKartenArt<CEreignisKarteTyp2, 0>
{
public:
  using TEreignisKartenArt::TEreignisKartenArt;
};

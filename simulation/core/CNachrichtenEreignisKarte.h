#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/TEreignisKartenArt.h"

// A card that carries the first message of its message file and does nothing of its own: all it
// shows comes from the base and from the schedule that works it off.
class NORVELT_API CNachrichtenEreignisKarte : public TEreignisKartenArt<CNachrichtenEreignisKarte, 1>
{
public:
  using TEreignisKartenArt::TEreignisKartenArt;
};

#pragma once

#include "gui/framework/PavrinAPI.h"

#include <cstdint>

// Fixed values of the mouse handler.
class PAVRIN_API KMaus
{
public:
  static constexpr std::uint32_t mcMausBufferGroesse = 64; // device records buffered and fetched per poll
  static constexpr int mcMinMausRad = -13; // wheel positions, in notches
  static constexpr int mcMaxMausRad = 13;
  static constexpr int mcMausRadEinzelSchrittLaenge = 120; // wheel units per notch
  static constexpr std::uint32_t mcDefaultDoppelKlickGrenzGeschwindigkeit = 300; // ms, for an unusable setting
  static constexpr std::uint32_t mcMinDoppelKlickGrenzGeschwindigkeit = 100;
  static constexpr std::uint32_t mcMaxDoppelKlickGrenzGeschwindigkeit = 2000;
  static constexpr int mcDoppelKlickAbstand = 4; // pixels either way the second press of a double click may lie off the first
};

#include "simulation/core/KLFZ.h"

const float KLFZ::mcFlugHoehe = KLFZ::getFloat("FlugHoehe", 15.0f);
const float KLFZ::mcLandeAnflugWeite = KLFZ::getFloat("LandeAnflugWeite", 800.0f);
const int KLFZ::mcTaktFrequenz = KLFZ::getIntMindestens("TaktFrequenz", 2, 1);

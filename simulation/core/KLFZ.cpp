/*
 * Defines the aircraft constants through functions that read their settings; the clock period goes
 * through getTaktPeriode instead of getInt.
 */
#include "simulation/core/KLFZ.h"

const TKonstante<float> KLFZ::mcFlugHoehe([]() -> float { return KLFZ::getFloat("FlugHoehe", 15.0f); });
const TKonstante<float> KLFZ::mcLandeAnflugWeite([]() -> float { return KLFZ::getFloat("LandeAnflugWeite", 800.0f); });
const TKonstante<int> KLFZ::mcTaktFrequenz([]() -> int { return KLFZ::getTaktPeriode("TaktFrequenz", 2); });

/*
 * Turns a balance into a bar rectangle above or below the middle line.
 */
#include "gui/windows/CStatistikBalkenBilanz.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CProzentWert.h"

#include <algorithm>

CStatistikBalkenBilanz::CStatistikBalkenBilanz(const CViewRechteck & rechteck) : AStatistikBalken(rechteck) {}

CStatistikBalkenBilanz::~CStatistikBalkenBilanz() = default;

CViewRechteck CStatistikBalkenBilanz::berechneRechteck(const CProzentWert & wert)
{
  // Each direction has half the height: 60 gives top 20 and height 30, -60 top 50 and height 30.
  const float v = std::min(std::max(static_cast<float>(wert.getWertAlsInt()), -100.0f), 100.0f) / 2.0f;
  if (v >= 0.0f)
    return CViewRechteck(CFloatRechteck(0.0f, 50.0f - v, 100.0f, v), getGroesse());
  return CViewRechteck(CFloatRechteck(0.0f, 50.0f, 100.0f, -v), getGroesse());
}

/*
 * Turns a percentage into a bar rectangle, in percent of the bar's own size.
 */
#include "gui/windows/CStatistikBalken.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CProzentWert.h"

CStatistikBalken::CStatistikBalken(const CViewRechteck & rechteck) : AStatistikBalken(rechteck) {}

CStatistikBalken::~CStatistikBalken() = default;

CViewRechteck CStatistikBalken::berechneRechteck(const CProzentWert & wert)
{
  CProzentWert begrenzt(wert);
  begrenzt.check();
  const auto h = static_cast<float>(begrenzt.getWertAlsInt());
  // Top and height add up to 100: 30 percent gives top 70 and height 30.
  return CViewRechteck(CFloatRechteck(0.0f, 100.0f - h, 100.0f, h), getGroesse());
}

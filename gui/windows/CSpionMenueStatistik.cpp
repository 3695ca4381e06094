/*
 * Gives the rectangle and the staff member to the base, nothing more.
 */
#include "gui/windows/CSpionMenueStatistik.h"

CSpionMenueStatistik::CSpionMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueStatistik(rechteck, angestellter)
{
}

CSpionMenueStatistik::~CSpionMenueStatistik() = default;

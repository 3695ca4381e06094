/*
 * Leaves the whole statistics page to the base, which receives both arguments unchanged.
 */
#include "gui/windows/CBeraterMenueStatistik.h"

CBeraterMenueStatistik::CBeraterMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueStatistik(rechteck, angestellter)
{
}

CBeraterMenueStatistik::~CBeraterMenueStatistik() = default;

/*
 * Hands the rectangle and the staff member to the shared statistics page without further setup.
 */
#include "gui/windows/CBauarbeiterMenueStatistik.h"

CBauarbeiterMenueStatistik::CBauarbeiterMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueStatistik(rechteck, angestellter)
{
}

CBauarbeiterMenueStatistik::~CBauarbeiterMenueStatistik() = default;

/*
 * Forwards both constructor arguments to the base and has no behaviour of its own.
 */
#include "gui/windows/CAnimateurMenueStatistik.h"

CAnimateurMenueStatistik::CAnimateurMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueStatistik(rechteck, angestellter)
{
}

CAnimateurMenueStatistik::~CAnimateurMenueStatistik() = default;

/*
 * Hands the rectangle and the staff member on to the base and adds no state.
 */
#include "gui/windows/CAnimateurMenueIstBeschaeftigt.h"

CAnimateurMenueIstBeschaeftigt::CAnimateurMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueIstBeschaeftigt(rechteck, angestellter)
{
}

CAnimateurMenueIstBeschaeftigt::~CAnimateurMenueIstBeschaeftigt() = default;

/*
 * Leaves the whole busy page to the base, which receives both constructor arguments unchanged.
 */
#include "gui/windows/CBeraterMenueIstBeschaeftigt.h"

CBeraterMenueIstBeschaeftigt::CBeraterMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueIstBeschaeftigt(rechteck, angestellter)
{
}

CBeraterMenueIstBeschaeftigt::~CBeraterMenueIstBeschaeftigt() = default;

/*
 * Leaves the whole dismiss page to the base, which receives both arguments unchanged.
 */
#include "gui/windows/CBeraterMenueEntlassen.h"

CBeraterMenueEntlassen::CBeraterMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueEntlassen(rechteck, angestellter)
{
}

CBeraterMenueEntlassen::~CBeraterMenueEntlassen() = default;

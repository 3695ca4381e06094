/*
 * Passes the page rectangle and the staff member to the base, adding nothing.
 */
#include "gui/windows/CAnimateurMenueEntlassen.h"

CAnimateurMenueEntlassen::CAnimateurMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueEntlassen(rechteck, angestellter)
{
}

CAnimateurMenueEntlassen::~CAnimateurMenueEntlassen() = default;

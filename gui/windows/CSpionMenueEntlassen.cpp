/*
 * Passes the rectangle and the staff member to the base, nothing more.
 */
#include "gui/windows/CSpionMenueEntlassen.h"

CSpionMenueEntlassen::CSpionMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueEntlassen(rechteck, angestellter)
{
}

CSpionMenueEntlassen::~CSpionMenueEntlassen() = default;

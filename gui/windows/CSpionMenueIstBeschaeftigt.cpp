/*
 * Hands the rectangle and the staff member to the base and adds no behaviour.
 */
#include "gui/windows/CSpionMenueIstBeschaeftigt.h"

CSpionMenueIstBeschaeftigt::CSpionMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueIstBeschaeftigt(rechteck, angestellter)
{
}

CSpionMenueIstBeschaeftigt::~CSpionMenueIstBeschaeftigt() = default;

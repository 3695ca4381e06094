/*
 * Passes the page rectangle and the staff member on to the shared busy page, adding nothing.
 */
#include "gui/windows/CBauarbeiterMenueIstBeschaeftigt.h"

CBauarbeiterMenueIstBeschaeftigt::CBauarbeiterMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueIstBeschaeftigt(rechteck, angestellter)
{
}

CBauarbeiterMenueIstBeschaeftigt::~CBauarbeiterMenueIstBeschaeftigt() = default;

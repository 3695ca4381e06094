/*
 * Passes the page rectangle and the staff member straight through to the shared dismiss page.
 */
#include "gui/windows/CBauarbeiterMenueEntlassen.h"

CBauarbeiterMenueEntlassen::CBauarbeiterMenueEntlassen(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenueEntlassen(rechteck, angestellter)
{
}

CBauarbeiterMenueEntlassen::~CBauarbeiterMenueEntlassen() = default;

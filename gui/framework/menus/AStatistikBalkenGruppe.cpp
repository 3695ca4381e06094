/*
 * Hands pictures and values on to three bars, which the concrete group must have created first,
 * since the pointers are used unchecked.
 */
#include "gui/framework/menus/AStatistikBalkenGruppe.h"

#include "foundation/CProzentWert.h"
#include "gui/framework/menus/AStatistikBalken.h"

AStatistikBalkenGruppe::AStatistikBalkenGruppe(const CViewRechteck & rechteck) : AUnterMenue(rechteck) {}

AStatistikBalkenGruppe::~AStatistikBalkenGruppe() = default;

void AStatistikBalkenGruppe::setzeGrafiken(IGrafikObjekt * grafik1, IGrafikObjekt * grafik2, IGrafikObjekt * grafik3)
{
  mpBalken1->setGrafik(grafik1);
  mpBalken2->setGrafik(grafik2);
  mpBalken3->setGrafik(grafik3);
}

// Pictures belong before values: a bar given its picture later shows it only at its next changed
// value.
void AStatistikBalkenGruppe::setzeProzente(const CProzentWert & wert1, const CProzentWert & wert2,
                                           const CProzentWert & wert3)
{
  mpBalken1->setProzent(wert1);
  mpBalken2->setProzent(wert2);
  mpBalken3->setProzent(wert3);
}

/*
 * Turns nine amounts into three groups of three bars on a scale symmetric around 0. Each update
 * first fits the scale to the values, then converts them with getProzent, and last writes the
 * scale labels and the group texts.
 */
#include "gui/framework/menus/AStatistikViewBilanz.h"

#include "foundation/CHelfer.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CStatistikBalkenGruppeBilanz.h"

#include <algorithm>
#include <cstdint>

AStatistikViewBilanz::AStatistikViewBilanz(const CViewRechteck & rechteck) : AStatistikView(rechteck)
{
  erstelleGruppen<CStatistikBalkenGruppeBilanz>();
}

AStatistikViewBilanz::~AStatistikViewBilanz() { entferneGruppen(); }

void AStatistikViewBilanz::aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9)
{
  // The 0 in both lists keeps the maximum from falling below 0 and the minimum from rising above
  // it.
  mMaxWert = std::max({0, a1, a2, a3, a4, a5, a6, a7, a8, a9});
  mMinWert = std::min({0, a1, a2, a3, a4, a5, a6, a7, a8, a9});
  // The negation of the smallest int has no int; it is taken as the largest.
  if (-static_cast<std::int64_t>(mMinWert) > mMaxWert)
    mMaxWert = mMinWert == INT32_MIN ? INT32_MAX : -mMinWert;
  rundeAngemessenHoch(mMaxWert);
  // Negated after the rounding, so that 0 stays in the middle: 20 and -37 give 37, rounded up to
  // 40, and a scale from -40 to 40.
  mMinWert = -mMaxWert;
  mpGruppe1->setzeProzente(getProzent(a1), getProzent(a2), getProzent(a3));
  mpGruppe2->setzeProzente(getProzent(a4), getProzent(a5), getProzent(a6));
  mpGruppe3->setzeProzente(getProzent(a7), getProzent(a8), getProzent(a9));
  mpMaxWertText->setText(Int2Geld(mMaxWert));
  mpMittelWertText->setText(Int2Geld(0));
  mpMinWertText->setText(Int2Geld(mMinWert));
  aktualisiereGruppenTexte();
}

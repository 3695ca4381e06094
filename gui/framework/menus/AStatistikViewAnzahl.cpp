#include "gui/framework/menus/AStatistikViewAnzahl.h"

#include "foundation/CHelfer.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CStatistikBalkenGruppe.h"

#include <algorithm>

AStatistikViewAnzahl::AStatistikViewAnzahl(const CViewRechteck & rechteck) : AStatistikView(rechteck)
{
  erstelleGruppen<CStatistikBalkenGruppe>();
}

AStatistikViewAnzahl::~AStatistikViewAnzahl() { entferneGruppen(); }

void AStatistikViewAnzahl::aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9)
{
  // Counts are never negative; starting at 0 keeps the scale at 10 or more even when negative values
  // come in, which would otherwise round to a scale of 0 and divide by it.
  mMaxWert = std::max({0, a1, a2, a3, a4, a5, a6, a7, a8, a9});
  rundeAngemessenHoch(mMaxWert);
  mpGruppe1->setzeProzente(getProzent(a1), getProzent(a2), getProzent(a3));
  mpGruppe2->setzeProzente(getProzent(a4), getProzent(a5), getProzent(a6));
  mpGruppe3->setzeProzente(getProzent(a7), getProzent(a8), getProzent(a9));
  mpMaxWertText->setText(Int2WString(mMaxWert));
  mpMittelWertText->setText(Int2WString(mMaxWert / 2));
  mpMinWertText->setText(Int2WString(0));
  aktualisiereGruppenTexte();
}

/*
 * Shows nine percentages as three groups of three bars on a fixed scale. The scale labels are
 * written once, in the constructor; an update sets only the bars and the group texts.
 */
#include "gui/framework/menus/AStatistikViewProzent.h"

#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CStatistikBalkenGruppe.h"

AStatistikViewProzent::AStatistikViewProzent(const CViewRechteck & rechteck) : AStatistikView(rechteck)
{
  erstelleGruppen<CStatistikBalkenGruppe>();
  mpMaxWertText->setText(L"100%");
  mpMittelWertText->setText(L"50%");
  mpMinWertText->setText(L"0%");
}

AStatistikViewProzent::~AStatistikViewProzent() { entferneGruppen(); }

void AStatistikViewProzent::aktualisiere(int a1, int a2, int a3, int a4, int a5, int a6, int a7, int a8, int a9)
{
  // Three consecutive values fill one group, so the caller's argument order decides which bar
  // shows what.
  mpGruppe1->setzeProzente(getProzent(a1), getProzent(a2), getProzent(a3));
  mpGruppe2->setzeProzente(getProzent(a4), getProzent(a5), getProzent(a6));
  mpGruppe3->setzeProzente(getProzent(a7), getProzent(a8), getProzent(a9));
  aktualisiereGruppenTexte();
}

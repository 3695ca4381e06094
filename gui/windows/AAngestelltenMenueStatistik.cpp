/*
 * Puts the statistics overview into a grid collection of the page's own and finds it again by
 * searching that collection, so no separate pointer has to be kept valid.
 */
#include "gui/windows/AAngestelltenMenueStatistik.h"

#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenStatistikUebersicht.h"

AAngestelltenMenueStatistik::AAngestelltenMenueStatistik(const CViewRechteck & rechteck, CAngestellter * angestellter)
  : AAngestelltenMenue(rechteck, angestellter)
{
  // Without the factory the page keeps only what the base class made, and getUebersicht returns
  // null.
  if (getAngestelltenBefehlsFabrik() == nullptr)
    return;
  mpSeitenSammlung = produziereGitterSammlung("%Ingamemenue%blenden/hintergrund1x3inneres.png");
  getFabrik().produziereStatistikUebersicht(mpSeitenSammlung, getAngestellter());
}

AAngestelltenMenueStatistik::~AAngestelltenMenueStatistik() { recycleSammlung(mpSeitenSammlung); }

CAngestelltenStatistikUebersicht * AAngestelltenMenueStatistik::getUebersicht() const
{
  if (mpSeitenSammlung == nullptr)
    return nullptr;
  // The group can hold views of other types; the cast yields null for those, and the first
  // overview found is returned.
  for (IUnterView * kind : mpSeitenSammlung->getRadioGruppe()->getUnterViewListe())
    if (auto * uebersicht = dynamic_cast<CAngestelltenStatistikUebersicht *>(kind))
      return uebersicht;
  return nullptr;
}

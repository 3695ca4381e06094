#include "gui/framework/menus/AStatistikBalken.h"

#include "foundation/CProzentWert.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"

AStatistikBalken::AStatistikBalken(const CViewRechteck & rechteck) : AUnterMenue(rechteck) {}

AStatistikBalken::~AStatistikBalken() { entferneBalken(); }

void AStatistikBalken::setProzent(const CProzentWert & wert)
{
  if (!mpWert)
    mpWert = std::make_unique<CProzentWert>();
  else if (*mpWert == wert)
    return;
  entferneBalken();
  erstelleGrafikAnzeigeObjekt(&mpBalken, berechneRechteck(wert), mpGrafik, this);
  *mpWert = wert;
}

void AStatistikBalken::entferneBalken()
{
  if (mpBalken == nullptr)
    return;
  // The picture belongs to the chart that loaded it; the decorator must not give it back.
  mpBalken->setHintergrundGrafik(nullptr);
  entferne(mpBalken);
  mpBalken = nullptr;
}

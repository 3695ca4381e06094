/*
 * Creates the three balance bars through the same placement template as the other group, differing
 * only in the kind of bar.
 */
#include "gui/windows/CStatistikBalkenGruppeBilanz.h"

#include "gui/windows/CStatistikBalkenBilanz.h"
#include "gui/windows/SStatistikBalkenPlatzierung.h"

CStatistikBalkenGruppeBilanz::CStatistikBalkenGruppeBilanz(const CViewRechteck & rechteck)
  : AStatistikBalkenGruppe(rechteck)
{
  SStatistikBalkenPlatzierung::erstelle<CStatistikBalkenBilanz>(*this, mpBalken1, mpBalken2, mpBalken3);
}

CStatistikBalkenGruppeBilanz::~CStatistikBalkenGruppeBilanz() = default;

/*
 * Creates the three bars of a group through the shared placement template, which is told the kind
 * of bar.
 */
#include "gui/windows/CStatistikBalkenGruppe.h"

#include "gui/windows/CStatistikBalken.h"
#include "gui/windows/SStatistikBalkenPlatzierung.h"

CStatistikBalkenGruppe::CStatistikBalkenGruppe(const CViewRechteck & rechteck) : AStatistikBalkenGruppe(rechteck)
{
  SStatistikBalkenPlatzierung::erstelle<CStatistikBalken>(*this, mpBalken1, mpBalken2, mpBalken3);
}

CStatistikBalkenGruppe::~CStatistikBalkenGruppe() = default;

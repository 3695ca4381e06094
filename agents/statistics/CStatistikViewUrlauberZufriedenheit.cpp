/*
 * Passes the rectangle to the base; which guest figures are read is set by the header's tables.
 */
#include "agents/statistics/CStatistikViewUrlauberZufriedenheit.h"

CStatistikViewUrlauberZufriedenheit::CStatistikViewUrlauberZufriedenheit(const CViewRechteck & rechteck)
  : TStatistikViewUrlauberZufriedenheitBasis(rechteck)
{
}

CStatistikViewUrlauberZufriedenheit::~CStatistikViewUrlauberZufriedenheit() = default;

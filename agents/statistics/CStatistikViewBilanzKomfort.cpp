/*
 * Passes the rectangle to the base; the header's getter tables supply the figures.
 */
#include "agents/statistics/CStatistikViewBilanzKomfort.h"

CStatistikViewBilanzKomfort::CStatistikViewBilanzKomfort(const CViewRechteck & rechteck)
  : TStatistikViewBilanzKomfortBasis(rechteck)
{
}

CStatistikViewBilanzKomfort::~CStatistikViewBilanzKomfort() = default;

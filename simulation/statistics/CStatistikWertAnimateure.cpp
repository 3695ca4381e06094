/*
 * Provides the one change event that all objects of the class share, created on first use.
 */
#include "simulation/statistics/CStatistikWertAnimateure.h"

CEreignis1<const CStatistikWertAnimateure *> & CStatistikWertAnimateure::aenderung()
{
  static CEreignis1<const CStatistikWertAnimateure *> msAenderung;
  return msAenderung;
}

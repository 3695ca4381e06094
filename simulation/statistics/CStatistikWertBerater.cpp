/*
 * Provides the one change event that all objects of the class share, created on first use.
 */
#include "simulation/statistics/CStatistikWertBerater.h"

CEreignis1<const CStatistikWertBerater *> & CStatistikWertBerater::aenderung()
{
  static CEreignis1<const CStatistikWertBerater *> msAenderung;
  return msAenderung;
}

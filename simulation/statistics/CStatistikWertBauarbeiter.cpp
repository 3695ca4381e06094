/*
 * Provides the one change event that all objects of the class share, created on first use.
 */
#include "simulation/statistics/CStatistikWertBauarbeiter.h"

CEreignis1<const CStatistikWertBauarbeiter *> & CStatistikWertBauarbeiter::aenderung()
{
  static CEreignis1<const CStatistikWertBauarbeiter *> msAenderung;
  return msAenderung;
}

/*
 * Keeps one shared change event, made on the first call.
 */
#include "simulation/statistics/CStatistikWertSpione.h"

CEreignis1<const CStatistikWertSpione *> & CStatistikWertSpione::aenderung()
{
  static CEreignis1<const CStatistikWertSpione *> msAenderung;
  return msAenderung;
}

/*
 * Makes the value of a single advisor; the argument's type picks this overload, and the caller
 * owns the result.
 */
#include "simulation/statistics/CStatistikWertEinzelnerBerater.h"

std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CBerater & berater)
{
  return std::make_unique<CStatistikWertEinzelnerBerater>(berater);
}

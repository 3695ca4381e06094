/*
 * Makes the value of a single spy; the argument's type picks this overload, and the caller owns
 * the result.
 */
#include "simulation/statistics/CStatistikWertEinzelnerSpion.h"

std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CSpion & spion)
{
  return std::make_unique<CStatistikWertEinzelnerSpion>(spion);
}

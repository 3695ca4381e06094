/*
 * Makes the value of a single builder; the argument's type picks this overload, and the caller
 * owns the result.
 */
#include "simulation/statistics/CStatistikWertEinzelnerBauarbeiter.h"

std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CBauarbeiter & bauarbeiter)
{
  return std::make_unique<CStatistikWertEinzelnerBauarbeiter>(bauarbeiter);
}

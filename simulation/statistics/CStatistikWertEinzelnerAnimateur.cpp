/*
 * Makes the value of a single entertainer; the argument's type picks this overload, and the caller
 * owns the result.
 */
#include "simulation/statistics/CStatistikWertEinzelnerAnimateur.h"

std::unique_ptr<AStatistikWertEinzelnerAngestellter> newStatistikWertEinzelnerAngestellter(CAnimateur & animateur)
{
  return std::make_unique<CStatistikWertEinzelnerAnimateur>(animateur);
}

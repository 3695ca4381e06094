/*
 * Streams mNummer, one space, then mLage through its own output operator.
 */
#include "CZimmer.h"

std::ostream & operator<<( std::ostream & os, const CZimmer & zimmer )
{
  return os << zimmer.mNummer << ' ' << zimmer.mLage;
}

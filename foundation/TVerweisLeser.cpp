/*
 * Holds the single handler, created empty on first call and shared by reference.
 */
#include "foundation/TVerweisLeser.h"

TVerweisOhneZielBehandler & verweisOhneZielBehandler()
{
  static TVerweisOhneZielBehandler behandler;
  return behandler;
}

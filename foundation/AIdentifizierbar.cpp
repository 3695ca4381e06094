/*
 * Gives new objects their ID from a counter built on first use.
 */
#include "foundation/AIdentifizierbar.h"

CIDTopper & AIdentifizierbar::getTopID()
{
  static CIDTopper top;
  return top;
}

AIdentifizierbar::AIdentifizierbar() : mID(getTopID()) {}

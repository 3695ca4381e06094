/*
 * Defines the class-wide msAnzahl as zero and streams mPreis, mOrt and gibOrt()'s result.
 */
#include "CKiosk.h"

int CKiosk::msAnzahl = 0;

std::ostream & operator<<( std::ostream & os, const CKiosk & kiosk )
{
  os << kiosk.mPreis << ' ' << kiosk.mOrt; // kiosk.mOffen is forgotten
  os << kiosk.gibOrt() << ' ';
  return os;
}

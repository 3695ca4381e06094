/*
 * Writes and reads a point with its heading, singly or as a brace list whose reading is left to
 * leseKlammerListeAn.
 */
#include "foundation/CPositionUndRichtung.h"

#include "foundation/KlammerListe.h"

#include <istream>
#include <ostream>

std::ostream & operator<<(std::ostream & aus, const CPositionUndRichtung & punkt)
{
  return aus << punkt.getPosition() << '@' << punkt.getRichtung();
}

std::istream & operator>>(std::istream & ein, CPositionUndRichtung & punkt)
{
  CFloatVektor2D position;
  CGrad richtung;
  char zeichen = 0;
  // The character between position and angle is consumed but not compared with '@'. If any part
  // fails, the point keeps its old values.
  if (ein >> position >> zeichen >> richtung)
  {
    punkt.setPosition(position);
    punkt.setRichtung(richtung);
  }
  return ein;
}

std::ostream & operator<<(std::ostream & aus, const std::vector<CPositionUndRichtung> & punkte)
{
  aus << '{';
  for (const CPositionUndRichtung & punkt : punkte)
    aus << punkt;
  return aus << '}';
}

std::istream & operator>>(std::istream & ein, std::vector<CPositionUndRichtung> & punkte)
{
  leseKlammerListeAn(ein, punkte);
  return ein;
}

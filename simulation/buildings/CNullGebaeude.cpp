/*
 * Creates the shared null building on the first getExemplar() call; its constructor fetches the
 * null type, which therefore exists first and is destroyed later.
 */
#include "simulation/buildings/CNullGebaeude.h"

#include "simulation/buildings/CNullGebaeudeTyp.h"

#include <ostream>

CNullGebaeude::CNullGebaeude()
  : CGebaeude(CNullGebaeudeTyp::getExemplar(), CGebaeudeID(CGebaeudeID::mcNullGebaeudeNummer))
{
}

CNullGebaeude & CNullGebaeude::getExemplar()
{
  static CNullGebaeude exemplar;
  return exemplar;
}

void CNullGebaeude::speicher(std::ostream & aus) const { aus << "keinGebaeude"; }

/*
 * Keeps a building's builder sink in the common list from construction to destruction, bound to
 * the path system's builder factory.
 */
#include "simulation/staff/CBauarbeiterSenke.h"

#include "simulation/paths/IWegeSystem.h"

CBauarbeiterSenke::CBauarbeiterSenke(IGebaeude * gebaeude)
  : TMobilSenke<CAngestellterTyp, CBauarbeiterFabrik>(gebaeude, getWegeSystem().getBauarbeiterFabrik())
{
  trageEin(this);
}

CBauarbeiterSenke::~CBauarbeiterSenke() { trageAus(this); }

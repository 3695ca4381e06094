/*
 * Lists each sink once its base is built and unlists it on destruction, before the base goes.
 */
#include "simulation/staff/CAnimateurSenke.h"

#include "simulation/paths/IWegeSystem.h"

CAnimateurSenke::CAnimateurSenke(IGebaeude * gebaeude)
  : TMobilSenke<CAngestellterTyp, CAnimateurFabrik>(gebaeude, getWegeSystem().getAnimateurFabrik())
{
  trageEin(this);
}

CAnimateurSenke::~CAnimateurSenke() { trageAus(this); }

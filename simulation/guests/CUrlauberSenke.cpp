/*
 * Hands the building and the path system's guest factory to the TMobilSenke base.
 */
#include "simulation/guests/CUrlauberSenke.h"

#include "simulation/paths/IWegeSystem.h"

CUrlauberSenke::CUrlauberSenke(IGebaeude * gebaeude)
  : TMobilSenke<CUrlauberTyp, CUrlauberFabrik>(gebaeude, getWegeSystem().getUrlauberFabrik())
{
}

CUrlauberSenke::~CUrlauberSenke() = default;

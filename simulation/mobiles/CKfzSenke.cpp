/*
 * Binds a building's sink to the car factory; the behaviour comes from the base template.
 */
#include "simulation/mobiles/CKfzSenke.h"

#include "simulation/paths/IWegeSystem.h"

CKfzSenke::CKfzSenke(IGebaeude * gebaeude) : TMobilSenke<CKFZTyp, CKFZFabrik>(gebaeude, getWegeSystem().getKFZFabrik()) {}

CKfzSenke::~CKfzSenke() = default;

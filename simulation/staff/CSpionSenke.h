#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CSpionFabrik.h"

// The sink of one building on the staff footpaths for the staff kind "Spion": the place where a
// dismissed employee leaves the map: it walks to the first sink of the list, which takes it once it
// has no employer. The building's staff sink add-on owns it.
class NORVELT_API CSpionSenke : public TMobilSenke<CAngestellterTyp, CSpionFabrik>, public TEndpunktListe<CSpionSenke>
{
public:
  explicit CSpionSenke(IGebaeude * gebaeude);
  ~CSpionSenke() override;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CAnimateurFabrik.h"

// The source of one building on the staff footpaths for the staff kind "Animateur": the place where
// a newly hired employee is put: the staff pool hires at the first source of the list. The
// building's staff source add-on owns it.
class NORVELT_API CAnimateurQuelle : public TMobilQuelle<CAngestellterTyp, CAnimateurFabrik>, public TEndpunktListe<CAnimateurQuelle>
{
public:
  explicit CAnimateurQuelle(IGebaeude * gebaeude);
  ~CAnimateurQuelle() override;
};

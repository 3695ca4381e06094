#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CSpionFabrik.h"

// The source of one building on the staff footpaths for the staff kind "Spion": the place where a
// newly hired employee is put: the staff pool hires at the first source of the list. The building's
// staff source add-on owns it.
class NORVELT_API CSpionQuelle : public TMobilQuelle<CAngestellterTyp, CSpionFabrik>, public TEndpunktListe<CSpionQuelle>
{
public:
  explicit CSpionQuelle(IGebaeude * gebaeude);
  ~CSpionQuelle() override;
};

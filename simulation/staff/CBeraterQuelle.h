#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBeraterFabrik.h"

// The source of one building on the staff footpaths for the staff kind "Berater": the place where a
// newly hired employee is put: the staff pool hires at the first source of the list. The building's
// staff source add-on owns it.
class NORVELT_API CBeraterQuelle : public TMobilQuelle<CAngestellterTyp, CBeraterFabrik>, public TEndpunktListe<CBeraterQuelle>
{
public:
  explicit CBeraterQuelle(IGebaeude * gebaeude);
  ~CBeraterQuelle() override;
};

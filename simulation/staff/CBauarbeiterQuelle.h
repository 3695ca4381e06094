#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

// The source of one building on the staff footpaths for the staff kind "Bauarbeiter": the place
// where a newly hired employee is put: the staff pool hires at the first source of the list. The
// building's staff source add-on owns it.
class NORVELT_API CBauarbeiterQuelle : public TMobilQuelle<CAngestellterTyp, CBauarbeiterFabrik>, public TEndpunktListe<CBauarbeiterQuelle>
{
public:
  explicit CBauarbeiterQuelle(IGebaeude * gebaeude);
  ~CBauarbeiterQuelle() override;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberTyp.h"

// Where guests leave the game at a building: a guest that stands at the building's guest access
// node and is willing to go is handed back to the guest factory. The "UrlauberSenke" add-on owns it.
class NORVELT_API CUrlauberSenke : public TMobilSenke<CUrlauberTyp, CUrlauberFabrik>
{
public:
  explicit CUrlauberSenke(IGebaeude * gebaeude);
  ~CUrlauberSenke() override;
};

#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CKFZTyp.h"

// Where cars and buses leave the road network at a building: what of the car factory stands at
// the building's road access node and is willing to go is taken out. The "KfzSenke" add-on owns it.
class NORVELT_API CKfzSenke : public TMobilSenke<CKFZTyp, CKFZFabrik>
{
public:
  explicit CKfzSenke(IGebaeude * gebaeude);
  ~CKfzSenke() override;
};

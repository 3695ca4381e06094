#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/TMobilEndpunkt.h"
#include "simulation/mobiles/CKFZFabrik.h"
#include "simulation/mobiles/CKFZTyp.h"

// A bus source: it marks the building where the car factory parks a new package bus, at the
// building's road access node. It produces nothing by itself. The "BusQuelle" add-on owns it.
class NORVELT_API CBusQuelle : public TMobilQuelle<CKFZTyp, CKFZFabrik>, public TEndpunktListe<CBusQuelle>
{
public:
  explicit CBusQuelle(IGebaeude * gebaeude);
  ~CBusQuelle() override;

  // The node where a new bus starts: the own node, else the building's road access node.
  CWegeKnoten * getStartKnoten() const { return getZugangsKnoten(); }

  // The first source whose building is that one (compared through the buildings), null for none.
  static CBusQuelle * getBusQuelle(const IGebaeude & gebaeude);
};

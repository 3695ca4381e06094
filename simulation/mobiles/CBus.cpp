#include "simulation/mobiles/CBus.h"

#include "simulation/buildings/IGebaeude.h"

CBus::CBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude)
  : mpStartGebaeude(startGebaeude), mpZielGebaeude(zielGebaeude)
{
  liste().push_back(this);
}

CBus::~CBus() { liste().remove(this); }

std::list<CBus *> & CBus::liste()
{
  static std::list<CBus *> alle;
  return alle;
}

bool CBus::keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude)
{
  for (const CBus * bus : liste())
    if (bus->mpZielGebaeude != nullptr && bus->mpZielGebaeude->getKompositum() == gebaeude)
      return false;
  return true;
}

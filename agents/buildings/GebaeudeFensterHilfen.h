#pragma once

// Small rules shared by the building window and its pages.

#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/IGebaeude.h"

#include <cstdint>

// Whether the building is the selected one. A building and the decorators wrapped around it count as
// one, so both sides are compared by their outermost object; reading the composite changes nothing.
inline bool istGleichesGebaeudeWie(const IGebaeude * selektiert, const IGebaeude * gebaeude)
{
  if (selektiert == nullptr || gebaeude == nullptr)
    return false;
  return const_cast<IGebaeude *>(gebaeude)->getKompositum() == const_cast<IGebaeude *>(selektiert)->getKompositum();
}

// Utilisation in whole percent of the capacity, cut toward zero; 0 without capacity.
inline int gebaeudeAuslastungProzent(int auslastung, int kapazitaet)
{
  if (kapazitaet == 0)
    return 0;
  return static_cast<int>(static_cast<double>(auslastung) / static_cast<double>(kapazitaet) * 100.0);
}

// The picture index of a comfort class (3, 4, 5 give 0, 1, 2); -1 for any other class.
inline int komfortBildIndex(std::int32_t komfortKlasse)
{
  return komfortKlasse >= 3 && komfortKlasse <= 5 ? static_cast<int>(komfortKlasse - 3) : -1;
}

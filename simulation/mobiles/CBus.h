#pragma once

#include "simulation/NorveltAPI.h"

#include <list>

class IGebaeude;

// A package bus: a record around one car that carries guests from a start building to a
// destination building. So far it holds its two buildings and the list of all buses, which the
// buildings ask before they may be demolished; driving and passengers come with the car.
class NORVELT_API CBus
{
public:
  CBus(const CBus &) = delete;
  CBus & operator=(const CBus &) = delete;
  // Leaves the list of all buses.
  virtual ~CBus();

  IGebaeude * getStartGebaeude() const { return mpStartGebaeude; }
  IGebaeude * getZielGebaeude() const { return mpZielGebaeude; }

  // All buses in the order they were made; not owned.
  static const std::list<CBus *> & getListe() { return liste(); }
  // No bus of the list has a destination whose outermost add-on is this building.
  static bool keinBusFaehrtDiesesGebaeudeAn(const IGebaeude & gebaeude);

protected:
  // Joins the list of all buses.
  CBus(IGebaeude * startGebaeude, IGebaeude * zielGebaeude);

private:
  static std::list<CBus *> & liste();

  IGebaeude * mpStartGebaeude; // not owned
  IGebaeude * mpZielGebaeude;  // not owned
};

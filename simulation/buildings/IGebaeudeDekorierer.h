#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/buildings/IGebaeude.h"

#include <iosfwd>
#include <string>

class CGebaeudeFabrik;

// An add-on of a building: an object that wraps the building (or the add-on around it) and adds
// behaviour without changing it. Add-ons are made by name from registered prototypes; the
// outermost one stands for the whole building.
class NORVELT_API IGebaeudeDekorierer : public IGebaeude
{
public:
  ~IGebaeudeDekorierer() override = default;

  // A new add-on of the same class without a wrapped layer, owned by the caller.
  virtual IGebaeudeDekorierer * clone() const = 0;
  // The name under which the class is registered and written into save games.
  virtual const std::string & getAddOnName() const = 0;
  // The add-on's own data, without its name.
  virtual void speicherDekorierer(std::ostream & aus) const = 0;
  virtual void ladeDekorierer(std::istream & ein) = 0;

protected:
  IGebaeudeDekorierer() = default;
  IGebaeudeDekorierer(const IGebaeudeDekorierer &) = default;
  IGebaeudeDekorierer & operator=(const IGebaeudeDekorierer &) = default;

  // Wraps the layer and makes this add-on the building's outermost one.
  virtual void dekoriere(IGebaeude & komponente) = 0;
  virtual IGebaeude * getDekorierteKomponente() const = 0;

  // The factory wraps, unwraps and destroys the layers of its buildings.
  friend class CGebaeudeFabrik;
};

#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

class CID;
class CMobil;
class CMobilTyp;

// What every factory of moving objects shows the rest of the system: its products by identity, its
// prototypes, the recycling of its mobiles and its name (saves name the factory of a mobile by it).
// Factories are never deleted through this face.
class NORVELT_API IMobilFabrik
{
public:
  // The factory's product of that identity, or null.
  virtual CMobil * getMobil(const CID & id) = 0;
  virtual int getAnzahlPrototypen() = 0;
  // Drawn from the simulation's random generator; null when the factory has no prototype.
  virtual CMobilTyp * getZufaelligenPrototyp() = 0;
  // Announces the mobile's end to the factory's listeners, then destroys it.
  virtual void recycle(CMobil & mobil) = 0;
  virtual bool istProdukt(CMobil * mobil) = 0;
  virtual const std::string & getFabrikName() const = 0;

protected:
  IMobilFabrik() = default;
  IMobilFabrik(const IMobilFabrik &) = default;
  IMobilFabrik & operator=(const IMobilFabrik &) = default;
  ~IMobilFabrik() = default;
};

#pragma once

#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

class CID;
class CProdukt;
class CPrototyp;

// What every factory answers, whatever it makes: its products and prototypes by identity.
class NORVELT_API IFabrik : public ISchnittstelle
{
public:
  ~IFabrik() override = default;

  // Null when no product carries the identity.
  virtual CProdukt * getProduktNachID(const CID & id) = 0;
  // Null when no prototype carries the identity.
  virtual CPrototyp * getPrototypNachID(const CID & id) = 0;

protected:
  IFabrik() = default;
  IFabrik(const IFabrik &) = default;
  IFabrik & operator=(const IFabrik &) = default;
};

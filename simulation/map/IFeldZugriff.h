#pragma once

#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

class CFeld;
class CKoordinate;

// Read access to one field and its position.
class NORVELT_API IFeldZugriff : public ISchnittstelle
{
public:
  ~IFeldZugriff() override = default;
  virtual const CFeld & getFeld() const = 0;
  virtual CKoordinate getKoordinate() const = 0;
};

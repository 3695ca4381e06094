#pragma once

#include "foundation/ISchnittstelle.h"
#include "simulation/NorveltAPI.h"

class CKoordinate;

// A position with the terrain height at the centre of its field.
class NORVELT_API IKoordinateMitHoehe : public ISchnittstelle
{
public:
  ~IKoordinateMitHoehe() override = default;
  virtual CKoordinate getKoordinate() const = 0;
  virtual float getHoehe() const = 0;
};

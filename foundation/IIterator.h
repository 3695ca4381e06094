#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/ISchnittstelle.h"

// A loop over an iterator: Anfang(), then while !istFertig() read the current element through the
// concrete class and call Weiter().
class BRODMIN_API IIterator : public ISchnittstelle
{
public:
  ~IIterator() override = default;
  virtual void Anfang() = 0;
  virtual void Weiter() = 0;
  virtual bool istFertig() const = 0;
};

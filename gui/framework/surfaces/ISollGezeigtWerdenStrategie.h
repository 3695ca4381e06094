#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

// Keeps a view's redraw mark and decides how setting it spreads to the view's children.
class PAVRIN_API ISollGezeigtWerdenStrategie : public ISchnittstelle
{
public:
  ~ISollGezeigtWerdenStrategie() override = default;

  virtual ISollGezeigtWerdenStrategie * clone() const = 0;
  virtual void setSollGezeigtWerden(bool soll) = 0;
  virtual bool getSollGezeigtWerden() const = 0;
};

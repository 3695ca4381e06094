#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

// What the staff command factory hands out: a command a staff window offers for one staff member.
class PAVRIN_API IAngestelltenBefehl : public ISchnittstelle
{
public:
  ~IAngestelltenBefehl() override = default;

  // Nothing here; a command with a display of its own shows it.
  virtual void zeige() {}
};

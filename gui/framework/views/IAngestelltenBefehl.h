#pragma once

#include "foundation/ISchnittstelle.h"
#include "gui/framework/PavrinAPI.h"

// What the staff command factory hands out: a command a staff window offers for one staff member.
class PAVRIN_API IAngestelltenBefehl : public ISchnittstelle
{
public:
  ~IAngestelltenBefehl() override = default;

  // Shows (true) or hides (false) the product; nothing here: a page of commands shows its group,
  // a single command's control goes with its page.
  virtual void zeige(bool) {}
};

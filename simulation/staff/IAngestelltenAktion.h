#pragma once

#include "simulation/NorveltAPI.h"

// An action an employee carries out, as an interface of its own. The staff kinds run their work
// through their states and jobs instead; nothing implements or calls this, and it holds no
// behaviour.
class NORVELT_API IAngestelltenAktion
{
public:
  virtual ~IAngestelltenAktion() = default;
  virtual void fuehreAus() = 0;
};

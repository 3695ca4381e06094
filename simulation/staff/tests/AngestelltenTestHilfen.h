#pragma once

#include "simulation/staff/CAngestellterTyp.h"

#include <string>

// A staff type of one kind as the staff factory file would give it, for tests that need an
// employee but no factory: the kind name is the type's name.
class CAngestelltenTestTyp : public CAngestellterTyp
{
public:
  explicit CAngestelltenTestTyp(const std::string & art = "Bauarbeiter")
  {
    setName(art);
    setAussehen(CAussehen(art));
  }
};

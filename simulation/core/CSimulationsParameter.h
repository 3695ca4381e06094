#pragma once

#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameter.h"

#include <iosfwd>

// The parameters the program creates for its start screens: a 70 by 70 random map on the beach.
class NORVELT_API CSimulationsParameter : public ASimulationsParameter
{
public:
  // The current parameters from now on.
  CSimulationsParameter();
  // Parameters read from a text, as they come with a network message: they do not replace the
  // current parameters until they are assigned to them.
  explicit CSimulationsParameter(std::istream & ein);
  CSimulationsParameter(const CSimulationsParameter & andere) = default;
  CSimulationsParameter & operator=(const CSimulationsParameter & andere) = default;
  ~CSimulationsParameter() override = default;
};

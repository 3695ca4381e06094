#pragma once

#include "foundation/CIntvector2D.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ASimulationsParameter.h"

// Parameters for tests: a random map in the test setting, 31 by 31 unless a size is given. They
// become the current parameters.
class NORVELT_API CSimulationsTestStandardParameter : public ASimulationsParameter
{
public:
  CSimulationsTestStandardParameter();
  explicit CSimulationsTestStandardParameter(const CIntvector2D & groesse);
  CSimulationsTestStandardParameter(const CSimulationsTestStandardParameter & andere) = default;
  CSimulationsTestStandardParameter & operator=(const CSimulationsTestStandardParameter & andere) = default;
  ~CSimulationsTestStandardParameter() override = default;
};

#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/CIntvector2D.h"

#include <string>

// Fixed values of the agents' graphics.
class TESSMAR_API KAgenten
{
public:
  static const CIntvector2D mcMaxAgentenGrafikGroesse; // (180, 220)
  static const std::string mcAnimationsTypDateiEndung; // ".dat"
};

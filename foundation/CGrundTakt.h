#pragma once

#include "foundation/ATakt.h"
#include "foundation/BrodminAPI.h"

// The ground clock: ticked once per pass of the main loop. While it exists it is the clock that
// every AGrundTaktKlient registers on.
class BRODMIN_API CGrundTakt : public ATakt
{
public:
  CGrundTakt();
  ~CGrundTakt() override;
};

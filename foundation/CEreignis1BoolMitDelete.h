#pragma once

#include "foundation/BrodminAPI.h"
#include "foundation/CEreignis1.h"

// A truth-value event that owns the connections registered with it and deletes them when it is
// destroyed. Connections still waiting in its deferred queues are not its own yet.
class BRODMIN_API CEreignis1BoolMitDelete : public CEreignis1<bool>
{
public:
  CEreignis1BoolMitDelete() = default;
  ~CEreignis1BoolMitDelete() override;
};

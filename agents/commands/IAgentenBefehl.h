#pragma once

#include "agents/TessmarAPI.h"
#include "foundation/ISchnittstelle.h"

// The handle of a command button of the agent menus. A menu can only give it back to the agent
// command factory, which destroys it; the command takes its control out of the menu then.
class TESSMAR_API IAgentenBefehl : public ISchnittstelle
{
public:
  ~IAgentenBefehl() override = default;
};

#pragma once

#include "agents/TessmarAPI.h"
#include "agents/commands/AAgentenBefehlsFabrikKlient.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsKlientExtern.h"

// The base of the pages and panels inside the agent menus: a sub-menu that places its widgets by
// layout keys, with access to the agent command factory (for its command buttons), the simulation
// and the local player. It holds nothing of its own; each page builds its content in its
// constructor, and the view base deletes every child the page added.
class TESSMAR_API AAgentenUnterMenue : public AUnterMenue,
                                       public AAgentenBefehlsFabrikKlient,
                                       public ASimulationsKlientExtern,
                                       public ALokalerSpielerKlient
{
public:
  explicit AAgentenUnterMenue(const CViewRechteck & rechteck) : AUnterMenue(rechteck) {}
  ~AAgentenUnterMenue() override = default;
};

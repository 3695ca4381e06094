#pragma once

#include "gui/framework/PavrinAPI.h"

// The texture set of the deep-sea setting ("%Grafiken%tx_tiefsee2.png"), held by the road texture
// registry there instead of road textures. Its pictures come with the deep-sea billboards.
class PAVRIN_API CTiefseeTexturSatz
{
public:
  CTiefseeTexturSatz() = default;
  CTiefseeTexturSatz(const CTiefseeTexturSatz &) = delete;
  CTiefseeTexturSatz & operator=(const CTiefseeTexturSatz &) = delete;
  virtual ~CTiefseeTexturSatz() = default;
};

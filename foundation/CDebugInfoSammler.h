#pragma once

#include "foundation/BrodminAPI.h"

// A collector of debugging information that this build never creates.
class BRODMIN_API CDebugInfoSammler
{
private:
  CDebugInfoSammler() = default;
  virtual ~CDebugInfoSammler() = default;
};

#pragma once

#include "foundation/ALogger.h"
#include "network/ZeltrupAPI.h"

// The network library's logger mix-in; messages and brokers derive from it.
class ZELTRUP_API ANetzwerkLogger : public ALogger
{
public:
  ~ANetzwerkLogger() override = default;
};

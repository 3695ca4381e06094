#pragma once

#include "foundation/KKonstanten.h"

// The program's own constants class. It names no constant yet; building it makes sure the constants
// lists are read before the main object needs any of them.
class KMain : public KKonstanten
{
public:
  KMain() = default;
  KMain(const KMain &) = default;
  KMain & operator=(const KMain &) = default;
  ~KMain() override = default;
};

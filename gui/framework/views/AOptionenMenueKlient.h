#pragma once

#include "gui/framework/PavrinAPI.h"

class COptionenMenue;

// The options menu of the start screens while it is open: its display reads it when the apply button
// is released.
class PAVRIN_API AOptionenMenueKlient
{
public:
  AOptionenMenueKlient() = default;
  AOptionenMenueKlient(const AOptionenMenueKlient &) = default;
  AOptionenMenueKlient & operator=(const AOptionenMenueKlient &) = default;
  virtual ~AOptionenMenueKlient() = default;

  static COptionenMenue * getOptionenMenue() { return mpOptionenMenue; }
  static void setOptionenMenue(COptionenMenue * menue) { mpOptionenMenue = menue; }

private:
  static COptionenMenue * mpOptionenMenue;
};

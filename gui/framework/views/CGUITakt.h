#pragma once

#include "foundation/ATakt.h"
#include "gui/framework/PavrinAPI.h"

// The clock of the user interface: the module object steps it once per pass of the main loop, so its
// handlers run while a game is paused too. It registers itself as the one GUI clock of AGUITaktKlient
// for its lifetime.
class PAVRIN_API CGUITakt : public ATakt
{
public:
  CGUITakt();
  ~CGUITakt() override;
  CGUITakt(const CGUITakt &) = delete;
  CGUITakt & operator=(const CGUITakt &) = delete;

  void schritt() override;
};

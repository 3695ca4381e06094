#pragma once

#include "gui/framework/PavrinAPI.h"

class CCursorWaehler;

// The game view's cursor chooser, which registers itself here while it lives.
class PAVRIN_API ACursorWaehlerKlient
{
public:
  ACursorWaehlerKlient() = default;
  ACursorWaehlerKlient(const ACursorWaehlerKlient &) = default;
  ACursorWaehlerKlient & operator=(const ACursorWaehlerKlient &) = default;
  virtual ~ACursorWaehlerKlient() = default;

  static CCursorWaehler * getCursorWaehler() { return mpCursorWaehler; }
  static void setCursorWaehler(CCursorWaehler * waehler) { mpCursorWaehler = waehler; }

private:
  static CCursorWaehler * mpCursorWaehler;
};

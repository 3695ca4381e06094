#pragma once

#include "gui/framework/PavrinAPI.h"

class CStrassenTexturVerwaltung;

// The slot through which the road drawers, road previews and deep-sea billboards reach the road
// texture registry of the game view, which fills it while it lives.
class PAVRIN_API ACursorWaehlerKlient
{
public:
  ACursorWaehlerKlient() = default;
  ACursorWaehlerKlient(const ACursorWaehlerKlient &) = default;
  ACursorWaehlerKlient & operator=(const ACursorWaehlerKlient &) = default;
  virtual ~ACursorWaehlerKlient() = default;

  static CStrassenTexturVerwaltung * getCursorWaehler() { return mpCursorWaehler; }
  static void setCursorWaehler(CStrassenTexturVerwaltung * verwaltung) { mpCursorWaehler = verwaltung; }

private:
  static CStrassenTexturVerwaltung * mpCursorWaehler;
};

#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CSchalter;
class CViewRechteck;
class IView;

// Switches the music on and off: every toggle goes to the music engine and then to the ambience engine.
// The switch starts in the engine's state and does not follow later changes made elsewhere.
class TESSMAR_API CAgentenBefehlMusikAnAus : public AAgentenBefehl
{
public:
  CAgentenBefehlMusikAnAus(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlMusikAnAus() override;

  CSchalter * getSchalter() const { return mpSchalter; }

private:
  void erstelleSchalter(CViewRechteck & rechteck);
  void wennSchalterWurdeVeraendert(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlMusikAnAus, bool>> mpBehandler;
  CSchalter * mpSchalter = nullptr; // a child of the parent view
};

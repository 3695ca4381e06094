#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>

class CSchalter;
class CViewRechteck;
class IView;

// Switches the sound effects on and off: every toggle goes to the sound-effect engine.
// The switch starts in the engine's state and does not follow later changes made elsewhere.
class TESSMAR_API CAgentenBefehlSoundAnAus : public AAgentenBefehl
{
public:
  CAgentenBefehlSoundAnAus(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlSoundAnAus() override;

  CSchalter * getSchalter() const { return mpSchalter; }

private:
  void erstelleSchalter(CViewRechteck & rechteck);
  void wennSchalterWurdeVeraendert(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlSoundAnAus, bool>> mpBehandler;
  CSchalter * mpSchalter = nullptr; // a child of the parent view
};

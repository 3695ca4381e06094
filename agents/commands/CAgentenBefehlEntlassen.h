#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Dismisses the local player's current staff member. The dismissal goes through the
// command broker like every change of the game, so in a network game every peer dismisses the same
// employee; without a current employee the button does nothing.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlEntlassen : public AAgentenBefehl
{
public:
  CAgentenBefehlEntlassen(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlEntlassen() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlEntlassen, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

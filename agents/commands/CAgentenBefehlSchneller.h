#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Raises the game speed of this machine by one, up to the highest speed the toucan menu's
// switches offer. Greyed out in a network game, where every peer runs at normal speed.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlSchneller : public AAgentenBefehl,
                                            public ASpielZustandKlient,
                                            public ASimulationsParameterKlient
{
public:
  CAgentenBefehlSchneller(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlSchneller() override;

  static constexpr int mcHoechsteGeschwindigkeit = 2; // the fast switch of the toucan menu
  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlSchneller, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/ASpielZustandKlient.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Lowers the game speed of this machine by one, never below normal speed: it never pauses.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlLangsamer : public AAgentenBefehl,
                                            public ASpielZustandKlient
{
public:
  CAgentenBefehlLangsamer(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlLangsamer() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlLangsamer, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// A developers' button of the editor: makes the next player of the player list the local one and
// writes its number into the caption. It acts only while the flag "Editieren" is set (outside the
// editor the change would delete the local player) and only on a player of this machine's kind.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlSpielerWechseln : public AAgentenBefehl
{
public:
  CAgentenBefehlSpielerWechseln(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlSpielerWechseln() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlSpielerWechseln, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Saves the running game to "%Spielstaende%Last.sav" (a network game is not saved), then leaves
// the game for the start screens, which start no scenario on their own.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlZurueckZumMenue : public AAgentenBefehl
{
public:
  CAgentenBefehlZurueckZumMenue(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlZurueckZumMenue() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlZurueckZumMenue, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

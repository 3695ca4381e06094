#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// Loads a saved game, locally and at once: the newest save in the save folder "%Spielstaende%".
// Refused (and greyed out) in a network game, where one peer alone must not replace the game.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlLaden : public AAgentenBefehl
{
public:
  CAgentenBefehlLaden(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlLaden() override;

  // The plain name of the newest ".sav" file in the save folder (equal times: the greater name);
  // empty when there is none.
  static std::string waehleSpielstand();
  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlLaden, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

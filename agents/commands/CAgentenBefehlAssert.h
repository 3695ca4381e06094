#pragma once

#include "agents/commands/AAgentenBefehl.h"
#include "foundation/CEreignisBehandler1.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// A picture button without an action, for the developers' menus.
// The button acts on its release only; made by the agent command factory.
class TESSMAR_API CAgentenBefehlAssert : public AAgentenBefehl
{
public:
  CAgentenBefehlAssert(IView * mutterView, CViewRechteck & rechteck);
  ~CAgentenBefehlAssert() override;

  CKnopf * getKnopf() const { return mpKnopf; }

private:
  void erstelleKnopf(CViewRechteck & rechteck);
  void wennKnopfGedrueckt(bool an);

  std::unique_ptr<CEreignisBehandler1<CAgentenBefehlAssert, bool>> mpBehandler;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
};

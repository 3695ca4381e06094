#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/AAngestelltenBefehl.h"

#include <memory>
#include <string>

class CKnopf;
class CViewRechteck;
class IView;

// A staff command whose control is a push button on a view of its window: the command runs once when
// the button is released, never on the press or when the press is cancelled. The button leaves the
// window with the command, so the parent view must outlive the command.
class PAVRIN_API AAngestelltenBefehlMitKnopf : public AAngestelltenBefehl
{
public:
  AAngestelltenBefehlMitKnopf(CAngestellter * angestellter, IView * mutterView);
  ~AAngestelltenBefehlMitKnopf() override;

  virtual void fuehreBefehlAus() = 0;
  CKnopf * getKnopf() const { return mpKnopf; }

protected:
  // Once, right after construction. The windows set the caption later through the button.
  void erstelleKnopf(CViewRechteck & rechteck, int taste, const std::string & normalBild,
                     const std::string & anBild);

private:
  void wennSchaltZustandGeaendert(bool an);

  std::unique_ptr<CEreignisBehandler1<AAngestelltenBefehlMitKnopf, bool>> mpVerbindung;
  CKnopf * mpKnopf = nullptr; // a child of the parent view
  IView * mpMutterView; // not owned
};

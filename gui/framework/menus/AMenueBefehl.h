#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/CTView.h"

#include <memory>
#include <string>

class CKnopf;

// A view made of one push button over its whole area, with an empty caption field along its bottom
// tenth, that runs its command when the button goes off: once per click or key press, on the release,
// never on the press and never when the press is cancelled.
class PAVRIN_API AMenueBefehl : public CTView
{
public:
  explicit AMenueBefehl(const CViewRechteck & rechteck);
  ~AMenueBefehl() override;

  CKnopf * getKnopf() { return mpKnopf; }

  virtual void loeseBefehlAus() = 0;

protected:
  // Once, from the derived constructor.
  void erstelleKnopf(int tastenCode, const std::string & bildNormal, const std::string & bildGedrueckt);

private:
  void wennSchaltZustandGeaendert(bool neuerZustand);

  std::unique_ptr<CEreignisBehandler1<AMenueBefehl, bool>> mpSchaltZustandBehandler;
  CKnopf * mpKnopf = nullptr; // a child view
};

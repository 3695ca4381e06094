#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/views/AAngestelltenBefehl.h"

#include <memory>
#include <string>

class CRadioGruppe;
class CRadioSchalter;
class CViewRechteck;
class IGrafikObjekt;

// A staff command whose control is a radio switch in a group of mutually exclusive commands: the
// command runs when its switch goes on. Since adding a switch to a group switches the first member on,
// the first command of an empty group runs once while it is created. The switch leaves the group with
// the command, and the group switches no other member on.
class PAVRIN_API AAngestelltenBefehlMitRadioSchalter : public AAngestelltenBefehl
{
public:
  AAngestelltenBefehlMitRadioSchalter(CAngestellter * angestellter, CRadioGruppe * gruppe);
  ~AAngestelltenBefehlMitRadioSchalter() override;

  virtual void fuehreBefehlAus() = 0;
  CRadioSchalter * getRadioSchalter() const { return mpRadioSchalter; }

protected:
  // Once, right after construction; either form.
  void erstelleRadioSchalter(CViewRechteck & rechteck, int taste, const std::string & normalBild,
                             const std::string & anBild);
  void erstelleRadioSchalter(CViewRechteck & rechteck, int taste, IGrafikObjekt * normalBild, IGrafikObjekt * anBild);

private:
  void richteEin(CRadioSchalter * schalter, CViewRechteck & rechteck);
  void wennSchaltZustandGeaendert(bool an);

  std::unique_ptr<CEreignisBehandler1<AAngestelltenBefehlMitRadioSchalter, bool>> mpVerbindung;
  CRadioSchalter * mpRadioSchalter = nullptr; // a member of the group
  CRadioGruppe * mpRadioGruppe; // not owned
};

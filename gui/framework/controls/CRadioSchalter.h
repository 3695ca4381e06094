#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/controls/CGrundKnopf.h"

#include <string>

class CMausZustand;
class CRadioGruppe;
class CTastaturZustand;

// A switch of a radio group: a click or key press switches it on, and switching one member on switches
// the member that was on off first (its event fires false, then this one's true). It does not join its
// group by itself (the creator adds it) and does not leave it when destroyed (the group removes it).
class PAVRIN_API CRadioSchalter : public CGrundKnopf
{
public:
  CRadioSchalter(CRadioGruppe * gruppe, const CViewRechteck & rechteck, std::string normalBild, std::string anBild,
                 int taste, bool maske);
  CRadioSchalter(CRadioGruppe * gruppe, const CViewRechteck & rechteck, IGrafikObjekt * normalBild,
                 IGrafikObjekt * anBild, int taste);
  ~CRadioSchalter() override;

  CEreignis1<bool> & getEreignisAenderungSchaltZustand() { return mEreignisAenderungSchaltZustand; }
  // Fires the new state when it changes; switching on first switches the group's active member off.
  void setSchaltZustand(bool an) override;
  void eingabeIstWeg() override;

private:
  void verarbeiteMausEingabe(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void waehle();

  CRadioGruppe * mpRadioGruppe; // not owned
  CEreignis1<bool> mEreignisAenderungSchaltZustand;
};

#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/controls/CGrundKnopf.h"

#include <string>

class CMausZustand;
class CTastaturZustand;

// The toggle switch: every click (the left button going down) or press of its key flips it and
// publishes the new state once. Changing the state from the program is silent.
class PAVRIN_API CSchalter : public CGrundKnopf
{
public:
  CSchalter(CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste, bool maske);
  ~CSchalter() override;

  CEreignis1<bool> & getEreignisAenderungSchaltZustand() { return mEreignisAenderungSchaltZustand; }
  // Fires nothing.
  void setSchaltZustand(bool an) override;
  void eingabeIstWeg() override;

private:
  void verarbeiteMausEingabe(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void schalteUm();

  CEreignis1<bool> mEreignisAenderungSchaltZustand;
};

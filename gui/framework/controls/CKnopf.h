#pragma once

#include "foundation/CEreignis1.h"
#include "gui/framework/controls/CGrundKnopf.h"

#include <string>

class CMausZustand;
class CTastaturZustand;

// The push button: on while the left mouse button or its key is held, off when let go. Every change
// goes out on the switch-state event, or on the second-function event for a mouse press or release
// made with Shift held or for a press through the second key; a handler acts on the press (true) or
// on the release (false). While held, the button fires true again with every input state unless it is
// told to report a press only once.
//
// A press by key ends only by letting the key go, a press by mouse only by letting the mouse button
// go (or by the input passing to another view, which fires nothing): so a resting mouse cannot end a
// key press and make a release-acting handler run while the key is still held.
class PAVRIN_API CKnopf : public CGrundKnopf
{
public:
  CKnopf(const CViewRechteck & rechteck, std::string normalBild, std::string anBild, int taste, bool aufWurdeAbfragen,
         bool maske);
  CKnopf(const CViewRechteck & rechteck, IGrafikObjekt * normalBild, IGrafikObjekt * anBild, int taste,
         bool aufWurdeAbfragen);
  ~CKnopf() override;

  CEreignis1<bool> & getEreignisAenderungSchaltZustand() { return mEreignisAenderungSchaltZustand; }
  CEreignis1<bool> & getEreignisAenderungZweitFunktionSchaltZustand()
  {
    return mEreignisAenderungZweitFunktionSchaltZustand;
  }
  virtual void setAufWurdeAbfragen(bool einmal);

  // Cancels a press without an event: the handlers saw the press but see no release.
  void eingabeIstWeg() override;

private:
  void verarbeiteMausEingabe(CMausZustand * maus) override;
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override;
  void druecke(CEreignis1<bool> & ereignis);

  bool mAufWurdeAbfragen; // holding fires once
  bool mPerTasteGedrueckt = false; // pressed through a key: only a key release ends it
  bool mPerMausGedrueckt = false; // pressed through the mouse: only a mouse release ends it
  CEreignis1<bool> mEreignisAenderungSchaltZustand;
  CEreignis1<bool> mEreignisAenderungZweitFunktionSchaltZustand;
};

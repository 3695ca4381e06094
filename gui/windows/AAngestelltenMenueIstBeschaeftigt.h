#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CEreignisBehandler2.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "simulation/core/ASimulationsKlientExtern.h"

#include <memory>
#include <string>

class CAngestellter;
class CHintergrundGrafikDekorierer;
class CKnopf;
class CTextFeld;

// The page a staff member's window shows on its first tab while he acts or travels: what he does, a
// picture of it (the icon of the building type he builds, or a picture of the in-game menu), how far
// he has got, and a button that makes him break off. The picture is loaded only when its name
// changes; building icons belong to the module and are never given back here.
//
// The cancel button sends one command per click, on release. The member must outlive the page (his
// window closes when he is destroyed).
class PAVRIN_API AAngestelltenMenueIstBeschaeftigt : public AUnterMenue, public ASimulationsKlientExtern
{
public:
  ~AAngestelltenMenueIstBeschaeftigt() override;

  // Description, picture and progress text; the window calls it on every state change of the member.
  void aktualisiere() override;

  CTextFeld * getBeschreibung() const { return mpBeschreibung; }
  CTextFeld * getFortschritt() const { return mpFortschritt; }
  CHintergrundGrafikDekorierer * getAktionsIkonAnzeige() const { return mpAktionsIkonAnzeige; }
  CKnopf * getAbbrechenKnopf() const { return mpAbbrechenKnopf; }
  // The picture this page loaded and owns now; null when it shows a building icon or nothing.
  IGrafikObjekt * getEigeneAktionsIkonGrafik() const { return mpAktionsIkonGrafik; }

protected:
  AAngestelltenMenueIstBeschaeftigt(const CViewRechteck & rechteck, CAngestellter * angestellter);

private:
  void zeigeAktionsBild(const std::string & name);
  void aktionAbbrechen(bool zustand);
  void wennDerFortschrittSichAendert(CAngestellter * angestellter, int prozent);

  CAngestellter * mpAngestellter; // not owned
  IGrafikObjekt * mpHintergrundGrafik = nullptr; // owned
  IGrafikObjekt * mpAktionsIkonGrafik = nullptr; // owned: the picture loaded last, null once given back
  CHintergrundGrafikDekorierer * mpHintergrundAnzeige = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpAktionsIkonAnzeige = nullptr;
  CTextFeld * mpBeschreibung = nullptr;
  CTextFeld * mpFortschritt = nullptr;
  CKnopf * mpAbbrechenKnopf = nullptr;
  std::unique_ptr<CEreignisBehandler1<AAngestelltenMenueIstBeschaeftigt, bool>> mpAbbrechenVerbindung;
  std::unique_ptr<CEreignisBehandler2<AAngestelltenMenueIstBeschaeftigt, CAngestellter *, int>> mpFortschrittsVerbindung;
  std::string mAktionsBildName; // the name of the picture shown now; empty at first
};

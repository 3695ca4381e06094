#pragma once

#include "foundation/CDateiName.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AMenueMit3UnterMenues.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/windows/CFuenfStufenBilder.h"
#include "gui/windows/CUrlauberTypIkonen.h"
#include "simulation/core/ASimulationsKlientExtern.h"
#include "simulation/core/KZeit.h"

#include <array>
#include <memory>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CTextFeld;
class CUrlauber;
class CUrlauberUebersichtUnterMenue;
class CUrlauberUmfrageUnterMenue;
class CUrlauberZufriedenheitUnterMenue;

// The guest window: shows the guest selected in the game state. Its fixed upper area, the same on
// every tab, holds the guest's name, comfort class, overall satisfaction (smiley and percentage),
// one picture per need and the guest button, which centres the game view on the guest when let go.
// Below lie three pages: the overview (tab 1), the satisfaction (tab 2) and the survey (tab 3).
//
// One window exists per game. Whoever holds it shows and hides it with the game state's open menu;
// the window never changes its own visibility and changes nothing in the simulation. It follows the
// selection even while hidden: the pages are refreshed before the fixed area, and a cleared selection
// leaves everything showing the last guest.
class PAVRIN_API CUrlauberMenue : public AMenueMit3UnterMenues,
                                  public ASpielZustandKlient,
                                  public KZeit,
                                  public ASimulationsKlientExtern
{
public:
  CUrlauberMenue();
  ~CUrlauberMenue() override;

  CUrlauber * getUrlauber() const { return mpUrlauber; }
  CUrlauberUebersichtUnterMenue * getUebersicht() const { return mpUebersicht; }
  CUrlauberZufriedenheitUnterMenue * getZufriedenheit() const { return mpZufriedenheit; }
  CUrlauberUmfrageUnterMenue * getUmfrage() const { return mpUmfrage; }

private:
  friend class CUrlauberFensterTestZugang;

  void aktualisiere() override;
  void erstelleFestenBereich();
  void wennUrlauberVeraendert(CUrlauber * urlauber);
  void wennSelektierterUrlauberGeaendert(CUrlauber * urlauber);
  void wennUrlauberKnopf(bool an);
  static int berechneIndex(float wert);

  CUrlauberUebersichtUnterMenue * mpUebersicht = nullptr;       // tab 1, a child view
  CUrlauberZufriedenheitUnterMenue * mpZufriedenheit = nullptr; // tab 2, a child view
  CUrlauberUmfrageUnterMenue * mpUmfrage = nullptr;             // tab 3, a child view

  IGrafikObjekt * mpStatischerHintergrund = nullptr; // owned
  CHintergrundGrafikDekorierer * mpStatischerHintergrundAnzeige = nullptr;
  std::array<IGrafikObjekt *, 3> mKomfortIkonen{}; // owned, classes 3, 4, 5
  CFuenfStufenBilder mSmileys;
  CFuenfStufenBilder mHungerIkonen;
  CFuenfStufenBilder mErholungIkonen;
  CFuenfStufenBilder mSpassIkonen;
  CFuenfStufenBilder mSportIkonen;
  CFuenfStufenBilder mAbenteuerIkonen;
  CHintergrundGrafikDekorierer * mpZufriedenheitsAnzeige = nullptr; // child views from here on
  CHintergrundGrafikDekorierer * mpKomfortAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpHungerAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpSportAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpSpassAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpAbenteuerAnzeige = nullptr;
  CHintergrundGrafikDekorierer * mpErholungAnzeige = nullptr;
  CTextFeld * mpName = nullptr;
  CTextFeld * mpZufriedenheitsText = nullptr;
  CTextFeld * mpBeduerfnisseText = nullptr;
  CKnopf * mpUrlauberKnopf = nullptr;
  CUrlauberTypIkonen mTypIkonen;

  CUrlauber * mpUrlauber = nullptr; // not owned; null while none is shown
  std::unique_ptr<CEreignisBehandler1<CUrlauberMenue, CUrlauber *>> mpUrlauberBehandler;
  std::unique_ptr<CEreignisBehandler1<CUrlauberMenue, CUrlauber *>> mpSelektionsBehandler;
  std::unique_ptr<CEreignisBehandler1<CUrlauberMenue, bool>> mpKnopfBehandler;
};

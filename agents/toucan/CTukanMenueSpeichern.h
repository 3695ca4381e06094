#pragma once

#include "agents/office/AAgentenUnterMenue.h"
#include "foundation/CEreignisBehandler1.h"
#include "simulation/core/AAutoSpeichererKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>

class CHintergrundGrafikDekorierer;
class CTextFeld;
class IAgentenBefehl;
class IGrafikObjekt;
template <class T>
class TSpinButton;

// The first page of the toucan menu: the save button with its icon and the auto-save selector
// (0 off, 1 every day, 2 every week, 3 every second week). While saving is disabled (the flag
// "SpeichernDisablen" or a network game) the button and the selector's arrows are greyed with the
// reason under them, the selector shows 0 and snaps back to 0, and the stored setting stays as it is;
// otherwise every step is stored in the configuration at once. The page follows the game while it is
// shown: when the others have gone, the player alone can save and set the auto-save again.
class TESSMAR_API CTukanMenueSpeichern : public AAgentenUnterMenue,
                                         public AAutoSpeichererKlient,
                                         public ASimulationsParameterKlient
{
public:
  explicit CTukanMenueSpeichern(const CViewRechteck & rechteck);
  ~CTukanMenueSpeichern() override;

  static bool istSpeichernGesperrt();
  TSpinButton<int> * getAutosaveSpinButton() const { return mpAutosaveSpinButton; }
  IAgentenBefehl * getBefehlSpeichern() const { return mpBefehlSpeichern; }
  CTextFeld * getAutosaveText() const { return mpAutosaveText; }
  // Why the game cannot be saved now, under the greyed button; empty while it can.
  CTextFeld * getSpeichernGrund() const { return mpSpeichernGrund; }
  void zeigeDich() override;

private:
  void wennAutosaveVeraendert(int wert);
  // Greys or frees the button and the arrows, sets the selector and the reason, when whether the
  // game can be saved has changed since the page last showed it.
  void zeigeSpeicherbarkeit();

  CTextFeld * mpReiterUeberschrift = nullptr;           // child views
  IGrafikObjekt * mpReiterUeberschriftGrafik = nullptr; // owned, given back at the end
  CHintergrundGrafikDekorierer * mpReiterUeberschriftAnzeige = nullptr;
  IAgentenBefehl * mpBefehlSpeichern = nullptr; // given back to the factory at the end
  TSpinButton<int> * mpAutosaveSpinButton = nullptr;
  std::unique_ptr<CEreignisBehandler1<CTukanMenueSpeichern, int>> mpBehandlerAutosave;
  CTextFeld * mpAutosaveText = nullptr;
  CTextFeld * mpSpeichernGrund = nullptr;
  IGrafikObjekt * mpSpeichernGrafik = nullptr; // owned, given back at the end
  CHintergrundGrafikDekorierer * mpSpeichernAnzeige = nullptr;
  bool mGezeigt = false; // the two below hold what the page shows
  bool mAutosaveGesperrt = false;
  const char * mpGezeigterGrund = nullptr;
};

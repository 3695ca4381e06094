#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/views/AOptionenMenueKlient.h"
#include "gui/startscreens/AHauptMenueHinterGurndUndSteuerungKlient.h"
#include "gui/startscreens/KHauptMenue.h"
#include "gui/startscreens/TSpinButton.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class CKnopf;
class CTextFeld;

// The panel of the options screen: spinners for the detail level, the resolution, the colour depth,
// the graphics compatibility switch "Geforce6" and the music and sound volumes, and the apply button.
// The volumes take effect and are saved at every step of their spinners; the other four wait for
// the apply button. Apply saves the configuration only when something changed; a new resolution or
// colour depth raises the flag on which the main program rebuilds the window and all modules, and
// the screen stays until then; otherwise apply returns to the main menu.
class PAVRIN_API COptionenAnzeiger : public AUnterMenue,
                                     public KHauptMenue,
                                     public AHauptMenueHinterGurndUndSteuerungKlient,
                                     public ASimulationsParameterKlient,
                                     public AOptionenMenueKlient
{
public:
  explicit COptionenAnzeiger(const CViewRechteck & rechteck);
  ~COptionenAnzeiger() override;

  TSpinButton<int> * getSpinDetail() const { return mDetail.mpSpin; }
  TSpinButton<int> * getSpinLautstaerkeMusik() const { return mLautstaerkeMusik.mpSpin; }
  CKnopf * getKnopfAnwenden() const { return mpKnopfAnwenden; }

  // The resolutions the spinner offers, by index.
  static constexpr int mcAnzahlAufloesungen = 5;
  static constexpr int mcAufloesungX[mcAnzahlAufloesungen] = {800, 1024, 1152, 1280, 1280};
  static constexpr int mcAufloesungY[mcAnzahlAufloesungen] = {600, 768, 864, 960, 1024};

private:
  friend class COptionenTestZugang;

  using TKnopfBehandler = CEreignisBehandler1<COptionenAnzeiger, bool>;
  using TSpinBehandler = CEreignisBehandler1<COptionenAnzeiger, int>;

  // A spinner with its label, and the handler of a spinner that acts at every step.
  struct SSpinner
  {
    TSpinButton<int> * mpSpin = nullptr; // a child view, as is the label
    std::unique_ptr<TSpinBehandler> mpBehandler;
    CTextFeld * mpText = nullptr;
  };

  void erstelleSteuerung();
  // The spinner at its layout key over the value list of that name, with its label; `methode`
  // (none for a spinner read by the apply button) hears every step, and `obereGrenze`, when above
  // 0, caps the list.
  void erstelleSpinButton(SSpinner & spinner, const std::string & schluessel, const std::string & liste,
                          const std::string & textSchluessel, void (COptionenAnzeiger::*methode)(int), int wert,
                          int obereGrenze = 0);
  void wennKnopfAnwenden(bool zustand);
  void wennLautstaerkeMusikVeraendert(int wert);
  void wennLautstaerkeSoundVeraendert(int wert);
  // The index of the current resolution; 0 for one the list lacks.
  static int getAufloesungAlsInt();
  // The resolution the spinner names; 1024 x 768 for an index outside the list.
  int getNeueAufloesungX() const;
  int getNeueAufloesungY() const;
  // Index 0 switches the flag on, 1 off; another index changes nothing. True when the flag changed.
  static bool wendeFlagAn(const char * flag, int wert);

  CTextFeld * mpUeberschrift = nullptr; // child views, as are the spinners and labels
  CKnopf * mpKnopfAnwenden = nullptr;
  std::unique_ptr<TKnopfBehandler> mpBehandlerAnwenden;
  SSpinner mDetail;
  SSpinner mAufloesung;
  SSpinner mFarbtiefe;
  SSpinner mGeforce6;
  SSpinner mLautstaerkeMusik;
  SSpinner mLautstaerkeSound;
};

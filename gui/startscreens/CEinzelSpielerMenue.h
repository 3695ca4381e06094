#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>

class CMenueBefehlEreignisAusloesen;
class CRadioGruppe;
class CRadioSchalter;

// The single-player menu: a radio group of four kinds of game (tutorial, campaign, free game, load
// game) beside the chooser of the kind that is on, and a back button to the main menu. An invisible
// fifth switch is on while no kind is chosen. The tutorial or campaign chooser opens by itself after
// a game of theirs (the direct-start text) and, for the tutorial, with "ErsteTutorialSofortStarten".
class PAVRIN_API CEinzelSpielerMenue : public AHauptMenueScreens
{
public:
  explicit CEinzelSpielerMenue(const CViewRechteck & rechteck);
  ~CEinzelSpielerMenue() override;

  CRadioSchalter * getSchalterTutorial() const { return mpSchalterTutorial; }
  CRadioSchalter * getSchalterKampagne() const { return mpSchalterKampagne; }
  CRadioSchalter * getSchalterFreiesSpiel() const { return mpSchalterFreiesSpiel; }
  CRadioSchalter * getSchalterSpielLaden() const { return mpSchalterSpielLaden; }
  CRadioSchalter * getSchalterDummy() const { return mpSchalterDummy; }
  AUnterMenue * getUnterMenue() const { return mpUnterMenue; }
  CMenueBefehlEreignisAusloesen * getKnopfZurueck() const { return mpKnopfZurueck; }

private:
  using TBehandler = CEreignisBehandler1<CEinzelSpielerMenue, bool>;

  void TutorialAnwaehlen(bool an);
  void KampagneAnwaehlen(bool an);
  void FreiesSpielAnwaehlen(bool an);
  void SpielLadenAnwaehlen(bool an);
  void DummyAnwaehlen(bool) {}
  void waehleMenueAn(AUnterMenue * menue);
  CViewRechteck getWahlRechteck();

  CMenueBefehlEreignisAusloesen * mpKnopfZurueck = nullptr; // child views
  std::unique_ptr<TBehandler> mpBehandlerTutorial;
  CRadioSchalter * mpSchalterTutorial = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerKampagne;
  CRadioSchalter * mpSchalterKampagne = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerFreiesSpiel;
  CRadioSchalter * mpSchalterFreiesSpiel = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerSpielLaden;
  CRadioSchalter * mpSchalterSpielLaden = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerDummy;
  CRadioSchalter * mpSchalterDummy = nullptr;
  CRadioGruppe * mpRadioGruppe = nullptr;
  AUnterMenue * mpUnterMenue = nullptr;
};

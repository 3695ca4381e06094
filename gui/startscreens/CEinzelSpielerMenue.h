#pragma once

#include "gui/startscreens/AUnterMenueWahlScreen.h"

class CMenueBefehlEreignisAusloesen;
class CRadioSchalter;

// The single-player menu: a radio group of four kinds of game (tutorial, campaign, free game, load
// game) beside the chooser of the kind that is on, and a back button to the main menu. An invisible
// fifth switch is on while no kind is chosen. The tutorial or campaign chooser opens by itself after
// a game of theirs (the direct-start text) and, for the tutorial, with "ErsteTutorialSofortStarten".
class PAVRIN_API CEinzelSpielerMenue : public AUnterMenueWahlScreen
{
public:
  explicit CEinzelSpielerMenue(const CViewRechteck & rechteck);
  ~CEinzelSpielerMenue() override;

  CRadioSchalter * getSchalterTutorial() const { return mpSchalterTutorial; }
  CRadioSchalter * getSchalterKampagne() const { return mpSchalterKampagne; }
  CRadioSchalter * getSchalterFreiesSpiel() const { return mpSchalterFreiesSpiel; }
  CRadioSchalter * getSchalterSpielLaden() const { return mpSchalterSpielLaden; }
  CMenueBefehlEreignisAusloesen * getKnopfZurueck() const { return mpKnopfZurueck; }

private:
  CMenueBefehlEreignisAusloesen * mpKnopfZurueck = nullptr; // child views
  CRadioSchalter * mpSchalterTutorial = nullptr;
  CRadioSchalter * mpSchalterKampagne = nullptr;
  CRadioSchalter * mpSchalterFreiesSpiel = nullptr;
  CRadioSchalter * mpSchalterSpielLaden = nullptr;
};

/*
 * Fills the switch group of the single-player menu with four kinds of game, adds the back button
 * and, if a direct start is asked for, turns a switch on at once. The base class does the rest:
 * the switch's handler builds the chooser and shows it. The direct start therefore comes last,
 * when the group and its switches exist.
 */
#include "gui/startscreens/CEinzelSpielerMenue.h"

#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/CFreiesSpielMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/CKampagneMenue.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "gui/startscreens/CTutorialMenue.h"

#include <string>

CEinzelSpielerMenue::CEinzelSpielerMenue(const CViewRechteck & rechteck) : AUnterMenueWahlScreen(rechteck)
{
  // Each entry names the member that receives its switch, so the four pointers are set once this
  // call returns. erzeuge is instantiated per chooser class and gives every entry the same factory
  // signature.
  erstelleWahlGruppe("%Startmenue%Einzelspieler/",
                     {{&mpSchalterTutorial, "HM_EinzelSpielerKnopfTutorial", "knopf_Tutorial", mcTC_NichtBelegt,
                       "Tutorial", "HM_EinzelSpielerKnopfTutorialText", &erzeuge<CTutorialMenue>},
                      {&mpSchalterKampagne, "HM_EinzelSpielerKnopfKampagne", "knopf_Kampagne", mcTC_NichtBelegt,
                       "Kampagne", "HM_EinzelSpielerKnopfKampagneText", &erzeuge<CKampagneMenue>},
                      {&mpSchalterFreiesSpiel, "HM_EinzelSpielerKnopfFreiesSpiel", "knopf_FreiesSpiel",
                       mcTC_StartScreen_FreiesSpiel, "Freies Spiel", "HM_EinzelSpielerKnopfFreiesSpielText",
                       &erzeuge<CFreiesSpielMenue>},
                      {&mpSchalterSpielLaden, "HM_EinzelSpielerKnopfSpielLaden", "knopf_Laden", mcTC_NichtBelegt,
                       "Spiel laden", "HM_EinzelSpielerKnopfSpielLadenText", &erzeuge<CSpielLadenMenue>}});
  // The button and setZurueckMenue name the same target, so keep the two in step when it changes.
  erstelleBefehlEreignisAusloesen(&mpKnopfZurueck, "HM_EinzelSpielerKnopfZurueck", mcTC_NichtBelegt,
                                  "%Startmenue%Einzelspieler/knopf_Zurueck.png",
                                  "%Startmenue%Einzelspieler/knopf_Zurueck_an.png", mEreignisMenueWechsel,
                                  "HM_EinzelSpielerKnopfZurueck", CHauptMenueHinterGurndUndSteuerung::mcHauptMenue,
                                  CUText("Zurueck").getText(), "HM_EinzelSpielerKnopfZurueckText");
  setZurueckMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);

  // After a tutorial or campaign game, or for a first start straight into the tutorial, the chooser
  // opens by itself: the switch's own handler shows it.
  const std::string direkt = CPavrinManager::getStarteZumSzenarioDurch();
  // Both conditions can hold: with the flag set and the text "Kampagne", the tutorial chooser is
  // built first and the campaign chooser then replaces it.
  if (CHelfer::istGlobalesFlagGesetzt("ErsteTutorialSofortStarten") || direkt == "Tutorial")
    getRadioGruppe()->setAktiviertenSchalter(mpSchalterTutorial);
  if (direkt == "Kampagne")
    getRadioGruppe()->setAktiviertenSchalter(mpSchalterKampagne);
}

CEinzelSpielerMenue::~CEinzelSpielerMenue() = default;

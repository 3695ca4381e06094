/*
 * Builds the set-up panel of a free game and starts the game from it. The constructor makes the
 * seat rows, then the buttons, and then sets the start button's first state; later seat changes
 * refresh that state through their handlers. A release of the start button checks the settings
 * once more, copies the scenario and passes the copy to CSpielStarter with a callback that creates
 * the players. mGestartet records success and blocks a second start.
 */
#include "gui/startscreens/CFreisesSpielSzenarioAnzeiger.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CFloatVektor2D.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CWText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CSpielStarter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/CSiegBedingungen.h"

#include <utility>


CFreisesSpielSzenarioAnzeiger::CFreisesSpielSzenarioAnzeiger(const CViewRechteck & rechteck,
                                                             CSzenarioBeschreibung * szenario,
                                                             std::string schwierigkeitsGrad)
  : AFreiesSpielUndMultiPlayerGrundAnzeiger(rechteck, szenario, std::move(schwierigkeitsGrad))
{
  // The rows come before the start button, so a seat handler may run while that button is still
  // null; aktualisiereStartKnopf allows for this.
  erstelleSpielerKnoepfe();
  erstelleSpielStartKnoepfe();
  // The name comes from the player's own file and is shown as it is, never interpreted.
  if (mpSpinSpieler[0] != nullptr)
    mpSpinSpieler[0]->setBeschriftungsText(CWText(CHelfer::ladeNamen()).getText());
  aktualisiereStartKnopf();
}

void CFreisesSpielSzenarioAnzeiger::erstelleSpielerKnoepfe()
{
  static const char * const ordner = "%Startmenue%szenarien/";
  using TFarbHandler = void (CFreisesSpielSzenarioAnzeiger::*)(bool);
  using TSpielerHandler = void (CFreisesSpielSzenarioAnzeiger::*)(int);
  // The fixed data of one seat's row. bildAus and bildAn are bare file names that get the folder
  // put in front, while bildHell is already a full path.
  struct SReihe
  {
    const char * dunkel;
    const char * hell;
    const char * spin;
    const char * liste;
    const char * beschriftung;
    const char * schalter;
    const char * bildAus;
    const char * bildAn;
    const char * bildHell;
    TFarbHandler farbHandler;
    TSpielerHandler spielerHandler;
  };
  // The index is the seat number. Seat 0 alone has its own list of player kinds; the others share
  // one. A missing row would leave null pointers, from which no std::string can be built, so the
  // table must keep one row for each of the mcSitze seats.
  static const SReihe reihen[mcSitze] = {
    {"HM_SpinButtonSpieler1HintergrundDunkel", "HM_SpinButtonSpieler1HintergrundHell", "HM_Spieler1SpinButton",
     "SpielerAuswahlFreiesSpielErsterSpieler", "Spieler1", "HM_SpielerFarbeGelbButton", "spielerikon_gelb.png",
     "spielerikon_gelb_an.png", "%Startmenue%szenarien/spielerikon_gelb_hell.png",
     &CFreisesSpielSzenarioAnzeiger::wennFarbKnopfGelbVeraendertWurde,
     &CFreisesSpielSzenarioAnzeiger::wennSpieler1GeandertWird},
    {"HM_SpinButtonSpieler2HintergrundDunkel", "HM_SpinButtonSpieler2HintergrundHell", "HM_Spieler2SpinButton",
     "SpielerAuswahlFreiesSpiel", "Spieler2", "HM_SpielerFarbeRotButton", "spielerikon_Rot.png",
     "spielerikon_Rot_an.png", "%Startmenue%szenarien/spielerikon_rot_hell.png",
     &CFreisesSpielSzenarioAnzeiger::wennFarbKnopfRotVeraendertWurde,
     &CFreisesSpielSzenarioAnzeiger::wennSpieler2GeandertWird},
    {"HM_SpinButtonSpieler3HintergrundDunkel", "HM_SpinButtonSpieler3HintergrundHell", "HM_Spieler3SpinButton",
     "SpielerAuswahlFreiesSpiel", "Spieler3", "HM_SpielerFarbeGruenButton", "spielerikon_Gruen.png",
     "spielerikon_Gruen_an.png", "%Startmenue%szenarien/spielerikon_gruen_hell.png",
     &CFreisesSpielSzenarioAnzeiger::wennFarbKnopfGruenVeraendertWurde,
     &CFreisesSpielSzenarioAnzeiger::wennSpieler3GeandertWird},
    {"HM_SpinButtonSpieler4HintergrundDunkel", "HM_SpinButtonSpieler4HintergrundHell", "HM_Spieler4SpinButton",
     "SpielerAuswahlFreiesSpiel", "Spieler4", "HM_SpielerFarbeBlauButton", "spielerikon_Blau.png",
     "spielerikon_Blau_an.png", "%Startmenue%szenarien/spielerikon_blau_hell.png",
     &CFreisesSpielSzenarioAnzeiger::wennFarbKnopfBlauVeraendertWurde,
     &CFreisesSpielSzenarioAnzeiger::wennSpieler4GeandertWird},
  };
  // The count was bounded to the seats when the map was read.
  const int anzahl = getMaximaleAnzahlSpieler();
  // A map for two players gets rows 0 and 1 and a count of 2. With a maximum of 0 no row is built,
  // which is why the constructor tests the first spin control before naming it.
  for (int n = 0; n < mcSitze && n < anzahl; ++n)
  {
    const SReihe & r = reihen[n];
    // "spielerikon_Rot.png" becomes "%Startmenue%szenarien/spielerikon_Rot.png" here.
    const SSitzReihe reihe{r.dunkel,
                           r.hell,
                           r.spin,
                           r.liste,
                           CUText(r.beschriftung).getText(),
                           r.schalter,
                           std::string(ordner) + r.bildAus,
                           std::string(ordner) + r.bildAn,
                           r.bildHell};
    erstelleSitzReihe(static_cast<std::size_t>(n), reihe, std::make_unique<TBehandlerEigenInt>(this, r.spielerHandler),
                      std::make_unique<TBehandlerEigenBool>(this, r.farbHandler));
    // The destructor removes exactly this many rows, so the count must follow each row built.
    mAnzahlSitzReihen = n + 1;
  }
}

// This method hides the base method of the same name, so the call needs the class name in front;
// without it the compiler would find only this version, which takes no arguments.
void CFreisesSpielSzenarioAnzeiger::erstelleSpielStartKnoepfe()
{
  AFreiesSpielUndMultiPlayerGrundAnzeiger::erstelleSpielStartKnoepfe(
    std::make_unique<TBehandlerEigenBool>(this, &CFreisesSpielSzenarioAnzeiger::wennKnopfSzenarioStarten),
    std::make_unique<TBehandlerEigenBool>(this, &CFreisesSpielSzenarioAnzeiger::wennKnopfVomSzenarioZurueck));
}

CFreisesSpielSzenarioAnzeiger::~CFreisesSpielSzenarioAnzeiger()
{
  // The rows go while this part of the object still exists, because their handlers call methods of
  // this class.
  for (int n = 0; n < mAnzahlSitzReihen; ++n)
    entferneSitzReihe(static_cast<std::size_t>(n));
}

void CFreisesSpielSzenarioAnzeiger::aktualisiereStartKnopf()
{
  if (mpKnopfStarten != nullptr)
    mpKnopfStarten->setAusgegraut(!sindEinstellungenGueltig());
}

void CFreisesSpielSzenarioAnzeiger::wennKnopfVomSzenarioZurueck(bool an)
{
  // Acts on release and only hides the panel; the object and its settings stay.
  if (!an)
    setSichtbar(false);
}

void CFreisesSpielSzenarioAnzeiger::wennKnopfSzenarioStarten(bool an)
{
  if (an)
    return;
  // A second release in the same input pass (mouse and key) must not make players twice.
  if (mGestartet)
    return;
  // Greying shows only the state at the last refresh, so the settings are tested again at the
  // moment of starting. A refusal also brings the button up to date.
  if (!sindEinstellungenGueltig())
  {
    CLog::warnung("Freies Spiel: die Einstellungen nennen nicht jeden Wert; kein Start");
    aktualisiereStartKnopf();
    return;
  }
  starte();
}

void CFreisesSpielSzenarioAnzeiger::starte()
{
  // The settings go into a copy, so the description this panel shows can serve another attempt if
  // the start fails.
  std::unique_ptr<CSzenarioBeschreibung> kopie = erstelleStartSzenario();

  auto erstelleAlle = [this]() { erstelleSpielerInFarbReihenfolge(); };
  // getUrlaubsWelt is read from the kept description, not from the copy: the order in which
  // arguments are initialised is unspecified, so the copy could already have been moved away. A
  // false result leaves mGestartet clear and the player can try again.
  mGestartet = CSpielStarter::starte(std::move(kopie), mpSzenarioBeschreibung->getUrlaubsWelt(), erstelleAlle);
  // A file every game needs is missing: the page says which, where the scenario's task stood.
  if (!mGestartet && !CSpielStarter::getLetzterStartFehler().empty())
    mpTextAufgabe->setText(CSpielStarter::getLetzterStartFehler());
}

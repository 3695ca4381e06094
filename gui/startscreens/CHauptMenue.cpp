/*
 * Builds the main menu from a table of five buttons, each tied to the number it sends through
 * mEreignisMenueWechsel. Buttons without a screen are greyed. At the end the constructor may mark
 * the single-player button or send its number itself, which needs the buttons to exist already.
 */
#include "gui/startscreens/CHauptMenue.h"

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"

#include <string>

namespace
{
// A std::string and not a plain literal, so that + can join it to the table's char pointers.
const std::string mcHauptMenueBilder = "%Startmenue%Hauptmenue/";
}

CHauptMenue::CHauptMenue(const CViewRechteck & rechteck) : AHauptMenueScreens(rechteck)
{
  // A strip across the full width, one twentieth of the height: 600 gives 30, and integer division
  // drops any remainder.
  mpKopfZeile = new CTextFeld(CViewRechteck(CRechteck(0, 0, rechteck.getBreite(), rechteck.getHoehe() / 20)),
                              0xFFFFFFFFu, 0);
  mpKopfZeile->setTextFormat(0x21);
  mpKopfZeile->setText(L"");
  fuegeZu(mpKopfZeile);

  struct SKnopf
  {
    CMenueBefehlEreignisAusloesen ** ziel;
    const char * schluessel;
    int taste;
    const char * bild;
    int nummer;
    const char * beschriftung;
    const char * beschriftungsSchluessel;
  };
  // The single-player button shares its key constant with the free-game switch in
  // CEinzelSpielerMenue, so a changed constant affects both menus.
  const SKnopf knoepfe[] = {
    {&mpKnopfEinzelspieler, "HM_EinzelSpielerKnopf", mcTC_StartScreen_FreiesSpiel, "knopf_einzelspieler",
     CHauptMenueHinterGurndUndSteuerung::mcEinzelSpielerMenue, "Einzelspieler", "HM_EinzelSpielerKnopfText"},
    {&mpKnopfMehrspieler, "HM_MehrSpielerKnopf", mcTC_NichtBelegt, "knopf_Mehrspieler",
     CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue, "Mehrspieler", "HM_MehrSpielerKnopfText"},
    {&mpKnopfMitwirkende, "HM_MitwirkendeKnopf", mcTC_NichtBelegt, "knopf_Mitwirkende",
     CHauptMenueHinterGurndUndSteuerung::mcMitwirkende, "Mitwirkende", "HM_MitwirkendeKnopfText"},
    {&mpKnopfEinstellungen, "HM_EinstellungenKnopf", mcTC_NichtBelegt, "knopf_optionen",
     CHauptMenueHinterGurndUndSteuerung::mcOptionenMenue, "Einstellungen", "HM_EinstellungenKnopfText"},
    {&mpKnopfSpielBeenden, "HM_SpielBeendenKnopf", mcTC_NichtBelegt, "knopf_SpielBeenden",
     CHauptMenueHinterGurndUndSteuerung::mcProgrammEnde, "SpielBeenden", "HM_SpielBeendenKnopfText"},
  };
  // Each pass stores the new button through ziel before reading it back to grey it. Credits and
  // end of program are exempt, so they stay usable even if gibtEsScreen denies them.
  for (const SKnopf & k : knoepfe)
  {
    erstelleBefehlEreignisAusloesen(k.ziel, k.schluessel, k.taste, mcHauptMenueBilder + k.bild + ".png",
                                    mcHauptMenueBilder + k.bild + "_an.png", mEreignisMenueWechsel, k.schluessel,
                                    k.nummer, CUText(k.beschriftung).getText(), k.beschriftungsSchluessel);
    // A menu whose screen is not part of the program yet cannot be chosen.
    if (!CHauptMenueHinterGurndUndSteuerung::gibtEsScreen(k.nummer) &&
        k.nummer != CHauptMenueHinterGurndUndSteuerung::mcMitwirkende &&
        k.nummer != CHauptMenueHinterGurndUndSteuerung::mcProgrammEnde)
      (*k.ziel)->getKnopf()->setAusgegraut(true);
  }

  // Any text but "Nein" counts, "Tutorial" and "Kampagne" among them. The qualified call runs
  // CGrundKnopf's own version and bypasses any override.
  if (CPavrinManager::getStarteZumSzenarioDurch() != "Nein")
    mpKnopfEinzelspieler->getKnopf()->CGrundKnopf::setSchaltZustand(true);
  // Sends the number without a button press. CEinzelSpielerMenue tests the same flag and then
  // opens the tutorial chooser.
  if (CHelfer::istGlobalesFlagGesetzt("ErsteTutorialSofortStarten"))
    mEreignisMenueWechsel.feuern(CHauptMenueHinterGurndUndSteuerung::mcEinzelSpielerMenue);
}

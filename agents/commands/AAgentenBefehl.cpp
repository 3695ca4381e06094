/*
 * Builds and removes the controls that start agent commands, and saves the game on leaving it. The
 * three builders follow one path: create the control, connect the caller's handler, give it a
 * caption in its bottom tenth, add it to the parent view and return the pointer. The caller needs
 * that pointer and the same handler again for the matching remove method. Saving does not touch
 * the parent view: a save command is executed and then handed to meldeSpeichern, which turns its
 * outcome into a log line, a view file and a message on screen.
 */
#include "agents/commands/AAgentenBefehl.h"

#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CKnopfUnterschrift.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/ASpielAnsichtKlient.h"
#include "gui/framework/views/IView.h"
#include "gui/framework/views/ASpielZustandKlient.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/commands/CSimulationsBefehlSpielSpeichern.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/ASimulationsParameterKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CNetzwerkSpielStand.h"

namespace
{
// The running game's view, where messages for the player go.
struct SSpielAnsichtZugang : ASpielAnsichtKlient
{
  using ASpielAnsichtKlient::existiertSpielAnsicht;
  using ASpielAnsichtKlient::getSpielAnsicht;
};
struct SSpielZustandZugang : ASpielZustandKlient
{
  using ASpielZustandKlient::getSpielZustand;
};

// The caption stands in the bottom tenth of a button, in the button's own pixels.
CRechteck agentenUnterschriftRechteck(const CViewRechteck & rechteck)
{
  // Only width and height go in, so the button's place in its parent plays no part: a button of
  // 200 by 100 pixels gets a strip 200 wide and 10 high, starting at 90.
  return ProzentToPixel(CFloatRechteck(0.0f, 90.0f, 100.0f, 10.0f), rechteck.getBreite(), rechteck.getHoehe());
}

// The closing slash is needed, as picture names are appended directly.
constexpr const char * mcAgentenTukanOrdner = "%Ingamemenue%tukan/";
constexpr const char * mcAgentenSchriftSchluessel = "KNOPF_Standard_Schrift_Auf_Knopf";
} // namespace

bool AAgentenBefehl::istNetzwerkSpiel() { return CNetzwerkSpielStand::istNetzwerkSpiel(); }

// The command must have been executed before, since its outcome is read here. Game state and game
// view are each checked first, so the log line is written even when neither exists.
void AAgentenBefehl::meldeSpeichern(const CSimulationsBefehlSpielSpeichern & befehl)
{
  // A command without a file name gives an empty name, which also rules out the view file below.
  const std::string datei = befehl.getDateiName() != nullptr ? befehl.getDateiName()->getName() : std::string();
  // The view goes beside the save, so that loading it shows the place the player left.
  if (befehl.istGelungen() && !datei.empty() && ASpielZustandKlient::existiertSpielZustand())
    SSpielZustandZugang::getSpielZustand().speichereDaten(CSpielZustand::getAnsichtsDateiName(datei));
  if (befehl.istGelungen())
    CLog::info("Spielstand gespeichert: " + datei);
  else
    CLog::fehler("Spielstand nicht gespeichert: " + datei);
  // The player sees the outcome where he plays, not only in the log.
  if (SSpielAnsichtZugang::existiertSpielAnsicht())
  {
    // The reason is read from the simulation and not from the command, so this report belongs
    // directly after the save it describes. Without a reason the translated text stands alone,
    // with no colon.
    std::wstring text =
      CUText(befehl.istGelungen() ? "Hinweis_SpielstandGespeichert" : "Hinweis_SpielstandNichtGespeichert").getText();
    // Why, in the system's words (a read-only disk, a full one, no permission): the player can act on it.
    if (!befehl.istGelungen() && !CSLSimulation::getLetzterSpeicherFehler().empty())
      text += L": " + CHelfer::string2wstring(CSLSimulation::getLetzterSpeicherFehler());
    SSpielAnsichtZugang::getSpielAnsicht().zeigeHinweisInDerMitte(
      text, befehl.istGelungen() ? CSpielAnsicht::mcFarbeBestaetigung : CSpielAnsicht::mcFarbeAblehnung);
  }
}

void AAgentenBefehl::speichereBeimVerlassen()
{
  // Loaded later, a network game would go on as a game alone: not the game the others play on. A
  // game whose others have all gone is this machine's own, and is kept as any other.
  if (istNetzwerkSpiel())
  {
    CLog::info("Netzwerkspiel verlassen: es wird nicht gespeichert");
    // Leaves before meldeSpeichern, so the player gets no message on screen.
    return;
  }
  CSimulationsBefehlSpielSpeichern befehl{CDateiName("%Spielstaende%Last.sav")};
  // Runs at once on the local command, so the outcome is settled when the next line reads it.
  befehl.fuehreAus();
  meldeSpeichern(befehl);
}

std::string AAgentenBefehl::getAgentenGrafikPfad() { return CDateiName("%AgentenGrafiken%").getPfad(); }

CKnopf * AAgentenBefehl::erstelleBildKnopf(CViewRechteck & rechteck, const std::string & normalBild,
                                           const std::string & anBild, const std::string & unterschriftSchluessel,
                                           CEreignisVerbindung1<bool> * behandler)
{
  const std::wstring unterschrift = CUText(unterschriftSchluessel).getText();
  // No key is assigned, unlike the toucan controls, whose key the caller chooses.
  auto * knopf = new CKnopf(rechteck, normalBild, anBild, mcTC_NichtBelegt, true, false);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler);
  CRechteck feld = agentenUnterschriftRechteck(rechteck);
  knopf->fuegeTexteFeldZu(feld, unterschrift);
  // From here on the parent view owns the button; the returned pointer must not be deleted by the
  // caller.
  mpView->fuegeZu(knopf);
  return knopf;
}

CKnopf * AAgentenBefehl::erstelleTukanKnopf(CViewRechteck & rechteck, const std::string & bildStamm, int taste,
                                            const std::string & textSchluessel, CEreignisVerbindung1<bool> * behandler)
{
  const std::string ordner = mcAgentenTukanOrdner;
  // The stem "knopf_orange" gives "knopf_orange.png" and, for the pressed look,
  // "knopf_orange_an.png".
  auto * knopf = new CKnopf(rechteck, ordner + bildStamm + ".png", ordner + bildStamm + "_an.png", taste, true, false);
  knopf->getEreignisAenderungSchaltZustand().anmelden(behandler);
  CRechteck feld = agentenUnterschriftRechteck(rechteck);
  // The strip is set here because the call for the shaded text takes no rectangle.
  knopf->fuegeTexteFeldZu(feld, L"");
  knopf->fuegeSchattiertenTextZu(CUText(textSchluessel).getText(), mcAgentenSchriftSchluessel);
  mpView->fuegeZu(knopf);
  return knopf;
}

CSchalter * AAgentenBefehl::erstelleTukanSchalter(CViewRechteck & rechteck, int taste,
                                                  const std::string & textSchluessel,
                                                  CEreignisVerbindung1<bool> * behandler, bool zustand)
{
  const std::string ordner = mcAgentenTukanOrdner;
  auto * schalter = new CSchalter(rechteck, ordner + "knopf_orange.png", ordner + "knopf_orange_an.png", taste, false);
  schalter->getEreignisAenderungSchaltZustand().anmelden(behandler);
  CRechteck feld = agentenUnterschriftRechteck(rechteck);
  schalter->fuegeZu(new CKnopfUnterschrift(feld, 0xFF000000u, 0u, L""));
  schalter->fuegeSchattiertenTextZu(CUText(textSchluessel).getText(), mcAgentenSchriftSchluessel);
  mpView->fuegeZu(schalter);
  // The handler is already connected, so the starting state must be set without a report, or
  // building the switch would act like a click.
  schalter->setGrundZustand(zustand);
  return schalter;
}

// Null is accepted, for a button that was never made. The caller's own pointer is left dangling
// and must not be used again.
void AAgentenBefehl::entferneKnopf(CKnopf * knopf, CEreignisVerbindung1<bool> * behandler)
{
  if (knopf == nullptr)
    return;
  // Must come before the removal, which deletes the button together with its event.
  knopf->getEreignisAenderungSchaltZustand().abmelden(behandler);
  mpView->entferne(knopf);
}

// The counterpart for switches, with the same order and the same rule for the caller's pointer.
void AAgentenBefehl::entferneSchalter(CSchalter * schalter, CEreignisVerbindung1<bool> * behandler)
{
  if (schalter == nullptr)
    return;
  schalter->getEreignisAenderungSchaltZustand().abmelden(behandler);
  mpView->entferne(schalter);
}

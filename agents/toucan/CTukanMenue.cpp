/*
 * Builds the whole menu in the constructor and takes it apart in the destructor. A speed switch
 * reports through its own handler to one of three small methods, which pass a fixed number to
 * setzeGeschwindigkeit, and that writes it to the game state. While the switches are being built,
 * mRadioGruppeWirdErstellt holds these reports back. Handlers, pictures and command buttons are
 * not cleaned up by the view tree alone, so the destructor returns them explicitly.
 */
#include "agents/toucan/CTukanMenue.h"

#include "agents/commands/AAgentenBefehl.h"
#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/toucan/CTukanMenueBeenden.h"
#include "agents/toucan/CTukanMenueOptionen.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "agents/toucan/TukanSeitenHilfe.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"

CTukanMenue::CTukanMenue()
  : AMenueMit3UnterMenues("%Ingamemenue%tukan/", "knopf_reiter_speichern", "knopf_reiter_optionen", "knopf_reiter_ende")
{
  erstelleBefehle();
  erstelleGrafikObjekt(&mpLogoGrafik, "%Ingamemenue%tukan/logo_backdrop.png");
  erstelleGrafikAnzeigeObjekt(&mpLogoAnzeige, "IG_Tukan_Background", mpLogoGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "IG_Tukan_Ueberschrift_fest", CUText("Spielgeschwindigkeit").getText(),
                            0x21, 0xFFFFFFFFu, 1);
  erstelleRadioGruppeGeschwindigkeit();

  // The order of the pages matches the tab names given to the base class and the three page
  // getters below.
  erstelleSeiten<CTukanMenueSpeichern, CTukanMenueOptionen, CTukanMenueBeenden>();
  CLog::info("Tukanmenue: offen bei Geschwindigkeit " +
             std::to_string(existiertSpielZustand() ? getSpielZustand().getSpielGeschwindigkeit() : 0));
}

CTukanMenue::~CTukanMenue()
{
  // The manager is asked for only if it exists; otherwise the helper gets a null engine.
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  gibTukanBildZurueck(*this, grafik, mpLogoAnzeige, mpLogoGrafik);
  entferneRadioGruppeGeschwindigkeit();
  recycleBefehle();
}

// This and the next two getters return null if the page is missing or of another type, so callers
// have to check.
CTukanMenueSpeichern * CTukanMenue::getSeiteSpeichern() const
{
  return dynamic_cast<CTukanMenueSpeichern *>(mpUnterMenue1);
}
CTukanMenueOptionen * CTukanMenue::getSeiteOptionen() const
{
  return dynamic_cast<CTukanMenueOptionen *>(mpUnterMenue2);
}
CTukanMenueBeenden * CTukanMenue::getSeiteBeenden() const { return dynamic_cast<CTukanMenueBeenden *>(mpUnterMenue3); }

// Outside the developers' mode, in a network game or without a factory both command pointers stay
// null, and their getters return null.
void CTukanMenue::erstelleBefehle()
{
  // The developers' buttons act on this machine alone: never in a network game.
  CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik();
  if (fabrik == nullptr || !istGlobalesFlagGesetzt("Editieren") || AAgentenBefehl::istNetzwerkSpiel())
    return;
  CViewRechteck spieler = platziere("IG_Tukan_DBG_Spielerwechsel");
  mpBefehlSpielerWechseln = fabrik->produziereBefehlSpielerWechseln(this, spieler);
  CViewRechteck map = platziere("IG_Tukan_DBG_Szenariospeicher");
  mpBefehlMapSpeichern = fabrik->produziereBefehlMapSpeichern(this, map);
}

// Clearing the pointers makes a second call harmless: nothing is given back twice.
void CTukanMenue::recycleBefehle()
{
  CAgentenBefehlsFabrik * fabrik = getAgentenBefehlsFabrik();
  if (fabrik == nullptr)
    return;
  if (mpBefehlSpielerWechseln != nullptr)
    fabrik->recycleBefehl(mpBefehlSpielerWechseln);
  if (mpBefehlMapSpeichern != nullptr)
    fabrik->recycleBefehl(mpBefehlMapSpeichern);
  mpBefehlSpielerWechseln = nullptr;
  mpBefehlMapSpeichern = nullptr;
}

// The switch's rectangle is given in percent of the group, so the group must exist before this is
// called. The handler is owned by the menu's member and the switch gets only the bare pointer; it
// has to outlive the registration. "knopf_pause" stands for the pictures knopf_pause.png and
// knopf_pause_an.png.
CRadioSchalter * CTukanMenue::erstelleGeschwindigkeitsSchalter(const std::string & schluessel, const std::string & bild,
                                                               std::unique_ptr<TBehandler> & behandler,
                                                               void (CTukanMenue::*methode)(bool))
{
  const std::string ordner = "%Ingamemenue%tukan/";
  const CRechteck r = ProzentToPixel(getRechteck(schluessel), mpRadioGruppeGeschwindigkeit->getBreite(),
                                     mpRadioGruppeGeschwindigkeit->getHoehe());
  behandler = std::make_unique<TBehandler>(this, methode);
  return mpRadioGruppeGeschwindigkeit->erstelleSchalter(CViewRechteck(r), ordner + bild + ".png",
                                                        ordner + bild + "_an.png", mcTC_NichtBelegt, behandler.get());
}

void CTukanMenue::erstelleRadioGruppeGeschwindigkeit()
{
  // Choosing a switch below only mirrors the current speed and must not set it. A game at speed 3
  // opens with the fast switch on; without this flag a report from it would write 2.
  mRadioGruppeWirdErstellt = true;
  mpRadioGruppeGeschwindigkeit = new CRadioGruppe(platziere("IG_Tukan_Tempo_Gruppe"), "grafik/leer.png", true);
  mpSchalterPause = erstelleGeschwindigkeitsSchalter("IG_Tukan_Tempo_Pause", "knopf_pause", mpBehandlerPause,
                                                     &CTukanMenue::wennSchalterPauseWurdeVeraendert);
  mpSchalterNormal = erstelleGeschwindigkeitsSchalter("IG_Tukan_Tempo_Normal", "knopf_normal", mpBehandlerNormal,
                                                      &CTukanMenue::wennSchalterLangsamWurdeVeraendert);
  mpSchalterSchnell = erstelleGeschwindigkeitsSchalter("IG_Tukan_Tempo_Schnell", "knopf_schnell", mpBehandlerSchnell,
                                                       &CTukanMenue::wennSchalterSchnellWurdeVeraendert);
  fuegeZu(mpRadioGruppeGeschwindigkeit);
  const bool zustand = existiertSpielZustand();
  if (AAgentenBefehl::istNetzwerkSpiel())
  {
    // Set directly, because the report of the normal switch is ignored while the group is being
    // built.
    if (zustand)
      getSpielZustand().setSpielGeschwindigkeit(1);
    mpSchalterNormal->setSchaltZustand(true);
    // Every machine steps the game in the same beat: nobody can hurry it or stop it alone. The
    // pointer on a greyed switch says so.
    mpSchalterSchnell->setAusgegraut(true);
    mpSchalterPause->setAusgegraut(true);
    mpSchalterSchnell->setToolTip(mcTipSchnellImNetz);
    mpSchalterPause->setToolTip(mcTipPauseImNetz);
  }
  else if (zustand)
  {
    // Each speed finds a switch: 0 and below pause, 1 normal, 2 and above fast. Without a game
    // state none is chosen.
    const int geschwindigkeit = getSpielZustand().getSpielGeschwindigkeit();
    if (geschwindigkeit <= 0)
      mpSchalterPause->setSchaltZustand(true);
    else if (geschwindigkeit == 1)
      mpSchalterNormal->setSchaltZustand(true);
    else
      mpSchalterSchnell->setSchaltZustand(true);
  }
  mRadioGruppeWirdErstellt = false;
}

// For each switch the handler is taken off the event first and deleted next, so the event never
// holds a dead pointer; only then does the switch leave the group. The group itself goes last.
// Both arrays must keep the same order.
void CTukanMenue::entferneRadioGruppeGeschwindigkeit()
{
  CRadioSchalter * schalter[] = {mpSchalterPause, mpSchalterNormal, mpSchalterSchnell};
  std::unique_ptr<TBehandler> * behandler[] = {&mpBehandlerPause, &mpBehandlerNormal, &mpBehandlerSchnell};
  for (int i = 0; i < 3; ++i)
  {
    schalter[i]->getEreignisAenderungSchaltZustand().abmelden(behandler[i]->get());
    behandler[i]->reset();
    mpRadioGruppeGeschwindigkeit->entferneRadioSchalter(schalter[i]);
  }
  mpSchalterPause = mpSchalterNormal = mpSchalterSchnell = nullptr;
  entferne(mpRadioGruppeGeschwindigkeit);
  mpRadioGruppeGeschwindigkeit = nullptr;
}

void CTukanMenue::setzeGeschwindigkeit(bool an, int geschwindigkeit)
{
  // A switch that goes off reports false, which changes nothing; just the one that goes on sets a
  // speed.
  if (!an || mRadioGruppeWirdErstellt || !existiertSpielZustand())
    return;
  getSpielZustand().setSpielGeschwindigkeit(geschwindigkeit);
  CLog::info("Tukanmenue: Geschwindigkeit " + std::to_string(geschwindigkeit));
}

void CTukanMenue::wennSchalterPauseWurdeVeraendert(bool an) { setzeGeschwindigkeit(an, 0); }
// Belongs to the normal switch, speed 1, whatever its name suggests.
void CTukanMenue::wennSchalterLangsamWurdeVeraendert(bool an) { setzeGeschwindigkeit(an, 1); }
void CTukanMenue::wennSchalterSchnellWurdeVeraendert(bool an) { setzeGeschwindigkeit(an, 2); }

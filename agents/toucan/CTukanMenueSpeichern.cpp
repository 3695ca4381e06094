/*
 * Builds the page that saves the game and sets the auto-save, and keeps both controls in step with
 * whether saving is possible. One routine compares the present state with the one last shown and
 * repaints only on a difference; the constructor runs it at its end and zeigeDich before each
 * drawing. A step of the spinner takes its own path: the handler asks for the state afresh, then
 * stores the value or puts the spinner back to 0.
 */
#include "agents/toucan/CTukanMenueSpeichern.h"

#include "agents/commands/AAgentenBefehl.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/toucan/TukanSeitenHilfe.h"
#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/startscreens/TSpinButton.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "simulation/core/CAutoSpeicherer.h"
#include "simulation/core/CNetzwerkSpielStand.h"

CTukanMenueSpeichern::CTukanMenueSpeichern(const CViewRechteck & rechteck) : AAgentenUnterMenue(rechteck)
{
  erstelleGrafikObjekt(&mpReiterUeberschriftGrafik, "%Ingamemenue%allgemein/reiter_ueberschrift.png");
  erstelleGrafikAnzeigeObjekt(&mpReiterUeberschriftAnzeige, "IG_Tukan_Reiter_Ueberschrift_back",
                              mpReiterUeberschriftGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpReiterUeberschrift, "IG_Tukan_Reiter_Ueberschrift_text",
                            CUText("Laden/Speichern").getText(), 0x21, 0xFFFFFFFFu, 1);
  CViewRechteck knopf = platziere("IG_Tukan_Speichern_Text");
  if (getAgentenBefehlsFabrik() != nullptr)
    mpBefehlSpeichern = getAgentenBefehlsFabrik()->produziereBefehlSpeichern(this, knopf);
  erstelleGrafikObjekt(&mpSpeichernGrafik, "%Ingamemenue%tukan/knopf_speichern.png");
  erstelleGrafikAnzeigeObjekt(&mpSpeichernAnzeige, "IG_Tukan_Speichern_Button", mpSpeichernGrafik, nullptr);

  CViewRechteck spin = platziere("IG_Tukan_Autosave_Spin");
  mpAutosaveSpinButton = new TSpinButton<int>(spin, "%Ingamemenue%tukan/", "pfeilbutton_rechts.png",
                                              "pfeilbutton_rechts_an.png", "pfeilbutton_links.png",
                                              "pfeilbutton_links_an.png", mcTC_NichtBelegt, "IG_Tukan_Autosave_Spin");
  mpAutosaveSpinButton->setBeschriftungsText(L"");
  mpAutosaveSpinButton->setAuswahlTextAnzeigeFarbe(0xFFFFFFFFu); // the pages write white
  mpBehandlerAutosave = std::make_unique<CEreignisBehandler1<CTukanMenueSpeichern, int>>(
    this, &CTukanMenueSpeichern::wennAutosaveVeraendert);
  // The event gets a bare pointer while the page keeps ownership, so the destructor has to sign
  // the handler off before freeing it.
  mpAutosaveSpinButton->getEreignisAenderungWert().anmelden(mpBehandlerAutosave.get());
  fuegeZu(mpAutosaveSpinButton);
  erstelleTextAnzeigeObjekt(&mpAutosaveText, "IG_Tukan_Autosave_Text", CUText("IG_Tukan_Autosave_Text").getText(), 0x22,
                            0xFFFFFFFFu, 1);
  // A greyed button and a spinner stuck at 0 must not leave the player guessing why: the reason
  // stands under the button, in the words Ctrl+F2 shows, on two lines at most.
  erstelleTextAnzeigeObjekt(&mpSpeichernGrund, "IG_Tukan_Speichern_Grund", L"", 0x11, CSpielAnsicht::mcFarbeAblehnung, 2);
  // Comes last because it uses the spinner and the reason field without a null check; only the
  // save command may be missing.
  zeigeSpeicherbarkeit();
}

void CTukanMenueSpeichern::zeigeSpeicherbarkeit()
{
  const char * grund = CNetzwerkSpielStand::warumNichtGespeichertWird();
  // Without an auto-saver the arrows are locked although the button stays free and no reason is
  // shown.
  const bool autosaveGesperrt = grund != nullptr || !existiertAutoSpeicherer();
  // mGezeigt lets the first call through: a game that can be saved matches the initial members
  // (null, false), and the spinner would never receive the stored interval. Reasons are compared
  // by address, not by text.
  if (mGezeigt && grund == mpGezeigterGrund && autosaveGesperrt == mAutosaveGesperrt)
    return;
  mGezeigt = true;
  mpGezeigterGrund = grund;
  mAutosaveGesperrt = autosaveGesperrt;
  if (auto * speichern = dynamic_cast<CAgentenBefehlSpeichern *>(mpBefehlSpeichern); speichern != nullptr)
    speichern->getKnopf()->setAusgegraut(grund != nullptr);
  // Arrows that cannot change the setting look like it.
  mpAutosaveSpinButton->setAusgegraut(autosaveGesperrt);
  // The auto-saver is fetched only when unlocked, since a lock can also mean that there is none.
  mpAutosaveSpinButton->setDefaultWert(autosaveGesperrt ? 0 : getAutoSpeicherer().getIntervall());
  mpSpeichernGrund->setText(grund != nullptr ? CUText(grund).getText() : L"");
}

void CTukanMenueSpeichern::zeigeDich()
{
  zeigeSpeicherbarkeit();
  AAgentenUnterMenue::zeigeDich();
}

CTukanMenueSpeichern::~CTukanMenueSpeichern()
{
  mpAutosaveSpinButton->getEreignisAenderungWert().abmelden(mpBehandlerAutosave.get());
  mpBehandlerAutosave.reset();
  // With a null engine the views are still taken down, but the pictures are not handed back.
  IGrafik * grafik = existiertPavrinManager() ? getPavrinManager().getGrafikEngine() : nullptr;
  gibTukanBildZurueck(*this, grafik, mpReiterUeberschriftAnzeige, mpReiterUeberschriftGrafik);
  gibTukanBildZurueck(*this, grafik, mpSpeichernAnzeige, mpSpeichernGrafik);
  if (getAgentenBefehlsFabrik() != nullptr && mpBefehlSpeichern != nullptr)
    getAgentenBefehlsFabrik()->recycleBefehl(mpBefehlSpeichern);
}

bool CTukanMenueSpeichern::istSpeichernGesperrt() { return CNetzwerkSpielStand::warumNichtGespeichertWird() != nullptr; }

void CTukanMenueSpeichern::wennAutosaveVeraendert(int wert)
{
  // Asks again instead of using mAutosaveGesperrt, which is only as recent as the last drawing.
  // Returning early keeps the stored interval.
  if (istSpeichernGesperrt() || !existiertAutoSpeicherer())
  {
    mpAutosaveSpinButton->setDefaultWert(0);
    return;
  }
  getAutoSpeicherer().setIntervall(wert);
}

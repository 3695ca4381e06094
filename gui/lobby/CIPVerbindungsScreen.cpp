/*
 * Tries to join the game at one address and leads the player through waiting, a question after a
 * failure, the lobby and a farewell when the lobby ends. The tick event drives it:
 * wennTickCountVeraendert starts an attempt once the tick reaches mNaechsterVersuch, and it also
 * watches whether the lobby is still visible. The buttons never join by themselves; they set the
 * time of the next attempt or hide the screen. A successful attempt loads a scenario description
 * and puts the lobby view over it, so the two are always taken down in that order, view first.
 */
#include "gui/lobby/CIPVerbindungsScreen.h"

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "foundation/CViewRechteck.h"
#include "graphics/IGrafik.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "network/CSLNetzwerk.h"
#include "simulation/core/CSzenarioBeschreibung.h"

#include <cstdio>

// Signs the handler off before deleting it, so the button keeps no pointer to freed memory. Either
// argument may be null. Neither pointer is reset here although both come by reference; the caller
// must do that, as entferneKnoepfe does.
void abmeldenUndLoescheVerbindung(CKnopf *& knopf, CEreignisVerbindung1<bool> *& verbindung)
{
  if (knopf != nullptr && verbindung != nullptr)
    knopf->getEreignisAenderungSchaltZustand().abmelden(verbindung);
  delete verbindung;
}

CIPVerbindungsScreen::CIPVerbindungsScreen(const CViewRechteck & rechteck, CDPAddress & adresse)
  : AHauptMenueScreens(rechteck), mAdresse(adresse)
{
  erstelleGrafikObjekt(&mpHintergrundGrafik, "%Startmenue%allgemein/fenster_einfach.png");
  erstelleGrafikAnzeigeObjekt(&mpHintergrund, "HM_Hintergrund_Kampagne", mpHintergrundGrafik, nullptr);
  erstelleTextAnzeigeObjekt(&mpUeberschrift, "HM_Text_Kampagen", CUText("IP-Verbindungsaufbau").getText(), 1,
                            0xFFFFFFFFu, 1);
  erstelleTextAnzeigeObjekt(&mpNachricht, "HM_Text_KapitelName", getWarteText(), 0x11, 0xFF000000u,
                            mcAnzahlZeilenUeberIPJoinenNachrichten);
  mpTickVerbindung = new CEreignisBehandler1<CIPVerbindungsScreen, std::uint32_t>(
    this, &CIPVerbindungsScreen::wennTickCountVeraendert);
  CHauptMenueHinterGurndUndSteuerung::anmeldenAnTickcountEreignbis(mpTickVerbindung);
  // No attempt is due yet. The retry button exists only after a failure, so the first attempt has
  // to be scheduled by wennTickCountVeraendert.
  mNaechsterVersuch = mcKeinVersuch;
}

CIPVerbindungsScreen::~CIPVerbindungsScreen()
{
  mpHintergrund->setHintergrundGrafik(nullptr);
  entferne(mpHintergrund);
  mpHintergrund = nullptr;
  if (mpHintergrundGrafik != nullptr && existiertPavrinManager())
    getPavrinManager().getGrafikEngine()->recycleGrafikObjekt(mpHintergrundGrafik);
  // The tick event lives outside this screen, so the handler is signed off before it is deleted; a
  // later tick would otherwise call into freed memory.
  CHauptMenueHinterGurndUndSteuerung::abmeldenVonTickcountEreignbis(mpTickVerbindung);
  delete mpTickVerbindung;
  mpTickVerbindung = nullptr;
  entferneKnoepfe();
  // The lobby shows the scenario description below; it goes before the description does.
  entferneLobby();
}

// The texts once had the address between their two halves; the halves now name the game, so one
// blank joins them.
std::wstring CIPVerbindungsScreen::getWarteText()
{
  return CUText("Verbindung zu").getText() + L" " + CUText("wird versucht. Bitte warten").getText();
}

// An unlisted code gives an empty text, and getFehlerText then asks its question without a reason.
std::wstring CIPVerbindungsScreen::getGrund(HRESULT ergebnis)
{
  switch (ergebnis)
  {
  case DPNERR_SESSIONFULL:
    return CUText("Verbindung Spiel voll").getText();
  case DPNERR_HOSTREJECTEDCONNECTION:
    return CUText("Verbindung abgelehnt").getText();
  case DPNERR_NORESPONSE:
  case DPNERR_NOCONNECTION:
  case DPNERR_CONNECTIONLOST:
    return CUText("Verbindung ohne Antwort").getText();
  default:
    return L"";
  }
}

std::wstring CIPVerbindungsScreen::getFehlerText(HRESULT ergebnis, int versuch)
{
  // A retry that fails for the same reason would show the very question it answered: the number
  // says that it was tried again.
  std::wstring zaehler;
  // The first attempt carries no count. On the third, "%1" in the translated text becomes "3"; a
  // translation without the placeholder gets " 3:" added at its end, so the number is shown either
  // way.
  if (versuch > 1)
  {
    zaehler = CUText("Verbindung erneut versucht").getText();
    if (const std::size_t stelle = zaehler.find(L"%1"); stelle != std::wstring::npos)
      zaehler.replace(stelle, 2, std::to_wstring(versuch));
    else
      zaehler += L" " + std::to_wstring(versuch) + L":";
    zaehler += L" ";
  }
  const std::wstring grund = getGrund(ergebnis);
  return zaehler + (grund.empty() ? L"" : grund + L" ") + CUText("Es konnte keine Verbindung zu").getText() + L" " +
         CUText("hergestellt werden. Soll es erneut versucht werden?").getText();
}

void CIPVerbindungsScreen::wennTickCountVeraendert(std::uint32_t tickCount)
{
  // A tick lower than the last one means the count began anew, so a due time from the old count
  // would no longer fit: after 500, a tick of 20 sets the attempt to 20 + mcWartezeit.
  if (mLetzterTick > tickCount)
  {
    mpNachricht->setText(getWarteText());
    mNaechsterVersuch = tickCount + mcWartezeit;
  }
  // Ticks may skip values, so a due time already passed counts as well. Clearing it after the
  // attempt makes each scheduling good for one attempt only.
  if (mNaechsterVersuch <= tickCount)
  {
    versucheVerbindungHerzustellen();
    mNaechsterVersuch = mcKeinVersuch;
  }
  mLetzterTick = tickCount;
  if (mpSpielJoinenAnzeiger != nullptr && !mpSpielJoinenAnzeiger->istSichtbar())
  {
    // The farewell is copied out first, because entferneLobby takes away the view that supplies
    // it. An empty one means there is nothing to read, and the screen hides at once.
    const std::wstring abschied = mpSpielJoinenAnzeiger->getAbschiedsText();
    entferneLobby();
    if (abschied.empty())
      setSichtbar(false);
    else
      zeigeAbschied(abschied);
  }
}

void CIPVerbindungsScreen::entferneLobby()
{
  if (mpSpielJoinenAnzeiger != nullptr)
    entferne(mpSpielJoinenAnzeiger);
  mpSpielJoinenAnzeiger = nullptr;
  mpLobbySzenario.reset();
}

void CIPVerbindungsScreen::versucheVerbindungHerzustellen()
{
  std::string name = CHelfer::ladeNamen();
  if (name.empty())
    name = "einSpieler";
  mSpielerInfo.setName(name);
  // Counted before the join, so that the log and the question number the first attempt 1.
  ++mVersuche;
  const HRESULT ergebnis = CSLNetzwerk::join(mAdresse, mSpielerInfo);
  // A negative HRESULT is a failure; zero and positive values go on to the lobby.
  if (ergebnis < 0)
  {
    char code[16];
    std::snprintf(code, sizeof(code), "0x%08X", static_cast<unsigned>(ergebnis));
    // The log folds a warning repeated word for word: the number keeps every attempt in it.
    CLog::warnung("Netzwerk: Beitritt gescheitert (Versuch " + std::to_string(mVersuche) + "), Code " + code);
    zeigeFehlerNachricht(ergebnis);
    return;
  }
  CLog::info("Netzwerk: dem Spiel beigetreten als \"" + name + "\"");
  CDatei datei{CDateiName(std::string("%Szenarien%mapvorlage-klein71_multiplayer.sze"))};
  auto szenario = std::make_unique<CSzenarioBeschreibung>();
  if (!(datei >> *szenario))
    CLog::fehler("Netzwerk: die Szenariovorlage mapvorlage-klein71_multiplayer.sze ist nicht lesbar");
  // The new description waits in a local variable until any former lobby is gone, since assigning
  // it to mpLobbySzenario destroys the description that lobby was given a bare pointer to.
  entferneLobby();
  mpLobbySzenario = std::move(szenario);
  // Where the host's chapter page puts the host's lobby, so that both lobbies have one size and so
  // one size of text; this screen's heading stands above it as the create-game menu's does.
  mpSpielJoinenAnzeiger = new CSpielJoinenAnzeiger(platziere("HM_Hintergrund_Kampagne_Szenario"), mpLobbySzenario.get(), "Gold");
  fuegeZu(mpSpielJoinenAnzeiger);
  mpUeberschrift->setText(CUText("Spiel beitreten").getText());
  mpNachricht->setSichtbar(false);
}

void CIPVerbindungsScreen::zeigeFehlerNachricht(HRESULT ergebnis)
{
  mpNachricht->setText(getFehlerText(ergebnis, mVersuche));
  // Buttons still there from an earlier question go first; the loop below overwrites their
  // pointers, and they could not be removed afterwards.
  entferneKnoepfe();
  // ziel and verbindung point at the members to fill, so that entferneKnoepfe later finds both the
  // button and its handler.
  struct SKnopf
  {
    CKnopf ** ziel;
    CEreignisVerbindung1<bool> ** verbindung;
    const char * schluessel;
    const char * beschriftung;
    const char * beschriftungsSchluessel;
    void (CIPVerbindungsScreen::*methode)(bool);
  };
  const SKnopf knoepfe[] = {
    {&mpKnopfErneutVersuchen, &mpVerbindungErneutVersuchen, "HM_Kampagne_SzenarioStarten", "Ja",
     "HM_Kampagne_SzenarioStartenText", &CIPVerbindungsScreen::erneutVersuchen},
    {&mpKnopfAbbrechen, &mpVerbindungAbbrechen, "HM_Kampagne_AusSzenarioZurueck", "Nein",
     "HM_Kampagne_AusSzenarioZurueckText", &CIPVerbindungsScreen::abbrechen},
  };
  for (const SKnopf & k : knoepfe)
  {
    *k.verbindung = new CEreignisBehandler1<CIPVerbindungsScreen, bool>(this, k.methode);
    *k.ziel = erstelleBeschriftetenKnopf(platziere(k.schluessel), mcOrangerKnopf, mcTC_NichtBelegt, *k.verbindung,
                                         k.beschriftung, k.beschriftungsSchluessel);
  }
}

void CIPVerbindungsScreen::zeigeAbschied(const std::wstring & text)
{
  // The player reads why the lobby is gone and goes back to the multiplayer menu from here.
  mNaechsterVersuch = mcKeinVersuch;
  mpUeberschrift->setText(CUText("Mehrspieler").getText());
  mpNachricht->setText(text);
  // A successful join hid the message and changed the heading, so both are set and shown again
  // here.
  mpUeberschrift->setSichtbar(true);
  mpNachricht->setSichtbar(true);
  entferneKnoepfe();
  mpVerbindungAbbrechen = new CEreignisBehandler1<CIPVerbindungsScreen, bool>(this, &CIPVerbindungsScreen::abbrechen);
  mpKnopfAbbrechen = erstelleBeschriftetenKnopf(platziere("HM_Kampagne_AusSzenarioZurueck"), mcOrangerKnopf,
                                                mcTC_FreiesSpielScreen_Zurueck, mpVerbindungAbbrechen, "Zurueck",
                                                "HM_Kampagne_AusSzenarioZurueckText");
}

// Only sets the due time; the tick handler makes the attempt. With the last tick at 1000 it falls
// due at 1000 + mcWartezeit, and until then the waiting text stands in place of the question.
void CIPVerbindungsScreen::erneutVersuchen(bool an)
{
  if (an)
    return;
  mpNachricht->setText(getWarteText());
  entferneKnoepfe();
  mNaechsterVersuch = mLetzterTick + mcWartezeit;
}

// Hides the screen without destroying it: it stays a child of the address menu, still signed on to
// the tick event, until the next join replaces it or the menu goes.
void CIPVerbindungsScreen::abbrechen(bool an)
{
  if (!an)
    setSichtbar(false);
}

// Handlers are signed off while their buttons still exist, then the buttons go. Resetting all four
// pointers at the end lets this be called again with nothing to remove, as the destructor may do.
void CIPVerbindungsScreen::entferneKnoepfe()
{
  // After a lost lobby only the back button is there.
  abmeldenUndLoescheVerbindung(mpKnopfAbbrechen, mpVerbindungAbbrechen);
  abmeldenUndLoescheVerbindung(mpKnopfErneutVersuchen, mpVerbindungErneutVersuchen);
  if (mpKnopfAbbrechen != nullptr)
    entferne(mpKnopfAbbrechen);
  if (mpKnopfErneutVersuchen != nullptr)
    entferne(mpKnopfErneutVersuchen);
  mpKnopfAbbrechen = nullptr;
  mpKnopfErneutVersuchen = nullptr;
  mpVerbindungAbbrechen = nullptr;
  mpVerbindungErneutVersuchen = nullptr;
}

#pragma once

#include "foundation/CEreignisVerbindung1.h"
#include "gui/startscreens/AHauptMenueScreens.h"
#include "network/CDPAddress.h"
#include "network/CPlayerInfo.h"
#include "platform/dplay/DPlayTypen.h"

#include <cstdint>
#include <memory>

class CHintergrundGrafikDekorierer;
class CKnopf;
class CSpielJoinenAnzeiger;
class CSzenarioBeschreibung;
class CTextFeld;
class IGrafikObjekt;

// Releases a button's switch-state connection: unsubscribes it and deletes it. Neither pointer is
// reset and the button stays; the caller removes it afterwards.
PAVRIN_API void abmeldenUndLoescheVerbindung(CKnopf *& knopf, CEreignisVerbindung1<bool> *& verbindung);

// The screen that joins a game whose host address is known (typed, or found in the server list). It
// shows a waiting text and, one second after its first tick, makes one blocking attempt under the
// saved player name ("einSpieler" when that is empty). Success opens the client lobby over the whole
// screen; failure says why where the result tells (a full game, one that admits nobody more, no
// answer) and asks whether to try again ("Ja": one second later, "Nein": the screen hides). The
// start-screen controller's tick-count event drives it; a tick lower than the last one (the
// millisecond counter wrapped) starts the wait again. When the lobby hides itself (the player left
// or was excluded), the next tick deletes it and hides this screen too; its creator deletes it.
class PAVRIN_API CIPVerbindungsScreen : public AHauptMenueScreens
{
public:
  static constexpr std::uint32_t mcKeinVersuch = 0xFFFFFFFFu;
  static constexpr std::uint32_t mcWartezeit = 1000; // ms before an attempt

  CIPVerbindungsScreen(const CViewRechteck & rechteck, CDPAddress & adresse);
  ~CIPVerbindungsScreen() override;

  CTextFeld * getNachricht() const { return mpNachricht; }
  CKnopf * getKnopfErneutVersuchen() const { return mpKnopfErneutVersuchen; }
  CKnopf * getKnopfAbbrechen() const { return mpKnopfAbbrechen; }
  CSpielJoinenAnzeiger * getSpielJoinenAnzeiger() const { return mpSpielJoinenAnzeiger; }
  std::uint32_t getNaechsterVersuch() const { return mNaechsterVersuch; }
  const CDPAddress & getAdresse() const { return mAdresse; }
  const CPlayerInfo & getSpielerInfo() const { return mSpielerInfo; }
  int getVersuche() const { return mVersuche; } // attempts made so far
  static std::wstring getWarteText();
  // The failure question, after the reason the join's result gives where the player can act on it;
  // from the second attempt on, led by the attempt's number.
  static std::wstring getFehlerText(HRESULT ergebnis = DPNERR_GENERIC, int versuch = 1);
  // Why a join with that result failed, as one sentence; empty for a result that names no reason.
  static std::wstring getGrund(HRESULT ergebnis);

  // For tests: the tick handler as the controller calls it.
  void tick(std::uint32_t tickCount) { wennTickCountVeraendert(tickCount); }

private:
  void versucheVerbindungHerzustellen();
  void wennTickCountVeraendert(std::uint32_t tickCount);
  void zeigeFehlerNachricht(HRESULT ergebnis);
  void erneutVersuchen(bool an);
  void abbrechen(bool an);
  void entferneKnoepfe();
  void zeigeAbschied(const std::wstring & text);
  void entferneLobby();

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views
  IGrafikObjekt * mpHintergrundGrafik = nullptr;          // owned
  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpNachricht = nullptr;
  CEreignisVerbindung1<std::uint32_t> * mpTickVerbindung = nullptr; // owned
  std::uint32_t mLetzterTick = mcKeinVersuch;
  std::uint32_t mNaechsterVersuch = mcKeinVersuch;
  int mVersuche = 0;
  CKnopf * mpKnopfErneutVersuchen = nullptr; // child views while the question is shown
  CKnopf * mpKnopfAbbrechen = nullptr;
  CEreignisVerbindung1<bool> * mpVerbindungErneutVersuchen = nullptr; // owned
  CEreignisVerbindung1<bool> * mpVerbindungAbbrechen = nullptr;       // owned
  CSpielJoinenAnzeiger * mpSpielJoinenAnzeiger = nullptr;             // a child view
  std::unique_ptr<CSzenarioBeschreibung> mpLobbySzenario; // the lobby's, freed after it
  CDPAddress mAdresse;
  CPlayerInfo mSpielerInfo;
};

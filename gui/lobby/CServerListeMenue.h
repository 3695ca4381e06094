#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"
#include "network/CEnumHostListe.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CHintergrundGrafikDekorierer;
class CIPVerbindungsScreen;
class CKnopf;
class CRadioGruppe;
class CRadioSchalter;
class CTextFeld;
class IGrafikObjekt;

// The sub-screen of the multiplayer menu that searches the local network for games of the program and
// lists them, one row per session (server name, scenario, players as "2(6)", or "4(4) voll" for a
// game that admits nobody more, ping), dark and light
// rows in turn, inside a scroll decorator when there are more than the list area shows. A search
// starts when the screen opens and on "Aktualisieren"; the rows are rebuilt from scratch whenever
// the found-session list changes, so a selection does not survive a new answer. "Verbinden" opens
// the connection screen for the selected row's address. While the list shows (no connection screen
// over it), it searches again every few seconds without emptying the list, so that a game whose seat
// came free reads as open again without "Aktualisieren".
class PAVRIN_API CServerListeMenue : public AHauptMenueScreens
{
public:
  explicit CServerListeMenue(const CViewRechteck & rechteck);
  ~CServerListeMenue() override;

  CTextFeld * getStatus() const { return mpStatus; }
  CKnopf * getKnopfVerbinden() const { return mpKnopfVerbinden; }
  CKnopf * getKnopfAktualisieren() const { return mpKnopfAktualisieren; }
  CRadioGruppe * getZeilenGruppe() const { return mpZeilenGruppe; }
  CTView * getListenAnsicht() const { return mpListenAnsicht; }
  const std::vector<CRadioSchalter *> & getZeilen() const { return mZeilen; }
  CIPVerbindungsScreen * getVerbindungsScreen() const { return mpVerbindungsScreen; }
  // The four column texts of a row: name, scenario, players, ping.
  std::vector<std::wstring> getSpaltenTexte(std::size_t zeile) const;
  // For tests: the tick handler as the start-screen controller calls it.
  void tick(std::uint32_t tickCount) { wennTickCountVeraendert(tickCount); }

  static constexpr std::uint32_t mcNachsuchPeriode = 3000; // ms between searches while the list shows

private:
  using TBehandlerBool = CEreignisBehandler1<CServerListeMenue, bool>;

  void wennHostListeHatSichGeandert(const CEnumHostListe & liste);
  void wennServerAusgewaehltWurde(bool) {}
  void wennKnopfVerbindenStarten(bool an);
  void wennKnopfAktualisieren(bool an);
  void wennTickCountVeraendert(std::uint32_t tickCount);
  void erstelleServerListe();
  void loescheServerListe();
  CKnopf * erstelleKnopf(const char * schluessel, std::unique_ptr<TBehandlerBool> & behandler,
                         void (CServerListeMenue::*methode)(bool), const char * beschriftung);

  CHintergrundGrafikDekorierer * mpHintergrund = nullptr; // child views
  IGrafikObjekt * mpHintergrundGrafik = nullptr;          // owned
  CHintergrundGrafikDekorierer * mpListenHintergrund = nullptr;
  IGrafikObjekt * mpListenHintergrundGrafik = nullptr;
  CTextFeld * mpUeberschrift = nullptr;
  CTextFeld * mpStatus = nullptr;
  std::unique_ptr<CEreignisBehandler1<CServerListeMenue, const CEnumHostListe &>> mpHostListenVerbindung;
  CRadioGruppe * mpZeilenGruppe = nullptr;
  CTView * mpListenAnsicht = nullptr; // the group, or the scroll decorator around it
  std::vector<CRadioSchalter *> mZeilen;
  std::vector<std::unique_ptr<TBehandlerBool>> mZeilenVerbindungen;
  std::vector<std::vector<CTextFeld *>> mSpalten; // children of the rows
  CKnopf * mpKnopfVerbinden = nullptr;
  std::unique_ptr<TBehandlerBool> mpVerbindenVerbindung;
  CKnopf * mpKnopfAktualisieren = nullptr;
  std::unique_ptr<TBehandlerBool> mpAktualisierenVerbindung;
  CIPVerbindungsScreen * mpVerbindungsScreen = nullptr; // a child view
  const CEnumHostListe * mpLetzteListe = nullptr;        // the network's
  std::unique_ptr<CEreignisBehandler1<CServerListeMenue, std::uint32_t>> mpTickVerbindung;
  bool mbTickGesehen = false;
  std::uint32_t mLetzteSuche = 0; // tick count of the last search, once a tick was seen
};

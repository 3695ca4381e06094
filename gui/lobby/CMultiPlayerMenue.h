#pragma once

#include "foundation/CEreignisBehandler1.h"
#include "gui/startscreens/AHauptMenueScreens.h"

#include <memory>

class CChatFenster;
class CMenueBefehlEreignisAusloesen;
class CRadioGruppe;
class CRadioSchalter;

// The start screen of network games: a radio group of sub-screens (player name, server list, IP
// address, create game) beside the one shown, and a back button to the main menu. The player-name
// button is built but stays hidden, so the name used is the saved one; an invisible placeholder
// switch is on while no sub-screen is chosen.
//
// The menu owns the one chat panel of the lobbies. It starts hidden; the lobbies inside the
// sub-screens show and hide it through the static switch, and every change of sub-screen hides it.
class PAVRIN_API CMultiPlayerMenue : public AHauptMenueScreens
{
public:
  explicit CMultiPlayerMenue(const CViewRechteck & rechteck);
  ~CMultiPlayerMenue() override;

  // Does nothing while no multiplayer menu exists.
  static void setSichbarkeitDesChatFensters(bool sichtbar);
  static CChatFenster * getChatFenster() { return mpChatFenster; }

  CRadioSchalter * getSchalterSpielerName() const { return mpSchalterSpielerName; }
  CRadioSchalter * getSchalterServerListe() const { return mpSchalterServerListe; }
  CRadioSchalter * getSchalterIPAdresse() const { return mpSchalterIPAdresse; }
  CRadioSchalter * getSchalterSpielErstellen() const { return mpSchalterSpielErstellen; }
  CRadioSchalter * getSchalterDummy() const { return mpSchalterDummy; }
  CRadioGruppe * getRadioGruppe() const { return mpRadioGruppe; }
  CMenueBefehlEreignisAusloesen * getKnopfZurueck() const { return mpKnopfZurueck; }
  AUnterMenue * getUnterMenue() const { return mpUnterMenue; }

private:
  using TBehandler = CEreignisBehandler1<CMultiPlayerMenue, bool>;

  void SpielerNameAnwaehlen(bool an);
  void ServerListeAnwaehlen(bool an);
  void IPAdresseAnwaehlen(bool an);
  void SpielErstellenAnwaehlen(bool an);
  void DummyAnwaehlen(bool) {}
  void waehleMenueAn(AUnterMenue * menue);
  CViewRechteck getWahlRechteck();

  CMenueBefehlEreignisAusloesen * mpKnopfZurueck = nullptr; // child views
  std::unique_ptr<TBehandler> mpBehandlerSpielerName;
  CRadioSchalter * mpSchalterSpielerName = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerServerListe;
  CRadioSchalter * mpSchalterServerListe = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerIPAdresse;
  CRadioSchalter * mpSchalterIPAdresse = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerSpielErstellen;
  CRadioSchalter * mpSchalterSpielErstellen = nullptr;
  std::unique_ptr<TBehandler> mpBehandlerDummy;
  CRadioSchalter * mpSchalterDummy = nullptr;
  CRadioGruppe * mpRadioGruppe = nullptr;
  AUnterMenue * mpUnterMenue = nullptr;

  static CChatFenster * mpChatFenster; // a child view of the live menu
};

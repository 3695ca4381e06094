#pragma once

#include "gui/startscreens/AUnterMenueWahlScreen.h"

class CChatFenster;
class CMenueBefehlEreignisAusloesen;
class CRadioSchalter;

// The start screen of network games: a radio group of sub-screens (player name, server list, IP
// address, create game) beside the one shown, and a back button to the main menu. The player-name
// button is built but stays hidden, so the name used is the saved one; an invisible placeholder
// switch is on while no sub-screen is chosen.
//
// The menu owns the one chat panel of the lobbies. It starts hidden; the lobbies inside the
// sub-screens show and hide it through the static switch, and every change of sub-screen hides it.
// A session that is still open when the menu goes is closed with it (see schliesseOffeneSitzung).
class PAVRIN_API CMultiPlayerMenue : public AUnterMenueWahlScreen
{
public:
  explicit CMultiPlayerMenue(const CViewRechteck & rechteck);
  ~CMultiPlayerMenue() override;

  // Does nothing while no multiplayer menu exists.
  static void setSichbarkeitDesChatFensters(bool sichtbar);
  // A lobby opens: the chat panel shows, without the lines of a lobby before. Does nothing while no
  // multiplayer menu exists.
  static void zeigeChatEinerNeuenLobby();
  static CChatFenster * getChatFenster() { return mpChatFenster; }

  CRadioSchalter * getSchalterSpielerName() const { return mpSchalterSpielerName; }
  CRadioSchalter * getSchalterServerListe() const { return mpSchalterServerListe; }
  CRadioSchalter * getSchalterIPAdresse() const { return mpSchalterIPAdresse; }
  CRadioSchalter * getSchalterSpielErstellen() const { return mpSchalterSpielErstellen; }
  CMenueBefehlEreignisAusloesen * getKnopfZurueck() const { return mpKnopfZurueck; }

private:
  // Every change of sub-screen hides the chat panel.
  void wennUnterMenueErsetzt() override;
  // Leaving the network menus by any way ends a game hosted or joined from them that has not
  // started: the host's guests are told and its port is free again, a guest's seat is given back.
  void schliesseOffeneSitzung();

  CMenueBefehlEreignisAusloesen * mpKnopfZurueck = nullptr; // child views
  CRadioSchalter * mpSchalterSpielerName = nullptr;
  CRadioSchalter * mpSchalterServerListe = nullptr;
  CRadioSchalter * mpSchalterIPAdresse = nullptr;
  CRadioSchalter * mpSchalterSpielErstellen = nullptr;

  static CChatFenster * mpChatFenster; // a child view of the live menu
};

/*
 * Builds the multiplayer menu with its sub-screens, back button and chat panel, and ends an open
 * session when the menu goes. The panel is reached through a static pointer that the constructor
 * sets and the destructor clears, so lobbies deep inside a sub-screen can use it without knowing
 * the menu. Teardown has a fixed order: sub-screen, chat panel, then session.
 */
#include "gui/lobby/CMultiPlayerMenue.h"

#include "foundation/CLog.h"
#include "foundation/CUText.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielerNameMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "network/CBefehlsVermittlerHost.h"
#include "network/CSLNetzwerk.h"
#include "network/CSimulationsBefehlSpielerVerlaesstSpiel.h"
#include "simulation/core/CSLSimulation.h"

#include <string>

// Null outside a menu's life; the static functions below test it before each use.
CChatFenster * CMultiPlayerMenue::mpChatFenster = nullptr;

CMultiPlayerMenue::CMultiPlayerMenue(const CViewRechteck & rechteck) : AUnterMenueWahlScreen(rechteck)
{
  const std::string ordner = "%Startmenue%MultiPlayer/";
  // Each row names the member that receives the switch and the function that creates its
  // sub-screen.
  erstelleWahlGruppe(ordner, {{&mpSchalterSpielerName, "HM_MultiPlayerKnopfSpielerName", "knopf_SpielerName",
                               mcTC_NichtBelegt, "SpielerName", "HM_MultiPlayerKnopfSpielerNameText",
                               &erzeuge<CSpielerNameMenue>},
                              {&mpSchalterServerListe, "HM_MultiPlayerKnopfServerListe", "knopf_ServerListe",
                               mcTC_NichtBelegt, "ServerListe", "HM_MultiPlayerKnopfServerListeText",
                               &erzeuge<CServerListeMenue>},
                              {&mpSchalterIPAdresse, "HM_MultiPlayerKnopfIPAdresse", "knopf_IPAdresse",
                               mcTC_NichtBelegt, "IPAdresse", "HM_MultiPlayerKnopfIPAdresseText",
                               &erzeuge<CIPAdresseMenue>},
                              {&mpSchalterSpielErstellen, "HM_MultiPlayerKnopfSpielErstellen", "knopf_SpielErstellen",
                               mcTC_NichtBelegt, "Spiel Erstellen", "HM_MultiPlayerKnopfSpielErstellenText",
                               &erzeuge<CSpielErstellenMenue>}});
  erstelleBefehlEreignisAusloesen(&mpKnopfZurueck, "HM_EinzelSpielerKnopfZurueck", mcTC_NichtBelegt,
                                  ordner + "knopf_Zurueck.png", ordner + "knopf_Zurueck_an.png", mEreignisMenueWechsel,
                                  "HM_MultiPlayerKnopfZurueck", CHauptMenueHinterGurndUndSteuerung::mcHauptMenue,
                                  CUText("Zurueck").getText(), "HM_EinzelSpielerKnopfZurueckText");
  setZurueckMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);

  auto * chat = new CChatFenster(platziere("HM_MultiPlayerChatFenster"));
  mpChatFenster = chat;
  fuegeZu(chat);
  // A lobby makes the panel visible through zeigeChatEinerNeuenLobby.
  chat->setSichtbar(false);
}

CMultiPlayerMenue::~CMultiPlayerMenue()
{
  // The sub-screen may hold a lobby that hides the panel as it goes: it goes first.
  entferneUnterMenue();
  // The static pointer is cleared before the view is removed, so a call arriving during the
  // removal finds no panel instead of a dying one.
  CChatFenster * chat = mpChatFenster;
  mpChatFenster = nullptr;
  if (chat != nullptr)
    entferne(chat);
  // Comes last, when a lobby in the sub-screen has already gone and no longer listens to the
  // session.
  schliesseOffeneSitzung();
}

void CMultiPlayerMenue::schliesseOffeneSitzung()
{
  // A started game has taken the session over; without a broker nothing is hosted or joined.
  if (CSLSimulation::istInitialisiert() || !CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    return;
  // The type of the installed broker tells the two roles apart: a host ends the session for
  // everybody, a guest only reports his own departure.
  if (dynamic_cast<CBefehlsVermittlerHost *>(&CSLNetzwerk::getBefehlsVermittlerNetzwerk()) != nullptr)
  {
    CLog::info("Netzwerk: Mehrspielermenue verlassen, das eroeffnete Spiel wird geschlossen");
    CSLNetzwerk::terminateSession();
  }
  else
  {
    CLog::info("Netzwerk: Mehrspielermenue verlassen, das Spiel des Hosts wird verlassen");
    // The command has to go out before the close below, which ends the connection it travels on.
    CSimulationsBefehlSpielerVerlaesstSpiel verlassen;
    verlassen.schickeAb();
  }
  CSLNetzwerk::close();
}

void CMultiPlayerMenue::setSichbarkeitDesChatFensters(bool sichtbar)
{
  if (mpChatFenster != nullptr)
    mpChatFenster->setSichtbar(sichtbar);
}

void CMultiPlayerMenue::zeigeChatEinerNeuenLobby()
{
  if (mpChatFenster == nullptr)
    return;
  // Emptied before it is shown, so the old lines do not appear.
  mpChatFenster->leere();
  mpChatFenster->setSichtbar(true);
}

void CMultiPlayerMenue::wennUnterMenueErsetzt() { setSichbarkeitDesChatFensters(false); }

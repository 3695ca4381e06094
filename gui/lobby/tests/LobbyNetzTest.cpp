#include "foundation/CHelfer.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/lobby/CMultiPlayerSzenarioAnzeiger.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/CSpielErstellenMenue.h"
#include "gui/lobby/CSpielJoinenAnzeiger.h"
#include "gui/lobby/tests/LobbyTestHilfen.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "gui/framework/views/CTextFeld.h"
#include "network/CDirectPlay.h"
#include "network/CPlayerInfo.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/CKapitel.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace
{
class LobbyNetzTest : public CLobbyLoopbackTestBasis
{
protected:
  static CDirectPlay & starteSitzung()
  {
    auto * sitzung = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
    sitzung->setConnectTimeout(static_cast<std::uint32_t>(frist(1000)));
    sitzung->setConnectRetries(2);
    CSLNetzwerk::starten(*sitzung);
    return *sitzung;
  }
  std::filesystem::path gastGesehen() const { return wurzel().pfad() / "gast_gesehen"; }
  CMultiPlayerMenue & oeffneMenue()
  {
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
    return dynamic_cast<CMultiPlayerMenue &>(*steuerung->getAktuellerScreen());
  }

  // This process, as "Karl", opens the server list, which searches for the host at that port.
  CServerListeMenue & sucheAlsKarl(std::uint16_t port)
  {
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Karl");
    directPlay8Einstellungen().suchPort = port;
    starteSitzung();
    CMultiPlayerMenue & menue = oeffneMenue();
    klicke(*steuerung, *menue.getSchalterServerListe());
    return dynamic_cast<CServerListeMenue &>(*menue.getUnterMenue());
  }

  // The hosting process: creates the game through the create-game menu, tells its port, waits for
  // the guest to join and to leave. Its exit code says what went wrong (0: nothing).
  int hoste(int schreibEnde)
  {
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Hanna");
    CDirectPlay & sitzung = starteSitzung();
    CMultiPlayerMenue & menue = oeffneMenue();
    klicke(*steuerung, *menue.getSchalterSpielErstellen());
    auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
    if (erstellen == nullptr || erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0) == nullptr)
      return KProzessEnde::mcHostOhneErstellenMenue;
    klicke(*steuerung, *erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0));
    auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger());
    if (lobby == nullptr || lobby->getStatus() != "Game created.")
      return KProzessEnde::mcHostOhneLobby;
    if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }))
      return KProzessEnde::mcHostNichtImNetz;
    const std::uint16_t port = sitzung.getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return KProzessEnde::mcHostPortNichtGemeldet;
    if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 1; }, 10000))
      return KProzessEnde::mcGaesteSitzenNicht;
    if (CNetzwerkSpieler::getNetzwerkSpielerListe().begin()->second->getNamen() != "Karl")
      return KProzessEnde::mcGastNameFalsch;
    // The guest leaves only once the host has seen him: on a busy machine his coming and going
    // could otherwise both fall between two looks of the host.
    std::ofstream(gastGesehen()) << 1;
    if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 0; }, 10000))
      return KProzessEnde::mcGastGehtNicht;
    // Back ends the session; another entry hosts a new one.
    klicke(*steuerung, *lobby->getKnopfZurueck());
    if (lobby->istSichtbar())
      return KProzessEnde::mcLobbyBleibtOffen;
    klicke(*steuerung, *erstellen->getKapitelAnzeiger()->getSzenarioKnopf(1));
    lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger());
    if (lobby == nullptr || lobby->getStatus() != "Game created.")
      return KProzessEnde::mcHostZweiteLobbyFehlt;
    steuerung.reset();
    CSLNetzwerk::beenden();
    return 0;
  }

  // Hosts a session with room for the host alone, tells its port and keeps it open until the guest
  // is done with it.
  int hosteVolles(int schreibEnde)
  {
    CDirectPlay & sitzung = starteSitzung();
    CPlayerInfo ich("Hanna");
    CSzenarioBeschreibung szenario;
    szenario.setMaximaleSpielerAnzahl(1);
    if (CSLNetzwerk::host(ich, szenario) < 0)
      return KProzessEnde::mcHostSitzungScheitert;
    const std::uint16_t port = sitzung.getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return KProzessEnde::mcHostPortNichtGemeldet;
    if (!warteAuf([this] { return std::filesystem::exists(gastGesehen()); }, 60000, 3))
      return KProzessEnde::mcMarkeFehlt;
    CSLNetzwerk::beenden();
    return 0;
  }
};
} // namespace

// Two processes on the loopback: one creates a game in the create-game menu; the other finds it in
// the server list, connects from there and sits in the client lobby until it leaves.
TEST_F(LobbyNetzTest, SpielErstellenFindenUndBeitreten)
{
  const SHostProzess prozess = starteHostProzess([this](int schreibEnde) { return hoste(schreibEnde); }, 15000);
  ASSERT_NE(prozess.port, 0) << "der Host meldet keinen Port, Code " << KProzessEnde::text(prozess.code);

  CServerListeMenue & liste = sucheAlsKarl(prozess.port);
  ASSERT_TRUE(warteAuf([&liste] { return liste.getZeilen().size() == 1; }));
  const std::vector<std::wstring> spalten = liste.getSpaltenTexte(0);
  ASSERT_EQ(spalten.size(), 4u);
  EXPECT_EQ(spalten[0], L"Hanna") << "the host's name";
  EXPECT_EQ(spalten[2].substr(0, 2), L"1(");

  klicke(*steuerung, *liste.getKnopfVerbinden());
  CIPVerbindungsScreen * screen = liste.getVerbindungsScreen();
  ASSERT_NE(screen, nullptr);
  screen->tick(1);
  screen->tick(1001);
  CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
  ASSERT_NE(lobby, nullptr) << "no connection to the host";
  EXPECT_TRUE(CMultiPlayerMenue::getChatFenster()->istSichtbar());
  EXPECT_TRUE(warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 2; }));
  EXPECT_EQ(screen->getSpielerInfo().getName(), "Karl");
  EXPECT_TRUE(warteAuf([this] { return std::filesystem::exists(gastGesehen()); }, 30000, 3)) << "der Host sah den Gast nicht";

  klicke(*steuerung, *lobby->getKnopfZurueck());
  screen->tick(1100);
  EXPECT_EQ(screen->getSpielJoinenAnzeiger(), nullptr);
  EXPECT_FALSE(screen->istSichtbar());

  const int code = warteAufProzessEnde(prozess.kind);
  EXPECT_EQ(code, 0) << "Abbruch des Hosts mit Code " << KProzessEnde::text(code);
}

// A game with no seat left is listed as full, and joining it says why it failed, in one sentence
// each, with single blanks between the words.
TEST_F(LobbyNetzTest, VollesSpielIstMarkiertUndNenntDenGrund)
{
  const SHostProzess prozess = starteHostProzess([this](int schreibEnde) { return hosteVolles(schreibEnde); }, 15000);
  ASSERT_NE(prozess.port, 0) << "der Host meldet keinen Port, Code " << KProzessEnde::text(prozess.code);

  CServerListeMenue & liste = sucheAlsKarl(prozess.port);
  EXPECT_TRUE(warteAuf([&liste] { return liste.getZeilen().size() == 1; }));
  if (liste.getZeilen().size() == 1)
  {
    EXPECT_EQ(liste.getSpaltenTexte(0)[2], L"1(1) " + CUText("Server voll").getText());
    if (!liste.getZeilen()[0]->getSchaltZustand())
      klicke(*steuerung, *liste.getZeilen()[0]);
    klicke(*steuerung, *liste.getKnopfVerbinden());
  }
  CIPVerbindungsScreen * screen = liste.getVerbindungsScreen();
  if (screen != nullptr)
  {
    screen->tick(1);
    screen->tick(1001);
    EXPECT_EQ(screen->getSpielJoinenAnzeiger(), nullptr);
    const std::wstring text = screen->getNachricht()->getText();
    const std::wstring voll = CIPVerbindungsScreen::getGrund(DPNERR_SESSIONFULL);
    EXPECT_FALSE(voll.empty());
    EXPECT_EQ(text.rfind(voll + L" ", 0), 0u) << CHelfer::wstring2string(text);
    EXPECT_EQ(text.find(L"  "), std::wstring::npos) << CHelfer::wstring2string(text);
    EXPECT_NE(screen->getKnopfErneutVersuchen(), nullptr);
  }
  else
    ADD_FAILURE() << "kein Verbindungsaufbau";
  std::ofstream(gastGesehen()) << 1;
  const int code = warteAufProzessEnde(prozess.kind);
  EXPECT_EQ(code, 0) << "Abbruch des Hosts mit Code " << KProzessEnde::text(code);
}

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
#include "network/CDirectPlay.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/core/CKapitel.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class LobbyNetzTest : public CLobbyLoopbackTestBasis
{
protected:
  static CDirectPlay & starteSitzung()
  {
    auto * sitzung = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
    sitzung->setConnectTimeout(1000);
    sitzung->setConnectRetries(2);
    CSLNetzwerk::starten(*sitzung);
    return *sitzung;
  }
  CMultiPlayerMenue & oeffneMenue()
  {
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
    return dynamic_cast<CMultiPlayerMenue &>(*steuerung->getAktuellerScreen());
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
      return 10;
    klicke(*steuerung, *erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0));
    auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger());
    if (lobby == nullptr || lobby->getStatus() != "Game created.")
      return 11;
    if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }))
      return 12;
    const std::uint16_t port = sitzung.getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return 13;
    if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 1; }, 10000))
      return 14;
    if (CNetzwerkSpieler::getNetzwerkSpielerListe().begin()->second->getNamen() != "Karl")
      return 15;
    if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 0; }, 10000))
      return 16;
    // Back ends the session; another entry hosts a new one.
    klicke(*steuerung, *lobby->getKnopfZurueck());
    if (lobby->istSichtbar())
      return 17;
    klicke(*steuerung, *erstellen->getKapitelAnzeiger()->getSzenarioKnopf(1));
    lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger());
    if (lobby == nullptr || lobby->getStatus() != "Game created.")
      return 18;
    steuerung.reset();
    CSLNetzwerk::beenden();
    return 0;
  }
};
} // namespace

// Two processes on the loopback: one creates a game in the create-game menu; the other finds it in
// the server list, connects from there and sits in the client lobby until it leaves.
TEST_F(LobbyNetzTest, SpielErstellenFindenUndBeitreten)
{
  int rohr[2];
  ASSERT_EQ(pipe(rohr), 0);
  const pid_t kind = fork();
  ASSERT_GE(kind, 0);
  if (kind == 0)
  {
    close(rohr[0]);
    const int ergebnis = hoste(rohr[1]);
    _exit(ergebnis);
  }
  close(rohr[1]);
  std::uint16_t port = 0;
  pollfd warten{rohr[0], POLLIN, 0};
  const bool gemeldet = poll(&warten, 1, 15000) > 0 && read(rohr[0], &port, sizeof(port)) == sizeof(port);
  close(rohr[0]);
  if (!gemeldet || port == 0)
  {
    int status = -1;
    waitpid(kind, &status, 0);
    FAIL() << "der Host meldet keinen Port, Code " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  }

  wurzel().schreibe("benutzer/config/SpielerName.Dat", "Karl");
  directPlay8Einstellungen().suchPort = port;
  starteSitzung();
  CMultiPlayerMenue & menue = oeffneMenue();
  klicke(*steuerung, *menue.getSchalterServerListe());
  auto & liste = dynamic_cast<CServerListeMenue &>(*menue.getUnterMenue());
  ASSERT_TRUE(warteAuf([&liste] { return liste.getZeilen().size() == 1; }));
  const std::vector<std::wstring> spalten = liste.getSpaltenTexte(0);
  ASSERT_EQ(spalten.size(), 4u);
  EXPECT_EQ(spalten[0], L"gameserver");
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

  klicke(*steuerung, *lobby->getKnopfZurueck());
  screen->tick(1100);
  EXPECT_EQ(screen->getSpielJoinenAnzeiger(), nullptr);
  EXPECT_FALSE(screen->istSichtbar());

  int status = -1;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "Abbruch des Hosts mit Code " << WEXITSTATUS(status);
}

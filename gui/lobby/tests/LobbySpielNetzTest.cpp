// Four processes on the loopback set up and start one network game through the lobby screens: the
// host creates the game in the create-game menu, three guests find it in the server list and join;
// they fill the seats, every participant chats, the guests report ready, the host starts, and every
// process reaches the same first cycles of the same game.

#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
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
#include "simulation/core/CSimulation.h"
#include "simulation/players/CNetzwerkSpieler.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

namespace
{
using TVierUhr = std::chrono::steady_clock;
constexpr int mcVierGaeste = 3;
// Two cycles of the lock-step.
constexpr std::uint32_t mcVierSchritte = 12;

// The game as text, each machine's own player written as the others write it.
std::string vierSpielText()
{
  std::ostringstream aus;
  aus.imbue(std::locale::classic());
  aus << CSLSimulation::getSimulationsObjekt();
  std::string text = aus.str();
  const std::string lokal = "\nLokalerSpieler (";
  const std::string netz = "\nNetzwerkSpieler (";
  for (std::size_t stelle = text.find(lokal); stelle != std::string::npos; stelle = text.find(lokal, stelle))
    text.replace(stelle, lokal.size(), netz);
  return text;
}

class CVierLobbyNetzTest : public CLobbyLoopbackTestBasis
{
protected:
  CMultiPlayerMenue & oeffneMenue(const std::string & name)
  {
    wurzel().schreibe("benutzer/config/SpielerName.Dat", name);
    auto * sitzung = new CDirectPlay(CSLNetzwerk::mSolvarienGUID, 0);
    sitzung->setConnectTimeout(2000);
    sitzung->setConnectRetries(3);
    CSLNetzwerk::starten(*sitzung);
    mpSitzung = sitzung;
    setzeZurueckZufallSimu(7);
    baueSteuerung();
    steuerung->aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue);
    return dynamic_cast<CMultiPlayerMenue &>(*steuerung->getAktuellerScreen());
  }

  // Runs the main loop's order (messages, then one step unless the lock-step holds the game) until
  // the game has run its steps; then writes the steps, the players and the game's hash.
  bool spieleUndSchreibe(const std::string & datei)
  {
    if (!warteAuf([] { return CSLSimulation::istInitialisiert(); }, 30000, 3))
      return false;
    const auto ende = TVierUhr::now() + std::chrono::seconds(60);
    while (CSLSimulation::istInitialisiert() && CSLSimulation::getSimulationsObjekt().getZeitInSchritten() < mcVierSchritte)
    {
      if (TVierUhr::now() > ende)
        return false;
      ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
      if (CSLSimulation::istPausiert())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      else
        CSLSimulation::getSimulation().schritt();
    }
    if (!CSLSimulation::istInitialisiert())
      return false;
    std::ofstream aus(datei);
    aus << CSLSimulation::getSimulationsObjekt().getZeitInSchritten() << '\n';
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      aus << spieler->getObjektID().getText() << ' ';
    aus << '\n' << std::hash<std::string>{}(vierSpielText()) << '\n';
    return static_cast<bool>(aus);
  }

  // Stays a little so that the others get through, then leaves.
  void gehe()
  {
    warteAuf([] { return false; }, 1500, 3);
    steuerung.reset();
    CSLNetzwerk::beenden();
    CSLSimulation::beenden();
  }

  static std::vector<std::wstring> erwarteteZeilen()
  {
    std::vector<std::wstring> zeilen{L"Hanna: Hallo"};
    for (int i = 1; i <= mcVierGaeste; ++i)
      zeilen.push_back(L"Gast" + std::to_wstring(i) + L": Hallo");
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
  }
  static bool chatVollstaendig()
  {
    std::vector<std::wstring> zeilen = CMultiPlayerMenue::getChatFenster()->getZeilen();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen == erwarteteZeilen();
  }
  // What the chat shows, into the log, when a participant gives up.
  static int gibAuf(int code)
  {
    for (const std::wstring & zeile : CMultiPlayerMenue::getChatFenster()->getZeilen())
      CLog::info("Chat: " + CHelfer::wstring2string(zeile));
    return code;
  }

  // The host; its exit code says what went wrong (0: nothing).
  int hoste(int schreibEnde, const std::string & datei)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Hanna");
    klicke(*steuerung, *menue.getSchalterSpielErstellen());
    auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
    if (erstellen == nullptr || erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0) == nullptr)
      return 10;
    klicke(*steuerung, *erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0));
    auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger());
    if (lobby == nullptr || lobby->getStatus() != "Game created.")
      return 11;
    if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return 12;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return 13;
    // The three guests fill seats 2 to 4.
    auto besetzt = [lobby] {
      for (int i = 1; i <= mcVierGaeste; ++i)
        if (lobby->getSpinSpieler(i) == nullptr || lobby->getSpinSpieler(i)->getAktuellenWert().getText() != "Netz")
          return false;
      return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == mcVierGaeste;
    };
    if (!warteAuf(besetzt, 30000, 3))
      return 14;
    if (!lobby->getKnopfStarten()->istAusgegraut())
      return 15;
    bestaetige(menue, *CMultiPlayerMenue::getChatFenster()->getEingabe(), L"Hallo");
    if (!warteAuf(chatVollstaendig, 30000, 3))
      return gibAuf(16);
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return 17;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig())
      return 18;
    if (ASpieler::getSpielerListe().size() != 1 + mcVierGaeste)
      return 19;
    if (!spieleUndSchreibe(datei))
      return 20;
    gehe();
    return 0;
  }

  // A guest; its exit code says what went wrong (0: nothing).
  int trittBei(int nummer, std::uint16_t port, int schreibEnde, const std::string & datei)
  {
    const std::string name = "Gast" + std::to_string(nummer);
    directPlay8Einstellungen().suchPort = port;
    CMultiPlayerMenue & menue = oeffneMenue(name);
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr || !warteAuf([liste] { return liste->getZeilen().size() == 1; }, 20000, 3))
      return 40;
    klicke(*steuerung, *liste->getKnopfVerbinden());
    CIPVerbindungsScreen * screen = liste->getVerbindungsScreen();
    if (screen == nullptr)
      return 41;
    screen->tick(1);
    screen->tick(1001);
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (lobby == nullptr)
      return 42;
    // The name file is shared by all processes: the next guest writes its own only now.
    const char fertig = 1;
    if (write(schreibEnde, &fertig, 1) != 1)
      return 49;
    close(schreibEnde);
    // The host's record shows this guest on a seat of its own.
    auto sitzt = [lobby, &name] {
      for (int i = 1; i <= mcVierGaeste; ++i)
        if (lobby->getSpinSpieler(i) != nullptr &&
            CHelfer::wstring2string(lobby->getSpinSpieler(i)->getBeschriftungsText()) == name &&
            lobby->getSpinSpieler(i)->getAktuellenWert().getText() == "Netz")
          return true;
      return false;
    };
    if (!warteAuf(sitzt, 30000, 3))
      return gibAuf(43);
    // Everybody is in once the host says hello.
    if (!warteAuf([] { return !CMultiPlayerMenue::getChatFenster()->getZeilen().empty(); }, 30000, 3))
      return gibAuf(44);
    bestaetige(menue, *CMultiPlayerMenue::getChatFenster()->getEingabe(), L"Hallo");
    if (!warteAuf(chatVollstaendig, 30000, 3))
      return gibAuf(45);
    klicke(*steuerung, *lobby->getBereitSchalter());
    if (!warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3))
      return 46;
    if (ASpieler::getSpielerListe().size() != 1 + mcVierGaeste)
      return 47;
    if (!spieleUndSchreibe(datei))
      return 48;
    gehe();
    return 0;
  }

  CDirectPlay * mpSitzung = nullptr; // the network's
};

std::string vierLies(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}
} // namespace

TEST_F(CVierLobbyNetzTest, HostUndDreiGaesteStartenEinSpiel)
{
  const std::filesystem::path ordner = wurzel().pfad() / "vier";
  std::filesystem::create_directories(ordner);
  auto datei = [&ordner](int nummer) { return (ordner / (std::to_string(nummer) + ".spiel")).string(); };
  const SHostProzess host = starteHostProzess(
    [this, &datei](int schreibEnde) {
      std::ofstream log(datei(0) + ".log");
      CLog::setEmpfaenger([&log](CLog::EStufe, const std::string & text) { log << text << std::endl; });
      return hoste(schreibEnde, datei(0));
    },
    20000);
  ASSERT_NE(host.port, 0) << "der Host meldet keinen Port, Code " << host.code;
  std::vector<pid_t> kinder{host.kind};
  for (int i = 1; i <= mcVierGaeste; ++i)
  {
    int beigetreten[2];
    ASSERT_EQ(pipe(beigetreten), 0);
    const pid_t gast = fork();
    ASSERT_GE(gast, 0);
    if (gast == 0)
    {
      close(beigetreten[0]);
      std::ofstream log(datei(i) + ".log");
      CLog::setEmpfaenger([&log](CLog::EStufe, const std::string & text) { log << text << std::endl; });
      _exit(trittBei(i, host.port, beigetreten[1], datei(i)));
    }
    kinder.push_back(gast);
    close(beigetreten[1]);
    char fertig = 0;
    pollfd gastWarten{beigetreten[0], POLLIN, 0};
    EXPECT_TRUE(poll(&gastWarten, 1, 30000) > 0 && read(beigetreten[0], &fertig, 1) == 1) << "Gast " << i << " tritt nicht bei";
    close(beigetreten[0]);
  }
  for (std::size_t i = 0; i < kinder.size(); ++i)
  {
    const int code = warteAufProzessEnde(kinder[i]);
    EXPECT_EQ(code, 0) << "Teilnehmer " << i << " brach mit Code " << code << " ab:\n"
                       << vierLies(datei(static_cast<int>(i)) + ".log");
  }
  const std::string hostSpiel = vierLies(datei(0));
  ASSERT_FALSE(hostSpiel.empty());
  std::istringstream zeilen(hostSpiel);
  std::string schritte;
  std::string spieler;
  std::getline(zeilen, schritte);
  std::getline(zeilen, spieler);
  EXPECT_EQ(schritte, std::to_string(mcVierSchritte));
  std::istringstream ids(spieler);
  EXPECT_EQ(std::distance(std::istream_iterator<std::string>(ids), std::istream_iterator<std::string>()), 1 + mcVierGaeste)
    << spieler;
  for (int i = 1; i <= mcVierGaeste; ++i)
    EXPECT_EQ(vierLies(datei(i)), hostSpiel) << "Gast " << i;
}

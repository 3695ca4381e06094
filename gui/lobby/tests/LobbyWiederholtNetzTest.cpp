// Three processes on the loopback meet in a lobby, lose it and meet again, as players do: the host
// creates a game, two guests join; the host presses the start key while his lobby is open (nothing
// happens), then closes the lobby with "Zurück": the guests are told and go back. The host creates
// the game again, the guests find it and join again, everybody chats by clicking the chat field and
// typing, the guests report ready and the host starts. Every machine then plays the same game with
// exactly the three players who joined the second lobby.

#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/ZufallSimu.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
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
constexpr int mcGaeste = 2;
struct SStartTaste : KTasten
{
  static constexpr int starten = mcTC_FreiesSpielScreen_Starten;
};
constexpr std::uint32_t mcSchritte = 12; // two cycles of the lock-step

std::string lies(const std::filesystem::path & pfad)
{
  std::ifstream ein(pfad);
  return std::string((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
}

// The game as text, each machine's own player written as the others write it.
std::string spielText()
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

class CWiederholtLobbyNetzTest : public CLobbyLoopbackTestBasis
{
protected:
  std::filesystem::path ordner() const { return wurzel().pfad() / "wiederholt"; }
  std::string datei(int nummer) const { return (ordner() / (std::to_string(nummer) + ".spiel")).string(); }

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

  // One frame of keyboard input as the main view hands it on: the field that claims the keyboard
  // first, everybody else only when nobody claims it.
  void bild(std::set<int> gerade, std::set<int> los)
  {
    tastatur.gerade = std::move(gerade);
    tastatur.losgelassen = std::move(los);
    steuerung->verteileExklusiveTastaturEingabe(&tastaturZustand);
    if (tastaturZustand.getExklusiverNutzer() == nullptr)
      steuerung->verteileTastaturEingabe(&tastaturZustand);
    tastatur.gerade.clear();
    tastatur.losgelassen.clear();
    tastatur.getippt.clear();
  }
  void druecke(int taste)
  {
    tastatur.gehalten = {taste};
    bild({taste}, {});
    tastatur.gehalten.clear();
    bild({}, {taste});
    bild({}, {});
  }

  // Clicks into the chat field, types the line in one frame as the keyboard's text and sends it
  // with Enter.
  void chatte(const std::wstring & text)
  {
    klicke(*steuerung, *CMultiPlayerMenue::getChatFenster()->getEingabe());
    tastatur.mitText = true;
    tastatur.getippt = text;
    bild({}, {});
    druecke(SLobbyTasten::enter);
  }

  static bool chatHat(const std::vector<std::wstring> & zeilen)
  {
    const std::vector<std::wstring> & da = CMultiPlayerMenue::getChatFenster()->getZeilen();
    for (const std::wstring & zeile : zeilen)
      if (std::find(da.begin(), da.end(), zeile) == da.end())
        return false;
    return true;
  }
  static std::vector<std::wstring> alleGruesse()
  {
    return {L"Hanna: abc", L"Gast1: abc", L"Gast2: abc"};
  }

  // Runs the main loop until the game has run its steps; writes the players and the game's hash.
  bool spieleUndSchreibe(const std::string & ziel)
  {
    if (!warteAuf([] { return CSLSimulation::istInitialisiert(); }, 30000, 3))
      return false;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (CSLSimulation::istInitialisiert() && CSLSimulation::getSimulationsObjekt().getZeitInSchritten() < mcSchritte)
    {
      if (std::chrono::steady_clock::now() > ende)
        return false;
      ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
      if (CSLSimulation::istPausiert())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      else
        CSLSimulation::getSimulation().schritt();
    }
    if (!CSLSimulation::istInitialisiert())
      return false;
    std::ofstream aus(ziel);
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      aus << spieler->getObjektID().getText() << '=' << spieler->getNamen() << ' ';
    aus << '\n' << std::hash<std::string>{}(spielText()) << '\n';
    return static_cast<bool>(aus);
  }

  void gehe()
  {
    warteAuf([] { return false; }, 1500, 3);
    steuerung.reset();
    CSLNetzwerk::beenden();
    CSLSimulation::beenden();
  }

  CMultiPlayerSzenarioAnzeiger * oeffneLobby(CSpielErstellenMenue & erstellen)
  {
    klicke(*steuerung, *erstellen.getKapitelAnzeiger()->getSzenarioKnopf(0));
    auto * lobby = dynamic_cast<CMultiPlayerSzenarioAnzeiger *>(erstellen.getKapitelAnzeiger()->getSzenarioAnzeiger());
    return lobby != nullptr && lobby->getStatus() == "Game created." ? lobby : nullptr;
  }
  static bool alleSitzen(CMultiPlayerSzenarioAnzeiger * lobby)
  {
    for (int i = 1; i <= mcGaeste; ++i)
      if (lobby->getSpinSpieler(i) == nullptr || lobby->getSpinSpieler(i)->getAktuellenWert().getText() != "Netz")
        return false;
    return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == mcGaeste;
  }

  // The host; its exit code says what went wrong (0: nothing).
  int hoste(int schreibEnde)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Hanna");
    klicke(*steuerung, *menue.getSchalterSpielErstellen());
    auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
    if (erstellen == nullptr || erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0) == nullptr)
      return 10;
    CMultiPlayerSzenarioAnzeiger * lobby = oeffneLobby(*erstellen);
    if (lobby == nullptr || !warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return 11;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return 12;
    if (!warteAuf([lobby] { return alleSitzen(lobby); }, 30000, 3))
      return 13;
    // The start key of the film strip behind the lobby must not choose the entry again.
    const int gemacht = erstellen->getKapitelAnzeiger()->getAnzahlErstellterAnzeiger();
    druecke(SStartTaste::starten);
    if (erstellen->getKapitelAnzeiger()->getAnzahlErstellterAnzeiger() != gemacht ||
        erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger() != lobby || !lobby->istSichtbar())
      return 14;
    // Nor may it have cost the guests their seats.
    warteAuf([] { return false; }, 500, 3);
    if (!alleSitzen(lobby))
      return 15;
    // Closing the lobby ends the session for the guests.
    klicke(*steuerung, *lobby->getKnopfZurueck());
    if (lobby->istSichtbar())
      return 16;
    warteAuf([] { return false; }, 1000, 3);
    // The name file is shared with the guests, who write theirs only once the new lobby is open.
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Hanna");
    lobby = oeffneLobby(*erstellen);
    if (lobby == nullptr || !warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return 17;
    // One player, the host, and nobody of the first lobby.
    if (ASpieler::getSpielerListe().size() != 1)
      return 18;
    {
      std::ofstream aus(ordner() / "port2");
      aus << mpSitzung->getLokalerPort() << '\n';
    }
    if (!warteAuf([lobby] { return alleSitzen(lobby); }, 40000, 3))
      return 19;
    // Three players on four seats: the last one is closed.
    if (TSpinButton<CText> * letzter = lobby->getSpinSpieler(mcGaeste + 1))
    {
      letzter->setWert(2);
      letzter->getEreignisAenderungWert().feuern(2);
    }
    chatte(L"abc");
    if (!warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3))
      return 20;
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return 21;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig())
      return 22;
    if (!spieleUndSchreibe(datei(0)))
      return 23;
    gehe();
    return 0;
  }

  // Searches the server list for the host at that port and connects; null when that fails.
  CIPVerbindungsScreen * verbinde(CServerListeMenue & liste, std::uint16_t port)
  {
    directPlay8Einstellungen().suchPort = port;
    klicke(*steuerung, *liste.getKnopfAktualisieren());
    if (!warteAuf([&liste] { return liste.getZeilen().size() == 1; }, 20000, 3))
      return nullptr;
    if (!liste.getZeilen()[0]->getSchaltZustand())
      klicke(*steuerung, *liste.getZeilen()[0]);
    klicke(*steuerung, *liste.getKnopfVerbinden());
    CIPVerbindungsScreen * screen = liste.getVerbindungsScreen();
    if (screen == nullptr)
      return nullptr;
    screen->tick(1);
    screen->tick(1001);
    return screen->getSpielJoinenAnzeiger() != nullptr ? screen : nullptr;
  }
  static bool sitzt(CSpielJoinenAnzeiger * lobby, const std::string & name)
  {
    for (int i = 1; i <= mcGaeste; ++i)
      if (lobby->getSpinSpieler(i) != nullptr &&
          CHelfer::wstring2string(lobby->getSpinSpieler(i)->getBeschriftungsText()) == name &&
          lobby->getSpinSpieler(i)->getAktuellenWert().getText() == "Netz")
        return true;
    return false;
  }

  // A guest; its exit code says what went wrong (0: nothing).
  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    const std::string name = "Gast" + std::to_string(nummer);
    CMultiPlayerMenue & menue = oeffneMenue(name);
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr)
      return 40;
    CIPVerbindungsScreen * screen = verbinde(*liste, port);
    if (screen == nullptr)
      return 41;
    // The name file is shared by all processes: the next guest writes its own only now.
    const char fertig = 1;
    if (write(schreibEnde, &fertig, 1) != 1)
      return 42;
    close(schreibEnde);
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name); }, 30000, 3))
      return 43;
    // The host closes the lobby: the screen says so, and its button leads back to the list.
    std::uint32_t takt = 2000;
    const std::wstring geschlossen = L"Der Host hat das Spiel geschlossen.";
    auto gesagt = [screen, &takt, &geschlossen] {
      screen->tick(takt += 10);
      return screen->getSpielJoinenAnzeiger() == nullptr && screen->getNachricht()->getText() == geschlossen;
    };
    if (!warteAuf(gesagt, 30000, 3) || screen->getKnopfAbbrechen() == nullptr || !screen->istSichtbar())
      return 44;
    if (CMultiPlayerMenue::getChatFenster()->istSichtbar())
      return 45;
    klicke(*steuerung, *screen->getKnopfAbbrechen());
    if (screen->istSichtbar())
      return 46;
    // The host's new lobby.
    std::uint16_t port2 = 0;
    auto portDa = [this, &port2] {
      std::istringstream ein(lies(ordner() / "port2"));
      return static_cast<bool>(ein >> port2) && port2 != 0;
    };
    if (!warteAuf(portDa, 30000, 3))
      return 47;
    // The name file is shared: the guests join again one after the other, each under its own name.
    const std::filesystem::path vorgaenger = ordner() / ("drin" + std::to_string(nummer - 1));
    if (nummer > 1 && !warteAuf([&vorgaenger] { return std::filesystem::exists(vorgaenger); }, 30000, 3))
      return 53;
    wurzel().schreibe("benutzer/config/SpielerName.Dat", name);
    screen = verbinde(*liste, port2);
    if (screen == nullptr)
      return 48;
    std::ofstream(ordner() / ("drin" + std::to_string(nummer))) << name;
    lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name); }, 30000, 3))
      return 49;
    // Everybody is in once the host says hello: a line sent earlier would miss a later guest.
    if (!warteAuf([] { return chatHat({L"Hanna: abc"}); }, 30000, 3))
      return 54;
    chatte(L"abc");
    if (!warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3))
      return 50;
    klicke(*steuerung, *lobby->getBereitSchalter());
    if (!warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3))
      return 51;
    if (!spieleUndSchreibe(datei(nummer)))
      return 52;
    gehe();
    return 0;
  }

  CDirectPlay * mpSitzung = nullptr; // the network's
};
} // namespace

TEST_F(CWiederholtLobbyNetzTest, GeschlosseneLobbyWirdGemeldetUndDieNaechsteBeginntSauber)
{
  std::filesystem::create_directories(ordner());
  auto protokolliere = [this](int nummer) {
    auto * log = new std::ofstream(datei(nummer) + ".log");
    CLog::setEmpfaenger([log](CLog::EStufe, const std::string & text) { *log << text << std::endl; });
  };
  const SHostProzess host = starteHostProzess(
    [this, &protokolliere](int schreibEnde) {
      protokolliere(0);
      return hoste(schreibEnde);
    },
    20000);
  ASSERT_NE(host.port, 0) << "der Host meldet keinen Port, Code " << host.code;
  std::vector<pid_t> kinder{host.kind};
  for (int i = 1; i <= mcGaeste; ++i)
  {
    int beigetreten[2];
    ASSERT_EQ(pipe(beigetreten), 0);
    const pid_t gast = fork();
    ASSERT_GE(gast, 0);
    if (gast == 0)
    {
      close(beigetreten[0]);
      protokolliere(i);
      _exit(trittBei(i, host.port, beigetreten[1]));
    }
    kinder.push_back(gast);
    close(beigetreten[1]);
    char fertig = 0;
    pollfd warten{beigetreten[0], POLLIN, 0};
    EXPECT_TRUE(poll(&warten, 1, 30000) > 0 && read(beigetreten[0], &fertig, 1) == 1) << "Gast " << i << " tritt nicht bei";
    close(beigetreten[0]);
  }
  for (std::size_t i = 0; i < kinder.size(); ++i)
  {
    const int code = warteAufProzessEnde(kinder[i]);
    EXPECT_EQ(code, 0) << "Teilnehmer " << i << " brach mit Code " << code << " ab:\n"
                       << lies(datei(static_cast<int>(i)) + ".log");
  }
  const std::string hostSpiel = lies(datei(0));
  ASSERT_FALSE(hostSpiel.empty());
  // Exactly the three who joined the second lobby, each once, under their own names.
  const std::string spieler = hostSpiel.substr(0, hostSpiel.find('\n'));
  std::istringstream eintraege(spieler);
  std::vector<std::string> namen;
  for (std::string eintrag; eintraege >> eintrag;)
    if (const std::string name = eintrag.substr(eintrag.find('=') + 1); name != "Geschlossen")
      namen.push_back(name);
  std::sort(namen.begin(), namen.end());
  EXPECT_EQ(namen, (std::vector<std::string>{"Gast1", "Gast2", "Hanna"})) << spieler;
  for (int i = 1; i <= mcGaeste; ++i)
    EXPECT_EQ(lies(datei(i)), hostSpiel) << "Gast " << i;
}

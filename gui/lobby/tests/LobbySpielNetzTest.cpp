// Four processes on the loopback set up and start one network game through the lobby screens: the
// host creates the game in the create-game menu, three guests find it in the server list and join;
// they fill the seats, every participant chats, the guests report ready, the host starts, and every
// process reaches the same first cycles of the same game. Two guests wish the same name and one the
// host's: the host gives each a name of his own, which every lobby, every chat and every game show.

#include "foundation/CLog.h"
#include "foundation/CWText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "platform/dplay/IDirectPlay8Peer.h"

#include <array>
#include <iterator>
#include <sstream>

namespace
{
constexpr int mcVierGaeste = 3;
// Two cycles of the lock-step.
constexpr std::uint32_t mcVierSchritte = 12;
// What guest i wishes to be called, and what the host calls him.
const std::array<std::string, mcVierGaeste + 1> mcWunsch{"Hanna", "Otto", "Otto", "Hanna"};
const std::array<std::string, mcVierGaeste + 1> mcName{"Hanna", "Otto", "Otto (2)", "Hanna (2)"};

class CVierLobbyNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CVierLobbyNetzTest() : CLobbyProzesseTestBasis("vier") {}

  // Plays the game's first cycles; then writes the steps, the players and the game's hash.
  bool spieleUndSchreibe(const std::string & ziel)
  {
    if (!spieleSchritte(mcVierSchritte))
      return false;
    std::ofstream aus(ziel);
    aus << CSLSimulation::getSimulationsObjekt().getZeitInSchritten() << '\n';
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      aus << spieler->getObjektID().getText() << ' ';
    aus << '\n';
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      aus << spieler->getNamen() << ';';
    aus << '\n' << std::hash<std::string>{}(spielText()) << '\n';
    return static_cast<bool>(aus);
  }

  // Every greeting; the host's chat also names each guest who joined.
  static std::vector<std::wstring> erwarteteZeilen(bool host)
  {
    std::vector<std::wstring> zeilen{L"Hanna: Hallo"};
    for (int i = 1; i <= mcVierGaeste; ++i)
    {
      zeilen.push_back(CWText(mcName[i] + ": Hallo").getText());
      if (host)
        zeilen.push_back(CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler beigetreten", mcName[i]));
    }
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen;
  }
  static bool chatVollstaendig(bool host)
  {
    std::vector<std::wstring> zeilen = CMultiPlayerMenue::getChatFenster()->getZeilen();
    std::sort(zeilen.begin(), zeilen.end());
    return zeilen == erwarteteZeilen(host);
  }
  // What the chat shows, into the log, when a participant gives up.
  static int gibAuf(int code)
  {
    for (const std::wstring & zeile : CMultiPlayerMenue::getChatFenster()->getZeilen())
      CLog::info("Chat: " + CHelfer::wstring2string(zeile));
    return code;
  }

  // The host; its exit code says what went wrong (0: nothing).
  int hoste(int schreibEnde)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Hanna");
    klicke(*steuerung, *menue.getSchalterSpielErstellen());
    auto * erstellen = dynamic_cast<CSpielErstellenMenue *>(menue.getUnterMenue());
    if (erstellen == nullptr || erstellen->getKapitelAnzeiger()->getSzenarioKnopf(0) == nullptr)
      return KProzessEnde::mcHostOhneErstellenMenue;
    CMultiPlayerSzenarioAnzeiger * lobby = oeffneLobby(*erstellen);
    if (lobby == nullptr)
      return KProzessEnde::mcHostOhneLobby;
    if (!warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return KProzessEnde::mcHostNichtImNetz;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return KProzessEnde::mcHostPortNichtGemeldet;
    // The three guests fill seats 2 to 4.
    if (!warteAuf([lobby] { return alleSitzen(lobby, mcVierGaeste); }, 30000, 3))
      return KProzessEnde::mcGaesteSitzenNicht;
    if (!lobby->getKnopfStarten()->istAusgegraut())
      return KProzessEnde::mcStartNichtGesperrt;
    bestaetige(menue, *CMultiPlayerMenue::getChatFenster()->getEingabe(), L"Hallo");
    if (!warteAuf([] { return chatVollstaendig(true); }, 30000, 3))
      return gibAuf(KProzessEnde::mcChatUnvollstaendig);
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return KProzessEnde::mcNichtAlleBereit;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig())
      return KProzessEnde::mcSpielStartetNicht;
    if (ASpieler::getSpielerListe().size() != 1 + mcVierGaeste)
      return KProzessEnde::mcSpielerZahlFalsch;
    if (!spieleUndSchreibe(datei(0)))
      return KProzessEnde::mcSpielNichtGeschrieben;
    gehe(alleGeschrieben(1 + mcVierGaeste));
    return 0;
  }

  // A guest; its exit code says what went wrong (0: nothing).
  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    const std::string name = mcName[static_cast<std::size_t>(nummer)];
    directPlay8Einstellungen().suchPort = port;
    CMultiPlayerMenue & menue = oeffneMenue(mcWunsch[static_cast<std::size_t>(nummer)]);
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr || !warteAuf([liste] { return liste->getZeilen().size() == 1; }, 20000, 3))
      return KProzessEnde::mcGastOhneServerliste;
    klicke(*steuerung, *liste->getKnopfVerbinden());
    CIPVerbindungsScreen * screen = liste->getVerbindungsScreen();
    if (screen == nullptr)
      return KProzessEnde::mcGastOhneVerbindungsScreen;
    screen->tick(1);
    screen->tick(1001);
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (lobby == nullptr)
      return KProzessEnde::mcGastNichtVerbunden;
    // The name file is shared by all processes: the next guest writes its own only now.
    const char fertig = 1;
    if (write(schreibEnde, &fertig, 1) != 1)
      return KProzessEnde::mcGastBeitrittNichtGemeldet;
    close(schreibEnde);
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name, mcVierGaeste); }, 30000, 3))
      return gibAuf(KProzessEnde::mcGastSitztNicht);
    // Every guest's lobby shows every guest under the name the host gave him, once all sit.
    if (!warteAuf([lobby] { return sitzt(lobby, mcName[1], mcVierGaeste) && sitzt(lobby, mcName[2], mcVierGaeste) &&
                                     sitzt(lobby, mcName[3], mcVierGaeste); }, 30000, 3))
      return gibAuf(KProzessEnde::mcGastSitztNicht);
    // Everybody is in once the host says hello.
    if (!warteAuf([] { return !CMultiPlayerMenue::getChatFenster()->getZeilen().empty(); }, 30000, 3))
      return gibAuf(KProzessEnde::mcHostGruesstNicht);
    bestaetige(menue, *CMultiPlayerMenue::getChatFenster()->getEingabe(), L"Hallo");
    if (!warteAuf([] { return chatVollstaendig(false); }, 30000, 3))
      return gibAuf(KProzessEnde::mcChatUnvollstaendig);
    klicke(*steuerung, *lobby->getBereitSchalter());
    if (!warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3))
      return KProzessEnde::mcSpielStartetNicht;
    if (ASpieler::getSpielerListe().size() != 1 + mcVierGaeste)
      return KProzessEnde::mcSpielerZahlFalsch;
    if (!spieleUndSchreibe(datei(nummer)))
      return KProzessEnde::mcSpielNichtGeschrieben;
    gehe(alleGeschrieben(1 + mcVierGaeste));
    return 0;
  }

};
} // namespace

TEST_F(CVierLobbyNetzTest, HostUndDreiGaesteStartenEinSpiel)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    mcVierGaeste, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); }));
  const std::string hostSpiel = lies(datei(0));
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
  std::string namen;
  std::getline(zeilen, namen);
  std::vector<std::string> gespielt;
  std::istringstream namenText(namen);
  for (std::string name; std::getline(namenText, name, ';');)
    gespielt.push_back(name);
  std::sort(gespielt.begin(), gespielt.end());
  EXPECT_EQ(gespielt, (std::vector<std::string>{"Hanna", "Hanna (2)", "Otto", "Otto (2)"})) << namen;
  for (int i = 1; i <= mcVierGaeste; ++i)
    EXPECT_EQ(lies(datei(i)), hostSpiel) << "Gast " << i;
}

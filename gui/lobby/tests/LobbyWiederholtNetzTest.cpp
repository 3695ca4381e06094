// Three processes on the loopback meet in a lobby, lose it and meet again, as players do: the host
// creates a game, two guests join; the host presses the start key while his lobby is open (nothing
// happens), then closes the lobby with "Zurück": the guests are told and go back. The host creates
// the game again, the guests find it and join again, everybody chats by clicking the chat field and
// typing, the guests report ready and the host starts. Every machine then plays the same game with
// exactly the three players who joined the second lobby.

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/lobby/CChatFenster.h"
#include "gui/lobby/CIPVerbindungsScreen.h"
#include "gui/lobby/CServerListeMenue.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"

#include <sstream>

namespace
{
constexpr int mcGaeste = 2;
struct SStartTaste : KTasten
{
  static constexpr int starten = mcTC_FreiesSpielScreen_Starten;
};
constexpr std::uint32_t mcSchritte = 12; // two cycles of the lock-step

class CWiederholtLobbyNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CWiederholtLobbyNetzTest() : CLobbyProzesseTestBasis("wiederholt") {}

  static std::vector<std::wstring> alleGruesse()
  {
    return {L"Hanna: abc", L"Gast1: abc", L"Gast2: abc"};
  }

  // Plays the game's first cycles; then writes the players and the game's hash.
  bool spieleUndSchreibe(const std::string & ziel)
  {
    if (!spieleSchritte(mcSchritte))
      return false;
    std::ofstream aus(ziel);
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      aus << spieler->getObjektID().getText() << '=' << spieler->getNamen() << ' ';
    aus << '\n' << std::hash<std::string>{}(spielText()) << '\n';
    return static_cast<bool>(aus);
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
    if (lobby == nullptr || !warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return KProzessEnde::mcHostOhneLobby;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    if (write(schreibEnde, &port, sizeof(port)) != sizeof(port))
      return KProzessEnde::mcHostPortNichtGemeldet;
    if (!warteAuf([lobby] { return alleSitzen(lobby, mcGaeste); }, 30000, 3))
      return KProzessEnde::mcGaesteSitzenNicht;
    // The start key of the film strip behind the lobby must not choose the entry again.
    const int gemacht = erstellen->getKapitelAnzeiger()->getAnzahlErstellterAnzeiger();
    druecke(SStartTaste::starten);
    if (erstellen->getKapitelAnzeiger()->getAnzahlErstellterAnzeiger() != gemacht ||
        erstellen->getKapitelAnzeiger()->getSzenarioAnzeiger() != lobby || !lobby->istSichtbar())
      return KProzessEnde::mcStarttasteWaehltNeu;
    // Nor may it have cost the guests their seats. A window of time, watched with the messages
    // served: a slow machine can only shorten what it sees, never fail a sound game.
    warteAuf([] { return false; }, 500, 3);
    if (!alleSitzen(lobby, mcGaeste))
      return KProzessEnde::mcGaesteVerlierenSitze;
    // Closing the lobby ends the session for the guests.
    klicke(*steuerung, *lobby->getKnopfZurueck());
    if (lobby->istSichtbar())
      return KProzessEnde::mcLobbyBleibtOffen;
    // Every guest has been told before the new lobby opens.
    auto alleErfahren = [this] {
      for (int i = 1; i <= mcGaeste; ++i)
        if (!std::filesystem::exists(ordner() / ("zu" + std::to_string(i))))
          return false;
      return true;
    };
    if (!warteAuf(alleErfahren, 30000, 3))
      return KProzessEnde::mcGaesteNichtInformiert;
    // The name file is shared with the guests, who write theirs only once the new lobby is open.
    wurzel().schreibe("benutzer/config/SpielerName.Dat", "Hanna");
    lobby = oeffneLobby(*erstellen);
    if (lobby == nullptr || !warteAuf([] { return CSLNetzwerk::getAnzahlNetzwerkSpieler() == 1; }, 20000, 3))
      return KProzessEnde::mcHostZweiteLobbyFehlt;
    // One player, the host, and nobody of the first lobby.
    if (ASpieler::getSpielerListe().size() != 1)
      return KProzessEnde::mcAlteSpielerBleiben;
    {
      std::ofstream aus(ordner() / "port2");
      aus << mpSitzung->getLokalerPort() << '\n';
    }
    if (!warteAuf([lobby] { return alleSitzen(lobby, mcGaeste); }, 40000, 3))
      return KProzessEnde::mcGaesteSitzenNichtWieder;
    // Three players on four seats: the last one is closed.
    if (TSpinButton<CText> * letzter = lobby->getSpinSpieler(mcGaeste + 1))
    {
      letzter->setWert(2);
      letzter->getEreignisAenderungWert().feuern(2);
    }
    chatte(L"abc");
    if (!warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3))
      return KProzessEnde::mcChatUnvollstaendig;
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return KProzessEnde::mcNichtAlleBereit;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig())
      return KProzessEnde::mcSpielStartetNicht;
    if (!spieleUndSchreibe(datei(0)))
      return KProzessEnde::mcSpielNichtGeschrieben;
    gehe(alleGeschrieben(1 + mcGaeste));
    return 0;
  }

  // A guest; its exit code says what went wrong (0: nothing).
  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    const std::string name = "Gast" + std::to_string(nummer);
    CMultiPlayerMenue & menue = oeffneMenue(name);
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr)
      return KProzessEnde::mcGastOhneServerliste;
    CIPVerbindungsScreen * screen = verbinde(*liste, port);
    if (screen == nullptr)
      return KProzessEnde::mcGastNichtVerbunden;
    // The name file is shared by all processes: the next guest writes its own only now.
    const char fertig = 1;
    if (write(schreibEnde, &fertig, 1) != 1)
      return KProzessEnde::mcGastBeitrittNichtGemeldet;
    close(schreibEnde);
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name, mcGaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    // The host closes the lobby: the screen says so, and its button leads back to the list.
    std::uint32_t takt = 2000;
    const std::wstring geschlossen = L"Der Host hat das Spiel geschlossen.";
    auto gesagt = [screen, &takt, &geschlossen] {
      screen->tick(takt += 10);
      return screen->getSpielJoinenAnzeiger() == nullptr && screen->getNachricht()->getText() == geschlossen;
    };
    if (!warteAuf(gesagt, 30000, 3) || screen->getKnopfAbbrechen() == nullptr || !screen->istSichtbar())
      return KProzessEnde::mcSchliessenNichtGemeldet;
    std::ofstream(ordner() / ("zu" + std::to_string(nummer))) << 1;
    if (CMultiPlayerMenue::getChatFenster()->istSichtbar())
      return KProzessEnde::mcChatBleibtSichtbar;
    klicke(*steuerung, *screen->getKnopfAbbrechen());
    if (screen->istSichtbar())
      return KProzessEnde::mcVerbindungsScreenBleibt;
    // The host's new lobby.
    std::uint16_t port2 = 0;
    auto portDa = [this, &port2] {
      std::istringstream ein(lies(ordner() / "port2"));
      return static_cast<bool>(ein >> port2) && port2 != 0;
    };
    if (!warteAuf(portDa, 30000, 3))
      return KProzessEnde::mcZweiterPortFehlt;
    // The name file is shared: the guests join again one after the other, each under its own name.
    const std::filesystem::path vorgaenger = ordner() / ("drin" + std::to_string(nummer - 1));
    if (nummer > 1 && !warteAuf([&vorgaenger] { return std::filesystem::exists(vorgaenger); }, 30000, 3))
      return KProzessEnde::mcMarkeFehlt;
    wurzel().schreibe("benutzer/config/SpielerName.Dat", name);
    screen = verbinde(*liste, port2);
    if (screen == nullptr)
      return KProzessEnde::mcGastNichtWiederVerbunden;
    std::ofstream(ordner() / ("drin" + std::to_string(nummer))) << name;
    lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name, mcGaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNichtWieder;
    // Everybody is in once the host says hello: a line sent earlier would miss a later guest.
    if (!warteAuf([] { return chatHat({L"Hanna: abc"}); }, 30000, 3))
      return KProzessEnde::mcHostGruesstNicht;
    chatte(L"abc");
    if (!warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3))
      return KProzessEnde::mcChatUnvollstaendig;
    klicke(*steuerung, *lobby->getBereitSchalter());
    if (!warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3))
      return KProzessEnde::mcSpielStartetNicht;
    if (!spieleUndSchreibe(datei(nummer)))
      return KProzessEnde::mcSpielNichtGeschrieben;
    gehe(alleGeschrieben(1 + mcGaeste));
    return 0;
  }

};
} // namespace

TEST_F(CWiederholtLobbyNetzTest, GeschlosseneLobbyWirdGemeldetUndDieNaechsteBeginntSauber)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    mcGaeste, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); }));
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

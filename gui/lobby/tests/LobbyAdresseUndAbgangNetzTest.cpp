// Three processes on the loopback meet in a lobby as players do: the host creates a game, the first
// guest types the host's address and clicks "Beitreten" (no Enter), the second finds the game in the
// server list. Everybody chats by clicking the chat field and typing. Then the second guest cancels:
// the first one sees the seat free again. The first guest's remembered addresses hold the address
// that worked and nothing typed afterwards.

#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"

namespace
{
constexpr int mcAdressGaeste = 2;

class CAdresseChatUndAbgangNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CAdresseChatUndAbgangNetzTest() : CLobbyProzesseTestBasis("adresseundabgang") {}

  std::filesystem::path marke(const std::string & name) const { return ordner() / name; }
  bool warteAufMarke(const std::string & name) const
  {
    const std::filesystem::path pfad = marke(name);
    return warteAuf([&pfad] { return std::filesystem::exists(pfad); }, 60000, 3);
  }
  // What a German player types: umlauts, "ß" and punctuation reach every lobby as typed.
  static constexpr const wchar_t * mcGruss = L"Gr\u00fc\u00dfe \u00e4\u00f6\u00fc, ja!";
  static std::vector<std::wstring> alleGruesse()
  {
    return {L"Hanna: " + std::wstring(mcGruss), L"Greta: " + std::wstring(mcGruss), L"Gast2: " + std::wstring(mcGruss)};
  }

  // Says hello once the host did (a line sent earlier would miss a later guest) and waits for all.
  bool gruesse()
  {
    if (!warteAuf([] { return chatHat({L"Hanna: " + std::wstring(mcGruss)}); }, 30000, 3))
      return false;
    chatte(mcGruss);
    return warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3);
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(mcAdressGaeste, schreibEnde, lobby))
      return fehler;
    chatte(mcGruss);
    if (!warteAuf([] { return chatHat(alleGruesse()); }, 30000, 3))
      return KProzessEnde::mcChatUnvollstaendig;
    // The host's chat names who joined.
    if (!chatHat({CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler beigetreten", "Greta"),
                  CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler beigetreten", "Gast2")}))
      return KProzessEnde::mcChatOhneBeitritt;
    // The second guest's seat is free again once he has gone.
    if (!warteAuf([lobby] { return lobby->getSpinSpieler(2)->getAktuellenWert().getText() == "Frei"; }, 30000, 3))
      return KProzessEnde::mcSitzNichtWiederFrei;
    if (!warteAufMarke("gesehen1"))
      return KProzessEnde::mcMarkeFehlt;
    if (!warteAuf([] { return chatHat({CMultiPlayerSzenarioAnzeiger::mitNamen("Lobby Spieler gegangen", "Gast2")}); },
                  30000, 3))
      return KProzessEnde::mcChatOhneAbgang;
    gehe();
    return 0;
  }

  // The first guest joins by the address he types.
  int trittUeberAdresseBei(std::uint16_t port, int schreibEnde)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Greta");
    klicke(*steuerung, *menue.getSchalterIPAdresse());
    auto * adressen = dynamic_cast<CIPAdresseMenue *>(menue.getUnterMenue());
    if (adressen == nullptr)
      return KProzessEnde::mcGastOhneAdressMenue;
    tippe(*adressen->getEingabeFeld(), L"127.0.0.1");
    directPlay8Einstellungen().suchPort = port;
    klicke(*steuerung, *adressen->getKnopfBeitreten());
    CIPVerbindungsScreen * screen = versuche(adressen->getVerbindungsScreen());
    if (screen == nullptr)
      return KProzessEnde::mcGastNichtVerbunden;
    if (!meldeBeigetreten(schreibEnde))
      return KProzessEnde::mcGastBeitrittNichtGemeldet;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby] { return sitzt(lobby, "Greta", mcAdressGaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    if (!gruesse())
      return KProzessEnde::mcChatUnvollstaendig;
    // The keys went to the chat, not to the address field behind the lobby.
    if (adressen->getEingabeFeld()->getEingabeText() != L"127.0.0.1" || adressen->getIPs() != std::list<std::string>{"127.0.0.1"})
      return KProzessEnde::mcTastenNichtImChat;
    std::ofstream(marke("gegruesst1")) << 1;
    // The second guest goes: his seat shows free and nameless here as on the host's screen.
    auto frei = [lobby] {
      TSpinButton<CText> * sitz = lobby->getSpinSpieler(2);
      return sitz != nullptr && sitz->getAktuellenWert().getText() == "Frei" &&
             CHelfer::wstring2string(sitz->getBeschriftungsText()) != "Gast2";
    };
    if (!warteAuf(frei, 30000, 3))
      return KProzessEnde::mcSitzNichtWiederFrei;
    std::ofstream(marke("gesehen1")) << 1;
    gehe();
    return 0;
  }

  // The second guest finds the game in the list, says hello and cancels.
  int trittUeberListeBeiUndGeht(std::uint16_t port, int schreibEnde)
  {
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz("Gast2", port, schreibEnde, screen))
      return fehler;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby] { return sitzt(lobby, "Gast2", mcAdressGaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    if (!gruesse())
      return KProzessEnde::mcChatUnvollstaendig;
    if (!warteAufMarke("gegruesst1"))
      return KProzessEnde::mcMarkeFehlt;
    klicke(*steuerung, *lobby->getKnopfZurueck());
    if (lobby->istSichtbar())
      return KProzessEnde::mcLobbyBleibtOffen;
    gehe();
    return 0;
  }
};
} // namespace

TEST_F(CAdresseChatUndAbgangNetzTest, ChatNachBeitrittUeberAdresseUndAbgangErreichenAlle)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    mcAdressGaeste, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) {
      return nummer == 1 ? trittUeberAdresseBei(port, schreibEnde) : trittUeberListeBeiUndGeht(port, schreibEnde);
    }));
  // What the next visit of the address screen offers.
  EXPECT_EQ(benutzerDatei("IPNummern.Dat"), "{ 127.0.0.1  }");
}

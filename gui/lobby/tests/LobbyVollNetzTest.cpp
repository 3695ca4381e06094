// Three processes on the loopback: the host "Hanna" seats the guest "Gast1", then gives the seats
// still free to the computer. The guest "Otto" who searches after that sees the game listed as full;
// connecting all the same, he is refused with the full game's reason and never sees a lobby; the host's lobby knows nothing of him, and the seated guest's
// game starts with the same players (the host, the guest and two computers) on both machines.

#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "platform/dplay/IDirectPlay8Peer.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"

namespace
{
class CVollLobbyNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CVollLobbyNetzTest() : CLobbyProzesseTestBasis("voll") {}

  static constexpr int mcWerteComputer = 1; // seat value of the lobby's list
  std::filesystem::path marke(const std::string & name) const { return ordner() / name; }

  // Plays the first cycles; then writes the players and the game's hash.
  int spieleUndSchreibe(int nummer)
  {
    if (!spieleSchritte(12))
      return KProzessEnde::mcSpieltNicht;
    int computer = 0;
    std::ofstream aus(datei(nummer));
    for (ISpieler * spieler : ASpieler::getSpielerListe())
    {
      computer += spieler->istComputerSpieler() ? 1 : 0;
      aus << spieler->getObjektID().getText() << ' ' << spieler->getNamen() << ';';
    }
    aus << '\n' << std::hash<std::string>{}(spielText()) << '\n';
    if (computer != 2)
      return KProzessEnde::mcComputerSpielerFehlt;
    return aus ? 0 : KProzessEnde::mcSpielNichtGeschrieben;
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(1, schreibEnde, lobby))
      return fehler;
    for (int sitz : {2, 3})
      if (TSpinButton<CText> * spin = lobby->getSpinSpieler(sitz))
      {
        spin->setWert(mcWerteComputer);
        spin->getEreignisAenderungWert().feuern(mcWerteComputer);
      }
    std::ofstream(marke("zu")) << 1;
    if (!warteAuf([this] { return std::filesystem::exists(marke("abgewiesen")); }, 60000, 3))
      return KProzessEnde::mcMarkeFehlt;
    if (CNetzwerkSpieler::getAnzahlNetzwerkSpieler() != 1)
      return KProzessEnde::mcGastNichtAbgewiesen;
    if (const int fehler = starteMitSitzen(lobby, {}))
      return fehler;
    const int code = spieleUndSchreibe(0);
    gehe(alleGeschrieben(2));
    return code;
  }

  // Connects once the host has no seat left; 0 when refused with the reason and left without a lobby.
  int kommtZuSpaet(std::uint16_t port, int schreibEnde)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Otto");
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr)
      return KProzessEnde::mcGastOhneServerliste;
    if (!warteAuf([this] { return std::filesystem::exists(marke("zu")); }, 60000, 3))
      return KProzessEnde::mcMarkeFehlt;
    // The attempt fails: the connection screen stays, without a lobby, and says why.
    if (verbinde(*liste, port) != nullptr)
      return KProzessEnde::mcGastNichtAbgewiesen;
    // The list said so before he tried: the seats given to the computer closed the game.
    const std::wstring spieler = liste->getSpaltenTexte(0).at(2);
    CLog::info("Test: Serverliste zeigt \"" + CHelfer::wstring2string(spieler) + "\"");
    if (spieler.find(CUText("Server voll").getText()) == std::wstring::npos)
      return KProzessEnde::mcGastNichtAbgewiesen;
    CIPVerbindungsScreen * screen = liste->getVerbindungsScreen();
    if (screen == nullptr)
      return KProzessEnde::mcGastOhneVerbindungsScreen;
    const std::wstring text = screen->getNachricht()->getText();
    CLog::info("Test: abgewiesen mit \"" + CHelfer::wstring2string(text) + "\"");
    if (text.rfind(CIPVerbindungsScreen::getGrund(DPNERR_SESSIONFULL) + L" ", 0) != 0)
      return KProzessEnde::mcGastNichtAbgewiesen;
    std::ofstream(marke("abgewiesen")) << 1;
    if (!meldeBeigetreten(schreibEnde))
      return KProzessEnde::mcGastBeitrittNichtGemeldet;
    gehe();
    return 0;
  }

  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    if (nummer == 2)
      return kommtZuSpaet(port, schreibEnde);
    if (const int fehler = spieltAlsGast("Gast1", port, schreibEnde))
      return fehler;
    const int code = spieleUndSchreibe(1);
    gehe(alleGeschrieben(2));
    return code;
  }
};
} // namespace

TEST_F(CVollLobbyNetzTest, OhneFreienSitzWirdAbgewiesenUndDasSpielBeginntOhneIhn)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    2, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); }));
  const std::string host = lies(datei(0));
  EXPECT_EQ(lies(datei(1)), host);
  EXPECT_NE(host.find("Hanna;"), std::string::npos) << host;
  EXPECT_NE(host.find("Gast1;"), std::string::npos) << host;
  EXPECT_EQ(host.find("Otto"), std::string::npos) << host;
  EXPECT_EQ(std::count(host.begin(), host.begin() + static_cast<std::ptrdiff_t>(host.find('\n')), ';'), 4) << host;
}

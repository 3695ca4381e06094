// Players leave the network menus while a lobby is open, by the menu's own way back to the main
// menu rather than the lobby's buttons: whoever stays sees them go, and the host's port is free.

#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace
{
class CVerlassenNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CVerlassenNetzTest() : CLobbyProzesseTestBasis("verlassen") {}

  // Whether another program could bind the loopback's UDP port now.
  static bool portFrei(std::uint16_t port)
  {
    const int sockel = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_port = htons(port);
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool frei = bind(sockel, reinterpret_cast<sockaddr *>(&adresse), sizeof(adresse)) == 0;
    close(sockel);
    return frei;
  }

  // The host lobby's seats that show a network player.
  static int netzSitze(CMultiPlayerSzenarioAnzeiger * lobby)
  {
    int anzahl = 0;
    for (int i = 1; i < 4; ++i)
      if (lobby->getSpinSpieler(i) != nullptr && lobby->getSpinSpieler(i)->getAktuellenWert().getText() == "Netz")
        ++anzahl;
    return anzahl;
  }

  // Leaves the multi-player menu by its back button, to the main menu.
  bool verlasseMenue()
  {
    auto * menue = dynamic_cast<CMultiPlayerMenue *>(steuerung->getAktuellerScreen());
    if (menue == nullptr)
      return false;
    klicke(*steuerung, *menue->getKnopfZurueck());
    return dynamic_cast<CMultiPlayerMenue *>(steuerung->getAktuellerScreen()) == nullptr;
  }

  std::filesystem::path marke(const std::string & name) const { return ordner() / name; }
  void setzeMarke(const std::string & name) const { std::ofstream(marke(name)) << 1; }
  bool warteAufMarke(const std::string & name) const
  {
    const std::filesystem::path pfad = marke(name);
    return warteAuf([&pfad] { return std::filesystem::exists(pfad); }, 30000, 3);
  }

  // The host: sees both guests sit, then the second go; then leaves the menu itself.
  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(2, schreibEnde, lobby))
      return fehler;
    const std::uint16_t port = mpSitzung->getLokalerPort();
    setzeMarke("beide");
    auto nurNochEiner = [lobby] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 1 && netzSitze(lobby) == 1; };
    if (!warteAuf(nurNochEiner, 30000, 3))
      return KProzessEnde::mcGastGehtNicht;
    if (portFrei(port))
      return KProzessEnde::mcPortSchonFrei;
    if (!verlasseMenue())
      return KProzessEnde::mcMenueNichtVerlassen;
    if (!portFrei(port) || CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
      return KProzessEnde::mcPortBleibtBelegt;
    gehe();
    return 0;
  }

  // Guest 1 stays in the lobby and is told that the host closed it; guest 2 leaves the menu.
  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz("Gast" + std::to_string(nummer), port, schreibEnde, screen))
      return fehler;
    if (!warteAufMarke("beide"))
      return KProzessEnde::mcMarkeFehlt;
    if (nummer == 2)
    {
      if (!verlasseMenue())
        return KProzessEnde::mcMenueNichtVerlassen;
      if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
        return KProzessEnde::mcNetzBleibt;
      gehe();
      return 0;
    }
    if (!liestAbschied(screen, L"Der Host hat das Spiel geschlossen."))
      return KProzessEnde::mcSchliessenNichtGemeldet;
    gehe();
    return 0;
  }
};
} // namespace

TEST_F(CVerlassenNetzTest, WerDieMehrspielerMenuesVerlaesstSchliesstSeineSitzung)
{
  spieleMitGaesten(
    2, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); });
}

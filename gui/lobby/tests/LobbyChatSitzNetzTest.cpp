// Three processes on the loopback chat in a lobby: the guests "Ott" and "Otto", one's name the
// beginning of the other's, and "Ott" begins his line with "Otto: ". Every line stands in the colour
// of its sender's seat on every machine, his own included, whatever its text begins with, and the
// sender's entry field is empty again once his line went out; Enter in an empty field sends nothing. The host's greeting, the first line
// a guest's chat holds, is drawn in the host's colour while it stands alone, before a second line
// gives the output a second colour.

#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "simulation/players/ASpieler.h"

namespace
{
constexpr int mcSitzGaeste = 2;

class CChatSitzNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CChatSitzNetzTest() : CLobbyProzesseTestBasis("chatsitz") {}

  // Each line as every chat shows it, with the seat it must stand in (guests sit in the order they
  // joined).
  static std::vector<std::pair<std::wstring, int>> alleZeilen()
  {
    return {{L"Hanna: Willkommen", 0}, {L"Ott: Otto: ich bin Otto", 1}, {L"Otto: und ich Ott", 2}};
  }
  static bool alleDa()
  {
    std::vector<std::wstring> zeilen;
    for (const auto & zeile : alleZeilen())
      zeilen.push_back(zeile.first);
    return chatHat(zeilen);
  }
  // 0 when every line stands in its seat's colour and no empty line came, else the exit code.
  static int farbenStimmen()
  {
    if (!warteAuf(alleDa, 30000, 3))
      return KProzessEnde::mcChatUnvollstaendig;
    const CChatFenster & chat = *CMultiPlayerMenue::getChatFenster();
    if (std::find(chat.getZeilen().begin(), chat.getZeilen().end(), L"Ott: ") != chat.getZeilen().end())
    {
      CLog::fehler("Test: eine leere Zeile wurde gesendet");
      return KProzessEnde::mcNachrichtFehlt;
    }
    for (const auto & [text, sitz] : alleZeilen())
    {
      const auto stelle = std::find(chat.getZeilen().begin(), chat.getZeilen().end(), text) - chat.getZeilen().begin();
      if (chat.getFarben()[static_cast<std::size_t>(stelle)] != ASpieler::getFarbeDerNummer(sitz))
      {
        CLog::fehler("Test: \"" + CHelfer::wstring2string(text) + "\" nicht in der Farbe von Sitz " + std::to_string(sitz));
        return KProzessEnde::mcChatFarbeFalsch;
      }
    }
    return 0;
  }
  std::filesystem::path marke(int nummer) const { return ordner() / ("fertig" + std::to_string(nummer)); }
  std::filesystem::path gruss(int nummer) const { return ordner() / ("gruss" + std::to_string(nummer)); }

  // 0 when the chat's output draws the greeting, its only line, in the colour of the host's seat.
  int ersteZeileGezeichnet()
  {
    const CChatFenster & chat = *CMultiPlayerMenue::getChatFenster();
    if (chat.getZeilen().size() != 1)
    {
      CLog::fehler("Test: der Gruss steht nicht allein im Chat");
      return KProzessEnde::mcChatUnvollstaendig;
    }
    if (gezeichneteFarben(*chat.getAusgabe(), alleZeilen()[0].first) == std::vector<std::uint32_t>{ASpieler::getFarbeDerNummer(0)})
      return 0;
    CLog::fehler("Test: die erste Zeile ist nicht in der Farbe ihres Sitzes gezeichnet");
    return KProzessEnde::mcChatFarbeFalsch;
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(mcSitzGaeste, schreibEnde, lobby))
      return fehler;
    if (!chatte(L"Willkommen"))
      return KProzessEnde::mcChatEingabeBleibt;
    if (const int fehler = farbenStimmen())
      return fehler;
    if (!warteAuf([this] { return std::filesystem::exists(marke(1)) && std::filesystem::exists(marke(2)); }, 60000, 3))
      return KProzessEnde::mcMarkeFehlt;
    gehe();
    return 0;
  }

  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    const std::string name = nummer == 1 ? "Ott" : "Otto";
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz(name, port, schreibEnde, screen))
      return fehler;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby, &name] { return sitzt(lobby, name, mcSitzGaeste); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    // The host greets once both sit.
    if (!warteAuf([] { return chatHat({alleZeilen()[0].first}); }, 30000, 3))
      return KProzessEnde::mcHostGruesstNicht;
    if (const int fehler = ersteZeileGezeichnet())
      return fehler;
    // Nobody writes before both guests have seen the greeting alone.
    std::ofstream(gruss(nummer)) << 1;
    if (!warteAuf([this] { return std::filesystem::exists(gruss(1)) && std::filesystem::exists(gruss(2)); }, 30000, 3))
      return KProzessEnde::mcMarkeFehlt;
    // Enter in the empty field first: nobody gets a line of his name alone.
    if (nummer == 1 && !chatte(L""))
      return KProzessEnde::mcChatEingabeBleibt;
    if (!chatte(nummer == 1 ? L"Otto: ich bin Otto" : L"und ich Ott"))
      return KProzessEnde::mcChatEingabeBleibt;
    if (const int fehler = farbenStimmen())
      return fehler;
    std::ofstream(marke(nummer)) << 1;
    gehe();
    return 0;
  }
};
} // namespace

TEST_F(CChatSitzNetzTest, ZeilenStehenInDerFarbeIhresSitzesBeiAllen)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    mcSitzGaeste, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); }));
}

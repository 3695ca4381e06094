// Two processes on the loopback start a network game through the lobby screens, the host with one
// seat given to the computer and one closed, and each opens the victory window as a player does: the
// comparison lists the players only, the computer among them under its own name and colour, and no
// row for the closed seat, on both machines alike.

#include "agents/buildings/tests/SiegFensterTestHilfen.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/ISpieler.h"

#include <memory>
#include <string>

namespace
{
class CSiegVergleichNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CSiegVergleichNetzTest() : CLobbyProzesseTestBasis("siegvergleich") {}

  static constexpr int mcWerteComputer = 1; // seat values of the lobby's list
  static constexpr int mcWerteGeschlossen = 2;

  // The comparison page's rows as the player reads them, one "name|colour" each, top to bottom;
  // empty when the window shows no comparison.
  static std::string zeilen()
  {
    CSpielZustand zustand;
    auto fenster = std::make_unique<CSiegMenue>();
    auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(3));
    if (seite == nullptr)
      return {};
    std::string text;
    for (int i = 0; i < 4; ++i)
      if (CTextFeld * name = CSiegFensterTestZugang::name(*seite, i))
        text += CHelfer::wstring2string(name->getText()) + "|" + std::to_string(name->getTextFarbe()) + " ";
      else if (CSiegFensterTestZugang::farbe(*seite, i) != nullptr)
        text += "(Farbe ohne Spieler) ";
    return text;
  }
  // The same rows as the game's players make them: every seat but a closed one.
  static std::string spielerZeilen()
  {
    std::string text;
    for (int nummer = 1; ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer); ++nummer)
      if (!spieler->istDummySpieler())
        text += spieler->getNamen() + "|" + std::to_string(spieler->getFarbe()) + " ";
    return text;
  }
  // Plays the first cycles, then checks the page and writes its rows down.
  int pruefeVergleich(int nummer)
  {
    if (!spieleSchritte(12))
      return KProzessEnde::mcSpieltNicht;
    int computer = 0;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      computer += spieler->istComputerSpieler() ? 1 : 0;
    if (computer != 1)
      return KProzessEnde::mcComputerSpielerFehlt;
    const std::string gezeigt = zeilen();
    CLog::info("Test: Vergleich " + gezeigt + "/ Spieler " + spielerZeilen());
    if (gezeigt != spielerZeilen() || gezeigt.find("Geschlossen") != std::string::npos || gezeigt.find("Frei") != std::string::npos)
      return KProzessEnde::mcSpielerFalsch;
    std::ofstream(datei(nummer)) << gezeigt;
    return 0;
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(1, schreibEnde, lobby))
      return fehler;
    if (const int fehler = starteMitSitzen(lobby, {{2, mcWerteComputer}, {3, mcWerteGeschlossen}}))
      return fehler;
    const int code = pruefeVergleich(0);
    gehe(alleGeschrieben(2));
    return code;
  }

  int trittBei(std::uint16_t port, int schreibEnde)
  {
    if (const int fehler = spieltAlsGast("Gast1", port, schreibEnde))
      return fehler;
    const int code = pruefeVergleich(1);
    gehe(alleGeschrieben(2));
    return code;
  }
};
} // namespace

TEST_F(CSiegVergleichNetzTest, VergleichZeigtNurSpielerAuchDenComputer)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int, std::uint16_t port, int schreibEnde) { return trittBei(port, schreibEnde); }));
  // Three rows on each machine, the same three: the host, the guest and the computer.
  const std::string host = lies(datei(0)), gast = lies(datei(1));
  EXPECT_EQ(host, gast);
  EXPECT_EQ(std::count(host.begin(), host.end(), '|'), 3) << host;
  EXPECT_EQ(host.rfind("Hanna|", 0), 0u) << host;
  EXPECT_NE(host.find(" Gast1|"), std::string::npos) << host;
}

// Two processes on the loopback: the host "Hanna" gives every seat to the computer, so the guest
// "Otto" is refused as to a full game. The host opens a seat again; the guest answers the question
// with "Ja", as a player clicks it, and is in the host's lobby a second later.

#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"

namespace
{
class CErneutVersuchenNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CErneutVersuchenNetzTest() : CLobbyProzesseTestBasis("erneut") {}

  static constexpr int mcWertFrei = 0; // seat values of the lobby's list
  static constexpr int mcWertComputer = 1;

  std::filesystem::path marke(const std::string & name) const { return ordner() / name; }
  bool warteAufMarke(const std::string & name) const
  {
    const std::filesystem::path pfad = marke(name);
    return warteAuf([&pfad] { return std::filesystem::exists(pfad); }, 30000, 3);
  }
  static void setzeSitz(CMultiPlayerSzenarioAnzeiger * lobby, int sitz, int wert)
  {
    TSpinButton<CText> * spin = lobby->getSpinSpieler(sitz);
    spin->setWert(wert);
    spin->getEreignisAenderungWert().feuern(wert);
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(0, schreibEnde, lobby))
      return fehler;
    for (int sitz : {1, 2, 3})
      setzeSitz(lobby, sitz, mcWertComputer);
    std::ofstream(marke("voll")) << 1;
    if (!warteAufMarke("abgewiesen"))
      return KProzessEnde::mcMarkeFehlt;
    setzeSitz(lobby, 1, mcWertFrei);
    std::ofstream(marke("offen")) << 1;
    if (!warteAuf([lobby] { return alleSitzen(lobby, 1); }, 30000, 3))
      return KProzessEnde::mcGaesteSitzenNicht;
    gehe();
    return 0;
  }

  int trittBei(int, std::uint16_t port, int schreibEnde)
  {
    CMultiPlayerMenue & menue = oeffneMenue("Otto");
    klicke(*steuerung, *menue.getSchalterServerListe());
    auto * liste = dynamic_cast<CServerListeMenue *>(menue.getUnterMenue());
    if (liste == nullptr)
      return KProzessEnde::mcGastOhneServerliste;
    if (!warteAufMarke("voll"))
      return KProzessEnde::mcMarkeFehlt;
    if (verbinde(*liste, port) != nullptr)
      return KProzessEnde::mcGastNichtAbgewiesen;
    CIPVerbindungsScreen * screen = liste->getVerbindungsScreen();
    if (screen == nullptr || screen->getKnopfErneutVersuchen() == nullptr)
      return KProzessEnde::mcGastOhneVerbindungsScreen;
    std::ofstream(marke("abgewiesen")) << 1;
    if (!warteAufMarke("offen"))
      return KProzessEnde::mcMarkeFehlt;
    // From here on the controller's own clock drives the screen, as in the game.
    steuerung->schritt();
    klicke(*steuerung, *screen->getKnopfErneutVersuchen());
    if (!warteAuf([this, screen] {
          steuerung->schritt();
          return screen->getSpielJoinenAnzeiger() != nullptr;
        }, 30000, 3))
      return KProzessEnde::mcGastNichtWiederVerbunden;
    if (!meldeBeigetreten(schreibEnde))
      return KProzessEnde::mcGastBeitrittNichtGemeldet;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby] { return sitzt(lobby, "Otto", 1); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    gehe();
    return 0;
  }
};
} // namespace

TEST_F(CErneutVersuchenNetzTest, JaNachVollemSpielTrittBeiSobaldEinSitzFreiIst)
{
  spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); });
}

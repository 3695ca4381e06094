// Two processes on the loopback: the host "Hanna" seats the guest "Gast1" and then gives his seat
// back to "Frei", confirming the question. The guest's lobby closes and his screen says why: he was
// thrown out, not that the host closed the game.

#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "gui/lobby/CSicherheitsAbfrageSpielerAusMPSchmeissen.h"

namespace
{
class CRauswurfNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CRauswurfNetzTest() : CLobbyProzesseTestBasis("rauswurf") {}

  static constexpr int mcWertFrei = 0; // seat value of the lobby's list

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(1, schreibEnde, lobby))
      return fehler;
    TSpinButton<CText> * spin = lobby->getSpinSpieler(1);
    spin->setWert(mcWertFrei);
    spin->getEreignisAenderungWert().feuern(mcWertFrei);
    if (lobby->getSicherheitsAbfrage() == nullptr)
      return KProzessEnde::mcGastSitztNicht;
    klicke(*steuerung, *lobby->getSicherheitsAbfrage()->getKnopfBestaetigen());
    if (!warteAuf([] { return CNetzwerkSpieler::getAnzahlNetzwerkSpieler() == 0; }, 30000, 3))
      return KProzessEnde::mcGastGehtNicht;
    gehe();
    return 0;
  }

  int trittBei(int, std::uint16_t port, int schreibEnde)
  {
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz("Gast1", port, schreibEnde, screen))
      return fehler;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby] { return sitzt(lobby, "Gast1", 1); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    if (!liestAbschied(screen, CUText("Lobby Sie wurden rausgeworfen").getText()))
      return KProzessEnde::mcAbschiedNichtGesehen;
    if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
      return KProzessEnde::mcNetzBleibtNachAbschied;
    gehe();
    return 0;
  }
};
} // namespace

TEST_F(CRauswurfNetzTest, DerRausgeworfeneGastLiestWarum)
{
  spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); });
}

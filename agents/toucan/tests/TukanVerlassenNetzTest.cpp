// Two processes on the loopback start a network game through the lobby screens and leave it through
// the toucan menu, as players do: the guest goes back to the main menu, the host ends the game.
// What the save page says and what leaving writes agree: a network game is not saved, by neither.

#include "agents/commands/CAgentenBefehlSpielBeenden.h"
#include "agents/commands/CAgentenBefehlZurueckZumMenue.h"
#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "agents/toucan/CTukanMenue.h"
#include "agents/toucan/CTukanMenueBeenden.h"
#include "agents/toucan/CTukanMenueSpeichern.h"
#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"

namespace
{
class CTukanVerlassenNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CTukanVerlassenNetzTest() : CLobbyProzesseTestBasis("tukanverlassen") {}

  std::filesystem::path spielstaende() const { return wurzel().pfad() / "benutzer" / "spielstaende"; }
  bool nichtsGespeichert() const
  {
    std::error_code fehler;
    return std::filesystem::is_empty(spielstaende(), fehler) || !std::filesystem::exists(spielstaende(), fehler);
  }

  // Plays the first cycles, opens the toucan menu over the game and reads its save page; then leaves
  // by the quit page's button. A code for what went wrong, 0 when leaving wrote nothing.
  int verlasseUeberTukan(bool beenden)
  {
    if (!spieleSchritte(12))
      return KProzessEnde::mcSpieltNicht;
    CSpielZustand zustand;
    CAgentenBefehlsFabrik fabrik;
    CTukanMenue menue;
    if (menue.getSeiteSpeichern()->getAutosaveText()->getText() !=
        CUText("Im Netzwerkspiel wird nicht gespeichert.").getText())
      return KProzessEnde::mcSpeicherSeiteFalsch;
    CTukanMenueBeenden & seite = *menue.getSeiteBeenden();
    CKnopf * knopf =
      beenden ? dynamic_cast<CAgentenBefehlSpielBeenden &>(*seite.getBefehlSpielBeenden()).getKnopf()
              : dynamic_cast<CAgentenBefehlZurueckZumMenue &>(*seite.getBefehlZurueckZumMenue()).getKnopf();
    klicke(seite, *knopf);
    if (beenden ? !CPavrinManager::getSpielZuende() : !CPavrinManager::getZurueckZumMenue())
      return KProzessEnde::mcVerlassenOhneWirkung;
    if (!nichtsGespeichert())
      return KProzessEnde::mcVerlassenSpeichert;
    return 0;
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(1, schreibEnde, lobby))
      return fehler;
    for (int sitz : {2, 3})
      if (TSpinButton<CText> * frei = lobby->getSpinSpieler(sitz))
      {
        frei->setWert(2);
        frei->getEreignisAenderungWert().feuern(2);
      }
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return KProzessEnde::mcNichtAlleBereit;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig())
      return KProzessEnde::mcSpielStartetNicht;
    const int code = verlasseUeberTukan(true);
    gehe();
    return code;
  }

  int trittBei(std::uint16_t port, int schreibEnde)
  {
    CIPVerbindungsScreen * screen = nullptr;
    if (const int fehler = gehtInsNetz("Gast1", port, schreibEnde, screen))
      return fehler;
    CSpielJoinenAnzeiger * lobby = screen->getSpielJoinenAnzeiger();
    if (!warteAuf([lobby] { return sitzt(lobby, "Gast1", 1); }, 30000, 3))
      return KProzessEnde::mcGastSitztNicht;
    klicke(*steuerung, *lobby->getBereitSchalter());
    if (!warteAuf([this] { return CSLSimulation::istInitialisiert() && steuerung->istFertig(); }, 30000, 3))
      return KProzessEnde::mcSpielStartetNicht;
    const int code = verlasseUeberTukan(false);
    gehe();
    return code;
  }
};
} // namespace

TEST_F(CTukanVerlassenNetzTest, WederSpeicherSeiteNochVerlassenSpeichern)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int, std::uint16_t port, int schreibEnde) { return trittBei(port, schreibEnde); }));
  EXPECT_TRUE(nichtsGespeichert());
}

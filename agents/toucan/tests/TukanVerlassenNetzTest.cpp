// Two processes on the loopback start a network game through the lobby screens and leave it through
// the toucan menu, as players do: the guest goes back to the main menu, the host ends the game.
// What the save page says and what leaving writes agree: a network game is not saved, by neither.
// Once the others have gone, the game played on alone is this machine's own: it saves, leaving
// keeps it, and loaded again it goes on as it stood.

#include "agents/buildings/tests/SiegFensterTestHilfen.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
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
#include "simulation/commands/CSimulationsBefehlSpielLaden.h"
#include "simulation/core/CNetzwerkSpielStand.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CDummySpieler.h"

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

  // Written by the guest once he has read his save page. The host ends the game for everybody, and
  // a guest slower than him would otherwise read it in a game he plays alone.
  std::filesystem::path seiteGelesen() const { return ordner() / "speicherseite_gelesen"; }

  // Plays the first cycles, opens the toucan menu over the game and reads its save page; then leaves
  // by the quit page's button, the host once the guest has read his (`gastLiest`). A code for what
  // went wrong, 0 when leaving wrote nothing.
  int verlasseUeberTukan(bool beenden, bool gastLiest = false)
  {
    if (!spieleSchritte(12))
      return KProzessEnde::mcSpieltNicht;
    CSpielZustand zustand;
    CAgentenBefehlsFabrik fabrik;
    CTukanMenue menue;
    if (menue.getSeiteSpeichern()->getSpeichernGrund()->getText() !=
        CUText("Im Netzwerkspiel wird nicht gespeichert.").getText())
      return KProzessEnde::mcSpeicherSeiteFalsch;
    if (!beenden)
      std::ofstream(seiteGelesen()) << "gelesen\n";
    else if (gastLiest && !warteAuf([this] { return std::filesystem::exists(seiteGelesen()); }, 60000, 3))
      return KProzessEnde::mcAndereNichtFertig;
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

  // Every seat in order: kind, name, money and whether the comparison page marks it as left, as the
  // game holds them.
  static std::string sitze()
  {
    std::ostringstream aus;
    for (int nummer = 1; ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer); ++nummer)
      aus << (spieler->istLokalerSpieler() ? "L" : spieler->istDummySpieler() ? "D" : "N") << ':' << spieler->getNamen()
          << ':' << spieler->getKonto().getSaldo() << (CDummySpieler::hatVerlassen(*spieler) ? ":verlassen" : "") << ' ';
    return aus.str();
  }
  static std::wstring vergleichsNamen()
  {
    CSpielZustand zustand;
    CSiegMenue fenster;
    return CSiegFensterTestZugang::vergleichsNamen(fenster);
  }
  static std::string szenarioTyp()
  {
    const CSzenarioBeschreibung * szenario = ASimulationsParameterKlient::getSimulationsParameter().getSzenarioBeschreibung();
    return szenario != nullptr ? szenario->getSzenarioTyp() : std::string();
  }

  // The host has gone and this machine plays on alone: the toucan saves, leaving writes "Last.sav",
  // and loading that goes on from where it stood, the scenario and the seats as they were.
  int spieleAllein()
  {
    const std::uint32_t start = CSLSimulation::getSimulationsObjekt().getZeitInSchritten();
    if (!spieleSchritte(start + 24))
      return KProzessEnde::mcSpieltNicht;
    if (CNetzwerkSpielStand::istNetzwerkSpiel() || CNetzwerkSpielStand::warumNichtGespeichertWird() != nullptr)
      return KProzessEnde::mcSpeicherSeiteFalsch;
    CSpielZustand zustand;
    CAgentenBefehlsFabrik fabrik;
    {
      CTukanMenue menue;
      CTukanMenueSpeichern & seite = *menue.getSeiteSpeichern();
      if (!seite.getSpeichernGrund()->getText().empty())
        return KProzessEnde::mcSpeicherSeiteFalsch;
      CKnopf * speichern = dynamic_cast<CAgentenBefehlSpeichern &>(*seite.getBefehlSpeichern()).getKnopf();
      if (speichern->istAusgegraut())
        return KProzessEnde::mcSpeicherSeiteFalsch;
      klicke(seite, *speichern);
      if (nichtsGespeichert())
        return KProzessEnde::mcSpielstandNichtGespeichert;
      CTukanMenueBeenden & beenden = *menue.getSeiteBeenden();
      klicke(beenden, *dynamic_cast<CAgentenBefehlZurueckZumMenue &>(*beenden.getBefehlZurueckZumMenue()).getKnopf());
    }
    if (!CPavrinManager::getZurueckZumMenue() || !std::filesystem::exists(spielstaende() / "Last.sav"))
      return KProzessEnde::mcSpielstandNichtGespeichert;
    const std::string vorher = sitze(), typ = szenarioTyp();
    // The host who left is marked as gone on the comparison page of the game played on, as he is on
    // that of the game loaded again.
    const std::wstring seiteVorher = vergleichsNamen();
    if (vorher.rfind("D:Hanna:", 0) != 0 || seiteVorher.rfind(L"Hanna|" + std::wstring(CSiegUnterMenueMultiPlayer::mcOhneSpielerMarke) + L" Gast1 ", 0) != 0)
    {
      CLog::fehler("Test: der gegangene Host ist nicht als verlassen vermerkt: " + vorher + "| " +
                   CHelfer::wstring2string(seiteVorher));
      return KProzessEnde::mcHostAbschiedNichtGesehen;
    }
    const std::uint32_t gespeichert = CSLSimulation::getSimulationsObjekt().getZeitInSchritten();
    if (!CSLSimulation::ladeSpielstand("Last.sav") || sitze() != vorher || vergleichsNamen() != seiteVorher ||
        szenarioTyp() != typ ||
        CSLSimulation::getSimulationsObjekt().getZeitInSchritten() != gespeichert)
    {
      CLog::fehler("Test: geladen " + sitze() + szenarioTyp() + CHelfer::wstring2string(vergleichsNamen()) +
                   ", gespeichert " + vorher + typ + CHelfer::wstring2string(seiteVorher));
      return KProzessEnde::mcSpielstandNichtLadbar;
    }
    // And plays on, past the start of a day, at this machine alone.
    CLog::info("Test: geladen bei Schritt " + std::to_string(gespeichert));
    if (CSLSimulation::istPausiert())
      CSLSimulation::getSimulation().pausiere(false);
    const std::uint32_t tag = static_cast<std::uint32_t>(CZeit::getSchritteProTag());
    for (std::uint32_t i = 0; i < tag + 12; ++i)
      CSLSimulation::getSimulation().schritt();
    if (CSLSimulation::getSimulationsObjekt().getZeitInSchritten() != gespeichert + tag + 12)
      return KProzessEnde::mcSpieltNicht;
    return 0;
  }

  int bleibtAllein(std::uint16_t port, int schreibEnde)
  {
    if (const int fehler = trittBeiBisZumSpiel("Gast1", port, schreibEnde, 1))
      return fehler;
    // Plays until the host has gone and the session with him.
    std::uint32_t ziel = 12;
    while (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk())
    {
      if (!spieleSchritte(ziel))
        return KProzessEnde::mcHostAbschiedNichtGesehen;
      ziel += 6;
    }
    const int code = spieleAllein();
    gehe();
    return code;
  }

  int hoste(int schreibEnde, bool gastLiest)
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
    const int code = verlasseUeberTukan(true, gastLiest);
    gehe();
    return code;
  }

  int trittBei(std::uint16_t port, int schreibEnde)
  {
    if (const int fehler = trittBeiBisZumSpiel("Gast1", port, schreibEnde, 1))
      return fehler;
    const int code = verlasseUeberTukan(false);
    gehe();
    return code;
  }
};
} // namespace

TEST_F(CTukanVerlassenNetzTest, WederSpeicherSeiteNochVerlassenSpeichern)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde, true); },
    [this](int, std::uint16_t port, int schreibEnde) { return trittBei(port, schreibEnde); }));
  EXPECT_TRUE(nichtsGespeichert());
}

TEST_F(CTukanVerlassenNetzTest, AlleinWeitergespieltWirdGespeichertUndGeladen)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    1, [this](int schreibEnde) { return hoste(schreibEnde, false); },
    [this](int, std::uint16_t port, int schreibEnde) { return bleibtAllein(port, schreibEnde); }));
  EXPECT_TRUE(std::filesystem::exists(spielstaende() / "Last.sav"));
}

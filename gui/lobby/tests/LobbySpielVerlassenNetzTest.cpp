// Three processes on the loopback start a network game through the lobby screens and then leave it
// one by one, as players do: first a guest, then the host. Whoever stays is told on the game view,
// keeps his own colour, sees the one who left in his old seat under his name, with a balance that no
// longer changes, and plays on; once the host is gone, alone.

#include "foundation/CUText.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/lobby/tests/LobbyProzesseTestHilfen.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/KStatistik.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <sstream>

namespace
{
struct SGesamt : KStatistik
{
  static constexpr int zeitraum = mcBilanzZeitraumGesamt; // since the start of the game
};

class CSpielVerlassenNetzTest : public CLobbyProzesseTestBasis
{
protected:
  CSpielVerlassenNetzTest() : CLobbyProzesseTestBasis("spielverlassen") {}
  ~CSpielVerlassenNetzTest() override
  {
    ansicht.reset();
    zustand.reset();
  }

  std::filesystem::path marke(const std::string & name) const { return ordner() / name; }
  void setzeMarke(const std::string & name) const { std::ofstream(marke(name)) << 1; }

  // The main loop's passes (messages, then a step unless the lock-step holds the game) until the
  // condition holds; false when the game ended or it took too long.
  static bool spieleBis(const std::function<bool()> & bedingung)
  {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(frist(90000));
    while (!bedingung())
    {
      if (!CSLSimulation::istInitialisiert() || std::chrono::steady_clock::now() > ende)
        return false;
      ABefehlsVermittlerNetzwerk::schrittNichtBlockierend();
      if (CSLSimulation::istPausiert())
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      else
        CSLSimulation::getSimulation().schritt();
    }
    return true;
  }
  bool spieleBisMarke(const std::string & name) const
  {
    const std::filesystem::path pfad = marke(name);
    return spieleBis([&pfad] { return std::filesystem::exists(pfad); });
  }
  // Plays on past the start of the next game day and then some.
  static bool spieleUeberEinenTag()
  {
    const std::uint32_t ziel = CSLSimulation::getSimulationsObjekt().getZeitInSchritten() +
                               static_cast<std::uint32_t>(CZeit::getSchritteProTag()) + 12;
    return spieleBis([ziel] { return CSLSimulation::getSimulationsObjekt().getZeitInSchritten() >= ziel; });
  }

  // The game view as the player has it once the game runs.
  void zeigeSpiel()
  {
    zustand = std::make_unique<CSpielZustand>();
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, 1024, 768)), true);
  }
  // The game view goes with the game.
  void verlasse()
  {
    ansicht.reset();
    zustand.reset();
    gehe();
  }
  // Each line of the text as a notice of its own: the view shows a notice of several sentences a
  // line each.
  bool angezeigt(const std::wstring & text) const
  {
    for (std::size_t anfang = 0; anfang < text.size();)
    {
      const std::size_t ende = std::min(text.find(L'\n', anfang), text.size());
      const std::wstring zeile = text.substr(anfang, ende - anfang);
      const auto & texte = ansicht->getAufsteigendeTexte();
      if (std::none_of(texte.begin(), texte.end(), [&zeile](CAufsteigenderText * hinweis) { return hinweis->getText() == zeile; }))
        return false;
      anfang = ende + 1;
    }
    return true;
  }
  // Plays until the view shows the notice.
  bool spieleBisAngezeigt(const std::wstring & text) const
  {
    return spieleBis([this, &text] { return angezeigt(text); });
  }

  // Every seat in order: name, colour and whether a player who left stands there.
  static std::string sitze()
  {
    std::ostringstream aus;
    for (int nummer = 1; ISpieler * spieler = ASpieler::getSpielerMitDerNummer(nummer); ++nummer)
      aus << spieler->getNamen() << ':' << std::hex << spieler->getFarbe() << std::dec
          << (CDummySpieler::hatVerlassen(*spieler) ? ":weg" : "") << ' ';
    return aus.str();
  }
  static std::string alsVerlassen(std::string vorher, const std::string & name)
  {
    const std::size_t stelle = vorher.find(name + ':');
    return stelle == std::string::npos ? vorher : vorher.insert(vorher.find(' ', stelle), ":weg");
  }
  static ISpieler * spielerNamens(const std::string & name)
  {
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (spieler->getNamen() == name)
        return spieler;
    return nullptr;
  }
  // The money and the balance since the start that the player table shows for that seat.
  static std::pair<int, int> geld(const std::string & name)
  {
    ISpieler * spieler = spielerNamens(name);
    if (spieler == nullptr)
      return {0, 0};
    return {spieler->getKonto().getSaldo(), spieler->getAngestelltenStatistik().getBilanzSumme(SGesamt::zeitraum)};
  }

  // Checks what the one who stays sees after the player of that name left: the notice, the seats
  // (the same names and colours, the one who left marked) and his money standing still while the
  // game goes on. Writes what it found into the test's folder; false when the game broke off.
  bool pruefeAbschied(int nummer, const std::string & vorher, const std::string & name, const std::wstring & hinweis)
  {
    if (!spieleBisAngezeigt(hinweis))
      return false;
    const std::pair<int, int> beimGehen = geld(name);
    CLog::info("Test: Sitze " + sitze() + ", " + name + " " + std::to_string(beimGehen.first) + " " +
               std::to_string(beimGehen.second));
    if (!spieleUeberEinenTag())
      return false;
    std::ofstream aus(ordner() / (std::to_string(nummer) + "-" + name));
    aus << (sitze() == alsVerlassen(vorher, name) ? "Sitze ok" : "Sitze " + vorher + "-> " + sitze()) << '\n'
        << (geld(name) == beimGehen ? "Geld ok" : "Geld bewegt sich") << '\n';
    return static_cast<bool>(aus);
  }

  int hoste(int schreibEnde)
  {
    CMultiPlayerSzenarioAnzeiger * lobby = nullptr;
    if (const int fehler = hosteBisAlleSitzen(2, schreibEnde, lobby))
      return fehler;
    // Three players on four seats: the last one is closed.
    if (TSpinButton<CText> * letzter = lobby->getSpinSpieler(3))
    {
      letzter->setWert(2);
      letzter->getEreignisAenderungWert().feuern(2);
    }
    if (!warteAuf([lobby] { return lobby->alleSpielerBereit() && !lobby->getKnopfStarten()->istAusgegraut(); }, 30000, 3))
      return KProzessEnde::mcNichtAlleBereit;
    klicke(*steuerung, *lobby->getKnopfStarten());
    if (!steuerung->istFertig() || !spieleSchritte(12))
      return KProzessEnde::mcSpielStartetNicht;
    zeigeSpiel();
    const std::string vorher = sitze();
    setzeMarke("spielt0");
    if (!pruefeAbschied(0, vorher, "Gast2", L"Gast2 hat das Spiel verlassen."))
      return KProzessEnde::mcAbschiedNichtGesehen;
    // The host leaves once the guest who stays has seen the first one go.
    if (!spieleBisMarke("gesehen1"))
      return KProzessEnde::mcMarkeFehlt;
    verlasse();
    return 0;
  }

  int trittBei(int nummer, std::uint16_t port, int schreibEnde)
  {
    if (const int fehler = trittBeiBisZumSpiel("Gast" + std::to_string(nummer), port, schreibEnde, 2))
      return fehler;
    if (!spieleSchritte(12))
      return KProzessEnde::mcSpieltNicht;
    zeigeSpiel();
    const std::string vorher = sitze();
    if (nummer == 2)
    {
      // Leaves the running game once everybody plays.
      if (!spieleBisMarke("spielt0") || !spieleBisMarke("spielt1"))
        return KProzessEnde::mcMarkeFehlt;
      verlasse();
      return 0;
    }
    setzeMarke("spielt1");
    if (!pruefeAbschied(1, vorher, "Gast2", L"Gast2 hat das Spiel verlassen."))
      return KProzessEnde::mcAbschiedNichtGesehen;
    setzeMarke("gesehen1");
    if (!pruefeAbschied(2, alsVerlassen(vorher, "Gast2"), "Hanna",
                        CUText(CSpielAnsicht::getHostWegText("Hanna", false)).getText()))
      return KProzessEnde::mcHostAbschiedNichtGesehen;
    // Alone now: the game no longer waits for anybody.
    if (CSLNetzwerk::existiertBefehlsVermittlerNetzwerk() || CSLSimulation::istPausiert())
      return KProzessEnde::mcNetzBleibtNachAbschied;
    verlasse();
    return 0;
  }

  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CSpielAnsicht> ansicht;
};
} // namespace

TEST_F(CSpielVerlassenNetzTest, WerBleibtErfaehrtEsUndSiehtDieSitzeWieSieWaren)
{
  ASSERT_NO_FATAL_FAILURE(spieleMitGaesten(
    2, [this](int schreibEnde) { return hoste(schreibEnde); },
    [this](int nummer, std::uint16_t port, int schreibEnde) { return trittBei(nummer, port, schreibEnde); }));
  // The host saw the guest go; the guest who stayed saw him go, then the host.
  for (const char * bericht : {"0-Gast2", "1-Gast2", "2-Hanna"})
    EXPECT_EQ(lies(ordner() / bericht), "Sitze ok\nGeld ok\n") << bericht;
}

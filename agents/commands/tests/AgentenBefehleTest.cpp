/*
 * Checks the command buttons of the agent menus and the factory behind them by working the real
 * controls. The usual path is that CAgentenTestSpiel starts a game, a production of its factory
 * puts a command into the root view, alsBefehl casts the handle to its class to reach the control,
 * and druecke or halte works it. The effect is then read from the game state, the staff pool, the
 * files on disk or the sound log. The factory test instead makes a factory of its own over a
 * parent view that records removals.
 */
#include "agents/commands/CAgentenBefehlAnzahlAngestellteAnzeigen.h"
#include "agents/commands/CAgentenBefehlAssert.h"
#include "agents/commands/CAgentenBefehlEinstellen.h"
#include "agents/commands/CAgentenBefehlEntlassen.h"
#include "agents/commands/CAgentenBefehlLaden.h"
#include "agents/commands/CAgentenBefehlLangsamer.h"
#include "agents/commands/CAgentenBefehlMapSpeichern.h"
#include "agents/commands/CAgentenBefehlMusikAnAus.h"
#include "agents/commands/CAgentenBefehlSchneller.h"
#include "agents/commands/CAgentenBefehlSoundAnAus.h"
#include "agents/commands/CAgentenBefehlSpeichern.h"
#include "agents/commands/CAgentenBefehlSpielBeenden.h"
#include "agents/commands/CAgentenBefehlZurueckZumMenue.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "foundation/CText.h"
#include "foundation/Textumwandlung.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <algorithm>
#include <ctime>
#include <sstream>

namespace
{
// Passes mcTC_Tukan_Speichern on to the network test, which has to hold that key down without
// being a KTasten itself.
struct SAgentenTasten : KTasten
{
  static constexpr int tukanSpeichern = mcTC_Tukan_Speichern;
};

// The factory seen from a page.
struct SAgentenFabrikBlick : AAgentenBefehlsFabrikKlient
{
  // Static, so a test can ask for the registered factory without making a client object.
  static CAgentenBefehlsFabrik * fabrik() { return getAgentenBefehlsFabrik(); }
};

// A parent view that writes down which children it is asked to remove.
class CEntfernenProtokollView : public CTView
{
public:
  CEntfernenProtokollView() : CTView(CViewRechteck(CRechteck(0, 0, 400, 300), CIntvector2D(800, 600))) {}
  // Notes the view before passing the call on, so entfernt keeps the order of the requests,
  // whatever the base answers.
  bool entferne(IUnterView * view) override
  {
    entfernt.push_back(view);
    return CTView::entferne(view);
  }
  std::vector<IUnterView *> entfernt;
};

// Compares addresses and does not look into kind, so a test may also ask about a control whose
// command is already destroyed.
bool istAgentenKind(CTView & mutter, const IUnterView * kind)
{
  const auto & liste = mutter.getUnterViewListe();
  return std::find(liste.begin(), liste.end(), kind) != liste.end();
}

// The productions take the rectangle by non-const reference, so each test keeps the result in a
// variable first.
CViewRechteck agentenTestRechteck() { return CViewRechteck(CRechteck(10, 10, 120, 40)); }

// Takes calendar values as people write them. std::tm counts months from 0 and years from 1900, so
// 7 March 2005 is stored as tm_mon 2 and tm_year 105.
std::tm agentenTestZeit(int tag, int monat, int jahr, int stunde, int minute, int sekunde)
{
  std::tm zeit{};
  zeit.tm_mday = tag;
  zeit.tm_mon = monat - 1;
  zeit.tm_year = jahr - 1900;
  zeit.tm_hour = stunde;
  zeit.tm_min = minute;
  zeit.tm_sec = sekunde;
  return zeit;
}

// T must be the class that the called production makes. The cast is needed because IAgentenBefehl
// itself offers no way to the control.
template <class T>
T & alsBefehl(IAgentenBefehl * befehl)
{
  return *dynamic_cast<T *>(befehl);
}
} // namespace

TEST(AgentenBefehlsFabrikTest, GibtNurZurueckWasSieHaeltUndZerstoertNeuesteZuerst)
{
  CAgentenTestSpiel spiel(CAgentenTestSpiel::EArt::OhneSzenario);
  // Ends the fixture's factory first, so that the one made below is the only one alive.
  spiel.fabrik.reset();
  // Declared before the factory: locals are destroyed in reverse order, so the parent view still
  // exists when leftover commands take their controls out of it.
  CEntfernenProtokollView mutter;
  auto fabrik = std::make_unique<CAgentenBefehlsFabrik>();
  EXPECT_EQ(SAgentenFabrikBlick::fabrik(), fabrik.get());
  CViewRechteck r = agentenTestRechteck();
  IAgentenBefehl * a = fabrik->produziereBefehlAssert(&mutter, r);
  IAgentenBefehl * b = fabrik->produziereBefehlAssert(&mutter, r);
  IAgentenBefehl * c = fabrik->produziereBefehlAssert(&mutter, r);
  // The same arguments twice: two commands, two controls.
  CKnopf * knopfA = alsBefehl<CAgentenBefehlAssert>(a).getKnopf();
  CKnopf * knopfB = alsBefehl<CAgentenBefehlAssert>(b).getKnopf();
  CKnopf * knopfC = alsBefehl<CAgentenBefehlAssert>(c).getKnopf();
  EXPECT_NE(knopfA, knopfB);
  EXPECT_EQ(mutter.getUnterViewListe().size(), 3u);

  // Null matches none of the three entries, so the count stays at 3.
  fabrik->recycleBefehl(nullptr);
  EXPECT_EQ(fabrik->getAnzahlBefehle(), 3);
  fabrik->recycleBefehl(b);
  EXPECT_EQ(fabrik->getAnzahlBefehle(), 2);
  EXPECT_FALSE(istAgentenKind(mutter, knopfB));
  // Given back twice: the factory no longer holds it and destroys nothing a second time.
  fabrik->recycleBefehl(b);
  EXPECT_EQ(fabrik->getAnzahlBefehle(), 2);
  // A command from elsewhere stays its maker's.
  CViewRechteck r2 = agentenTestRechteck();
  auto fremd = std::make_unique<CAgentenBefehlAssert>(&mutter, r2);
  fabrik->recycleBefehl(fremd.get());
  EXPECT_EQ(fabrik->getAnzahlBefehle(), 2);
  // Destroyed before the record is cleared below, so that neither its removal nor that of b
  // appears in the order checked at the end.
  fremd.reset();

  mutter.entfernt.clear();
  fabrik.reset();
  // Of a, b and c only a and c are left; working from the back of the list removes c first, then
  // a.
  EXPECT_EQ(mutter.entfernt, (std::vector<IUnterView *>{knopfC, knopfA}));
  EXPECT_EQ(SAgentenFabrikBlick::fabrik(), nullptr);
  EXPECT_TRUE(mutter.getUnterViewListe().empty());
}

// Splits a click into its two halves to see which one acts: the speed of 2 survives the press and
// falls to 1 on the release.
TEST(AgentenBefehleTest, KnoepfeWirkenNurBeimLoslassenOhneShift)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CViewRechteck r = agentenTestRechteck();
  CKnopf * knopf =
    alsBefehl<CAgentenBefehlLangsamer>(spiel.fabrik->produziereBefehlLangsamer(spiel.wurzel.get(), r)).getKnopf();
  // Starts at 2 because the slower button leaves a speed of 1 unchanged, and the test could not
  // tell that from a button that does nothing.
  spiel.zustand->setSpielGeschwindigkeit(2);
  spiel.halte(*knopf, true);
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 2) << "the press alone does nothing";
  spiel.halte(*knopf, false);
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1);
  // The release above has brought the speed to 1; it is raised again so that a Shift-click that
  // slowed the game would show.
  spiel.zustand->setSpielGeschwindigkeit(2);
  spiel.druecke(*knopf, true);
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 2) << "a Shift-click goes to the second function";
}

TEST(AgentenBefehleTest, GeschwindigkeitenBleibenInIhrenGrenzen)
{
  struct SFall
  {
    int vorher;
    bool schneller;
    int nachher;
  };
  // The results stay between 1 and 2. {1, false, 1} and {2, true, 2} press at a limit and change
  // nothing, while 0 lies below the range and is lifted to 1 by either button.
  const SFall faelle[] = {{1, false, 1}, {0, false, 1}, {2, false, 1}, {0, true, 1}, {1, true, 2}, {2, true, 2}};
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CViewRechteck r = agentenTestRechteck();
  CKnopf * langsamer =
    alsBefehl<CAgentenBefehlLangsamer>(spiel.fabrik->produziereBefehlLangsamer(spiel.wurzel.get(), r)).getKnopf();
  CKnopf * schneller =
    alsBefehl<CAgentenBefehlSchneller>(spiel.fabrik->produziereBefehlSchneller(spiel.wurzel.get(), r)).getKnopf();
  // The counterpart to the network test, where the same button is greyed when it is built.
  EXPECT_FALSE(schneller->istAusgegraut());
  for (const SFall & fall : faelle)
  {
    // Set anew in each pass, so no case depends on the result of the one before.
    spiel.zustand->setSpielGeschwindigkeit(fall.vorher);
    spiel.druecke(fall.schneller ? *schneller : *langsamer);
    EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), fall.nachher)
      << fall.vorher << (fall.schneller ? " schneller" : " langsamer");
  }
}

TEST(AgentenBefehleTest, ImNetzwerkspielSindSchnellerSpeichernUndLadenGesperrt)
{
  CAgentenTestSpiel spiel(CAgentenTestSpiel::EArt::Netzwerk);
  ASSERT_TRUE(spiel.gestartet);
  EXPECT_TRUE(AAgentenBefehl::istNetzwerkSpiel());
  CViewRechteck r = agentenTestRechteck();
  CKnopf * schneller =
    alsBefehl<CAgentenBefehlSchneller>(spiel.fabrik->produziereBefehlSchneller(spiel.wurzel.get(), r)).getKnopf();
  CKnopf * speichern =
    alsBefehl<CAgentenBefehlSpeichern>(spiel.fabrik->produziereBefehlSpeichern(spiel.wurzel.get(), r)).getKnopf();
  CKnopf * laden =
    alsBefehl<CAgentenBefehlLaden>(spiel.fabrik->produziereBefehlLaden(spiel.wurzel.get(), r)).getKnopf();
  for (CKnopf * knopf : {schneller, speichern, laden})
    EXPECT_TRUE(knopf->istAusgegraut());
  // From 1 a working button would go to 2, so an unchanged 1 shows that the click was ignored.
  spiel.zustand->setSpielGeschwindigkeit(1);
  spiel.druecke(*schneller);
  EXPECT_EQ(spiel.zustand->getSpielGeschwindigkeit(), 1);
  // The save key of a greyed button does nothing either.
  spiel.tastatur.gehalten = {SAgentenTasten::tukanSpeichern};
  CTastaturZustand t(&spiel.tastatur);
  // Handed out twice, with the key held and again after the reset, so that a reaction to the press
  // and one to the release would both be noticed.
  speichern->verteileTastaturEingabe(&t);
  spiel.tastatur.reset();
  speichern->verteileTastaturEingabe(&t);
  spiel.druecke(*speichern);
  // Covers the key and the mouse click together: neither may have left a save file.
  EXPECT_TRUE(spiel.spielstaende().empty());
}

TEST(AgentenBefehleTest, SpeichernAusgegrautMitSpeichernDisablen)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CHelfer::schalteGlobalesFlagEin("SpeichernDisablen");
  CViewRechteck r = agentenTestRechteck();
  CKnopf * speichern =
    alsBefehl<CAgentenBefehlSpeichern>(spiel.fabrik->produziereBefehlSpeichern(spiel.wurzel.get(), r)).getKnopf();
  // Switched off before the click on purpose. A button that asked for the flag when clicked would
  // save now, so the empty list below shows that the state from its construction counts. The flag
  // is global and should not stay set for other tests either.
  CHelfer::schalteGlobalesFlagAus("SpeichernDisablen");
  EXPECT_TRUE(speichern->istAusgegraut()) << "decided once, when the button is built";
  spiel.druecke(*speichern);
  EXPECT_TRUE(spiel.spielstaende().empty());
}

TEST(AgentenBefehleTest, SpeicherNamenAusSzenarioUndZeit)
{
  struct SFall
  {
    const char * szenario; // null: no scenario
    std::tm zeit;
    const char * datei;
  };
  // Has to outlive the table, which keeps only the pointer from c_str().
  const std::string lang(100, 'x');
  // Blanks, dots, slashes, colons and percent signs each become one underscore, so "..\x.y*z?"
  // gives "___x_y_z_", while hyphens, underscores and the Latin-1 umlaut stay. Day, month, year
  // and hour are written without padding, minutes and seconds with two digits: 9:05:03 on 7 March
  // 2005 ends in 7-3-2005_9-05-03.
  const SFall faelle[] = {
    {"Insel Nord", agentenTestZeit(7, 3, 2005, 9, 5, 3), "%Spielstaende%Insel_Nord-7-3-2005_9-05-03.sav"},
    {"A:B/C", agentenTestZeit(5, 1, 2006, 0, 0, 9), "%Spielstaende%A_B_C-5-1-2006_0-00-09.sav"},
    {"S\374d-Ost_2", agentenTestZeit(31, 12, 2020, 23, 59, 59), "%Spielstaende%S\374d-Ost_2-31-12-2020_23-59-59.sav"},
    {"..\\x.y*z?", agentenTestZeit(1, 1, 2001, 1, 1, 1), "%Spielstaende%___x_y_z_-1-1-2001_1-01-01.sav"},
    {"%Maps%a", agentenTestZeit(1, 1, 2001, 1, 1, 1), "%Spielstaende%_Maps_a-1-1-2001_1-01-01.sav"},
    {"", agentenTestZeit(1, 1, 2001, 1, 1, 1), "%Spielstaende%Unknown-1-1-2001_1-01-01.sav"},
    {nullptr, agentenTestZeit(1, 1, 2001, 1, 1, 1), "%Spielstaende%Unknown-1-1-2001_1-01-01.sav"},
    {lang.c_str(), agentenTestZeit(1, 1, 2001, 1, 1, 1), nullptr}, // cut to the maximal length
  };
  for (const SFall & fall : faelle)
  {
    const CText name(fall.szenario != nullptr ? fall.szenario : "");
    // An empty name and a null pointer are different inputs, yet both must lead to "Unknown".
    const std::string datei = CAgentenBefehlSpeichern::getDateiName(fall.szenario != nullptr ? &name : nullptr,
                                                                    fall.zeit);
    // A null datei marks the long name. Its expected text is built from mcMaximaleNamensLaenge, so
    // changing that limit needs no change here.
    if (fall.datei != nullptr)
      EXPECT_EQ(datei, fall.datei);
    else
      EXPECT_EQ(datei, "%Spielstaende%" + std::string(CAgentenBefehlSpeichern::mcMaximaleNamensLaenge, 'x') +
                         "-1-1-2001_1-01-01.sav");
  }
}

TEST(AgentenBefehleTest, SpeichernSchreibtUnterDemSzenarioNamen)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CViewRechteck r = agentenTestRechteck();
  CKnopf * speichern =
    alsBefehl<CAgentenBefehlSpeichern>(spiel.fabrik->produziereBefehlSpeichern(spiel.wurzel.get(), r)).getKnopf();
  EXPECT_FALSE(speichern->istAusgegraut());
  spiel.druecke(*speichern);
  const std::vector<std::string> namen = spiel.spielstaende();
  ASSERT_EQ(namen.size(), 1u);
  // The rest of the name holds the time of saving, which the test cannot know, so only the start
  // is compared; rfind with position 0 looks nowhere else.
  EXPECT_EQ(namen[0].rfind("Sonneninsel-", 0), 0u) << namen[0];
}

// A network game is not saved on leaving: the save page and the save key say it is never saved.
TEST(AgentenBefehleTest, SpielBeendenUndZurueckZumMenueSpeichernLastZuerst)
{
  // Goes through all four pairings of game kind and button, each with a game of its own.
  for (bool netz : {false, true})
  for (bool beenden : {true, false})
  {
    CAgentenTestSpiel spiel(netz ? CAgentenTestSpiel::EArt::Netzwerk : CAgentenTestSpiel::EArt::Einzelspieler);
    ASSERT_TRUE(spiel.gestartet);
    CViewRechteck r = agentenTestRechteck();
    IAgentenBefehl * befehl = beenden ? spiel.fabrik->produziereBefehlSpielBeenden(spiel.wurzel.get(), r)
                                      : spiel.fabrik->produziereBefehlZurueckZumMenue(spiel.wurzel.get(), r);
    CKnopf * knopf = beenden ? alsBefehl<CAgentenBefehlSpielBeenden>(befehl).getKnopf()
                             : alsBefehl<CAgentenBefehlZurueckZumMenue>(befehl).getKnopf();
    // Stores a scenario name beforehand. "Nein" can then only come from the menu button, and the
    // quit button is seen to leave the name alone.
    CPavrinManager::setStarteZumSzenarioDurch("freiesspiel_strand");
    spiel.druecke(*knopf);
    EXPECT_EQ(spiel.gibtDatei("benutzer/spielstaende/Last.sav"), !netz) << netz;
    // Each button must raise its own flag and leave the other one false.
    EXPECT_EQ(CPavrinManager::getSpielZuende(), beenden);
    EXPECT_EQ(CPavrinManager::getZurueckZumMenue(), !beenden);
    EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), beenden ? "freiesspiel_strand" : "Nein");
  }
}

TEST(AgentenBefehleTest, KarteWirdNurUnterMapsGespeichert)
{
  // From "data/szenarien/insel.map" only the part after the last slash is kept. An empty name,
  // "..", "..map" and a name with a blank are not adopted but replaced by "aktuell.map", so the
  // target stays under %Maps%.
  const std::pair<const char *, const char *> faelle[] = {
    {"data/szenarien/insel.map", "%Maps%insel.map"},
    {"insel_2-b.map", "%Maps%insel_2-b.map"},
    {"", "%Maps%aktuell.map"},
    {"..", "%Maps%aktuell.map"},
    {"/etc/..map", "%Maps%aktuell.map"},
    {"ein name.map", "%Maps%aktuell.map"},
  };
  for (const auto & [szenario, ziel] : faelle)
    EXPECT_EQ(CAgentenBefehlMapSpeichern::getZielDateiName(szenario), ziel) << szenario;

  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CViewRechteck r = agentenTestRechteck();
  spiel.druecke(
    *alsBefehl<CAgentenBefehlMapSpeichern>(spiel.fabrik->produziereBefehlMapSpeichern(spiel.wurzel.get(), r))
       .getKnopf());
  // The map is called freiesspiel_strand, while a save of the same test game starts with
  // Sonneninsel: the two buttons name their files after different names of the scenario.
  EXPECT_TRUE(spiel.gibtDatei("benutzer/maps/freiesspiel_strand.map"));
}

TEST(AgentenBefehleTest, LadenWaehltDenNeuestenSpielstand)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  // With no save on disk the choice is an empty string.
  EXPECT_EQ(CAgentenBefehlLaden::waehleSpielstand(), "");
  ASSERT_TRUE(CSLSimulation::speichereSpielstand("alt.sav"));
  ASSERT_TRUE(CSLSimulation::speichereSpielstand("neu.sav"));
  const auto pfad = spiel.pfad() / "benutzer/spielstaende";
  // Two saves written in quick succession may carry nearly the same time, so alt.sav is put ten
  // seconds behind neu.sav to make the order certain.
  std::filesystem::last_write_time(pfad / "alt.sav",
                                   std::filesystem::last_write_time(pfad / "neu.sav") - std::chrono::seconds(10));
  // Written last, yet it must not be chosen, since it is not a .sav file.
  std::ofstream(pfad / "kein_spielstand.txt") << "x";
  EXPECT_EQ(CAgentenBefehlLaden::waehleSpielstand(), "neu.sav");
  // Names with umlauts, one written now (UTF-8 on disk) and one an older version wrote raw, come back
  // as the game's names, whichever is newest.
  const std::string umlaute = "Gr\xFC\xDF" "e.sav";
  // The literal above is split after \xDF because the e of "e.sav" would be read as another hex
  // digit. Here an l follows, which is none, so no split is needed.
  const std::string altesFormat = "\xC4lter.sav";
  ASSERT_TRUE(CSLSimulation::speichereSpielstand(umlaute));
  // The game's name uses one byte per umlaut, the disk two: FC becomes C3 BC and DF becomes C3 9F.
  EXPECT_TRUE(std::filesystem::is_regular_file(pfad / "Gr\xC3\xBC\xC3\x9F" "e.sav"));
  // Copied by hand, because saving through the game would convert the name and leave no raw one on
  // disk.
  std::filesystem::copy_file(pfad / "neu.sav", pfad / altesFormat);
  // Turns a game name into the name on disk; the raw file is already stored under its own bytes
  // and must not be converted.
  const auto aufDerPlatte = [&](const std::string & name) {
    return pfad / (name == umlaute ? dateiNameNachSystem(name) : name);
  };
  const auto jetzt = std::filesystem::last_write_time(pfad / "neu.sav");
  // Tries both orders, so neither way of writing the name can win by chance. The second pass
  // leaves altesFormat as the newest, which the load at the end of this test relies on.
  for (const auto & [neuester, aelter] : {std::pair{umlaute, altesFormat}, std::pair{altesFormat, umlaute}})
  {
    // Both times are counted from neu.sav, 10 and 20 seconds later, so it falls behind both and
    // cannot be chosen any more.
    std::filesystem::last_write_time(aufDerPlatte(aelter), jetzt + std::chrono::seconds(10));
    std::filesystem::last_write_time(aufDerPlatte(neuester), jetzt + std::chrono::seconds(20));
    EXPECT_EQ(CAgentenBefehlLaden::waehleSpielstand(), neuester);
  }

  CViewRechteck r = agentenTestRechteck();
  CKnopf * laden =
    alsBefehl<CAgentenBefehlLaden>(spiel.fabrik->produziereBefehlLaden(spiel.wurzel.get(), r)).getKnopf();
  EXPECT_FALSE(laden->istAusgegraut());
  spiel.druecke(*laden);
  EXPECT_TRUE(CSLSimulation::istInitialisiert());
  const std::string geladen = CSLSimulation::getGeladenerSpielstand();
  EXPECT_TRUE(geladen.ends_with("/" + altesFormat)) << geladen << ": the newest save, written raw, was read";
}

// Where the player looked and how far out goes with the save and comes back when it is loaded; a
// save without it (an older one, or one written by a tool) loads as before and leaves the view.
TEST(AgentenBefehleTest, SpielstandBehaeltDieAnsicht)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  // Sets the view by reading a text line into the game state. From "SpielZustand 900 700 1.5 1.5"
  // the checks below expect the position (900, 700) and the zoom 1.5.
  const auto setzeAnsicht = [&](const char * zeile) {
    std::istringstream ein(zeile);
    ein >> *spiel.zustand;
  };
  setzeAnsicht("SpielZustand 900 700 1.5 1.5");
  CViewRechteck r = agentenTestRechteck();
  spiel.druecke(
    *alsBefehl<CAgentenBefehlSpeichern>(spiel.fabrik->produziereBefehlSpeichern(spiel.wurzel.get(), r)).getKnopf());
  const std::vector<std::string> namen = spiel.spielstaende();
  ASSERT_EQ(namen.size(), 1u);
  // Cuts the four characters of ".sav" off, so the view file shares the save's name up to the
  // ending.
  const std::string ansicht = namen[0].substr(0, namen[0].size() - 4) + ".ansicht";
  EXPECT_TRUE(spiel.gibtDatei("benutzer/spielstaende/" + ansicht));

  // Moves the view away first; otherwise the values checked after loading could simply be the ones
  // still set.
  setzeAnsicht("SpielZustand 0 0 1 1");
  CKnopf * laden =
    alsBefehl<CAgentenBefehlLaden>(spiel.fabrik->produziereBefehlLaden(spiel.wurzel.get(), r)).getKnopf();
  spiel.druecke(*laden);
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), CIntvector2D(900, 700));
  EXPECT_FLOAT_EQ(spiel.zustand->getZoomfaktorSpielansicht(), 1.5f);

  // Removes the view file alone and keeps the save, which makes it look like one written without a
  // view.
  std::filesystem::remove(spiel.pfad() / "benutzer/spielstaende" / ansicht);
  // Differs from the saved (900, 700) and 1.5, so finding (10, 20) and 1 after the load proves
  // that the view was left as it was.
  setzeAnsicht("SpielZustand 10 20 1 1");
  spiel.druecke(*laden);
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), CIntvector2D(10, 20));
  EXPECT_FLOAT_EQ(spiel.zustand->getZoomfaktorSpielansicht(), 1.0f);
}

TEST(AgentenBefehleTest, AnzahlAnzeigeFolgtDemPoolUndGehtMitDemBefehl)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  ASSERT_TRUE(ALokalerSpielerKlient::existiertLokalerSpieler());
  CAngestelltenPool * pool = ALokalerSpielerKlient::getLokalerSpieler().getAngestelltenPool();
  ASSERT_NE(pool, nullptr);
  // A fixed limit makes the free places countable: they are 8 less the whole staff, not just the
  // builders.
  pool->setMaximaleAnzahlAngestellte(8);
  CViewRechteck r = agentenTestRechteck();
  IAgentenBefehl * befehl = spiel.fabrik->produziereBefehlAnzahlAngestellteAnzeigen(spiel.wurzel.get(), r,
                                                                                    "Bauarbeiter");
  CTextFeld * feld = alsBefehl<CAgentenBefehlAnzahlAngestellteAnzeigen>(befehl).getTextFeld();
  const int vorher = pool->getAnzahl("Bauarbeiter");
  const int alle = pool->getAnzahlAllerAngestellter();
  // With 2 builders among 3 employees the text is "2 (frei:5)"; after one more is hired it must
  // read "3 (frei:4)", without the test asking the field to refresh.
  EXPECT_EQ(feld->getText(), std::to_wstring(vorher) + L" (frei:" + std::to_wstring(8 - alle) + L")");

  CViewRechteck knopf = agentenTestRechteck();
  spiel.druecke(*alsBefehl<CAgentenBefehlEinstellen>(spiel.fabrik->produziereBefehlEinstellen(
                                                       spiel.wurzel.get(), knopf, "Bauarbeiter", "%Ingamemenue%knopf"))
                   .getKnopf());
  EXPECT_EQ(pool->getAnzahl("Bauarbeiter"), vorher + 1) << "the hire button sends the hire command";
  EXPECT_EQ(feld->getText(), std::to_wstring(vorher + 1) + L" (frei:" + std::to_wstring(7 - alle) + L")");

  spiel.fabrik->recycleBefehl(befehl);
  EXPECT_FALSE(istAgentenKind(*spiel.wurzel, feld)) << "the text field goes with the display";
}

TEST(AgentenBefehleTest, EntlassenGehtUeberDenBefehlUndTutOhneAngestelltenNichts)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CAngestelltenPool * pool = ALokalerSpielerKlient::getLokalerSpieler().getAngestelltenPool();
  CViewRechteck r = agentenTestRechteck();
  CKnopf * entlassen =
    alsBefehl<CAgentenBefehlEntlassen>(spiel.fabrik->produziereBefehlEntlassen(spiel.wurzel.get(), r)).getKnopf();
  // Dismisses whoever the game starts with. The loop ends only if each click really takes the
  // current employee away.
  while (pool->getAktuellenAngestellten() != nullptr)
    spiel.druecke(*entlassen);
  // Measured rather than taken to be 0, so the checks below compare with whatever count the
  // emptied pool reports.
  const int leer = pool->getAnzahlAllerAngestellter();
  spiel.druecke(*entlassen);
  EXPECT_EQ(pool->getAnzahlAllerAngestellter(), leer);

  // Hires through the simulation command itself, so this test does not depend on the hire button.
  CSimulationsBefehlAngestelltenEinstellen einstellen(&ALokalerSpielerKlient::getLokalerSpieler(), "Animateur");
  einstellen.fuehreAus();
  ASSERT_EQ(pool->getAnzahlAllerAngestellter(), leer + 1);
  spiel.druecke(*entlassen);
  EXPECT_EQ(pool->getAnzahlAllerAngestellter(), leer);
}

TEST(AgentenBefehleTest, MusikSchalterSteuertMusikUndAthmoSoundSchalterDieEffekte)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  // The two engines start in opposite states, so a switch that read the wrong one would be
  // noticed.
  spiel.musik.zustand = false;
  spiel.ton.zustand = true;
  CViewRechteck r = agentenTestRechteck();
  CSchalter * musik =
    alsBefehl<CAgentenBefehlMusikAnAus>(spiel.fabrik->produziereBefehlMusikAnAus(spiel.wurzel.get(), r)).getSchalter();
  CSchalter * sound =
    alsBefehl<CAgentenBefehlSoundAnAus>(spiel.fabrik->produziereBefehlSoundAnAus(spiel.wurzel.get(), r)).getSchalter();
  EXPECT_FALSE(musik->getSchaltZustand()) << "starts in the engine's state";
  EXPECT_TRUE(sound->getSchaltZustand());
  // Building the switches and setting their first state must not send anything to the sound
  // engines.
  EXPECT_TRUE(spiel.tonProtokoll.empty());
  spiel.halte(*musik, true);
  spiel.halte(*musik, false);
  spiel.halte(*musik, true);
  spiel.halte(*sound, true);
  // Unlike the buttons, a switch acts on the press: the first press of the music switch logs two
  // entries, its release none and the second press two more, and the sound switch, which started
  // on, adds a single "Sound aus".
  EXPECT_EQ(spiel.tonProtokoll,
            (std::vector<std::string>{"Musik an", "Athmo an", "Musik aus", "Athmo aus", "Sound aus"}));
}

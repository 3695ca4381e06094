#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <SDL.h>

#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
void druecke(SDL_Scancode taste, bool unten)
{
  SDL_Event e{};
  e.type = unten ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = taste;
  SDL_PushEvent(&e);
}
} // namespace

// The handler on the shipped key files, fed through SDL key events.
class CDITastaturVerarbeiterTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    SDL_InitSubSystem(SDL_INIT_EVENTS);
    const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data";
    for (const char * datei : {"tastaturbelegung_ger.txt", "ScanCodeDolmetscher_ger.txt"})
      std::filesystem::copy_file(daten / datei, mWurzel.pfad() / "global/data" / datei);
    CPfadeVerzeichnis::zuruecksetzen();
    tastatur = std::make_unique<CDITastaturVerarbeiter>(di, nullptr, nullptr);
  }
  void TearDown() override
  {
    tastatur.reset();
    if (di != nullptr)
      di->Release();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
    CPfadeVerzeichnis::zuruecksetzen();
  }
  // Both key files written anew, the table loaded from them.
  int lade(const std::string & namen, const std::string & tasten)
  {
    mWurzel.schreibe("n.txt", namen);
    mWurzel.schreibe("t.txt", tasten);
    return tastatur->ladeTastaturbelegung(CDateiName(std::string("n.txt")), CDateiName(std::string("t.txt")));
  }
  // A frame's turn: the views have had the last state, then the program polls.
  void poll()
  {
    tastatur->naechsterZustand();
    tastatur->verarbeiteDITastatur();
  }

  CTestDatenWurzel mWurzel{};
  IDirectInput8A * di = nullptr;
  std::unique_ptr<CDITastaturVerarbeiter> tastatur;

private:
  bool mOrdner = std::filesystem::create_directories(mWurzel.pfad() / "global/data");
};

TEST_F(CDITastaturVerarbeiterTest, DieMitgeliefertenDateienDefinierenJedeTasteInIhrerReihenfolge)
{
  EXPECT_EQ(lade(mWurzel.lies("global/data/tastaturbelegung_ger.txt"), mWurzel.lies("global/data/ScanCodeDolmetscher_ger.txt")),
            169);
  druecke(SDL_SCANCODE_A, true);
  poll();
  EXPECT_TRUE(tastatur->istTasteGedrueckt(STastenBlick::a));
  EXPECT_FALSE(tastatur->istTasteGedrueckt(STastenBlick::A));
  druecke(SDL_SCANCODE_LSHIFT, true);
  poll();
  EXPECT_FALSE(tastatur->istTasteGedrueckt(STastenBlick::a));
  EXPECT_TRUE(tastatur->istTasteGedrueckt(STastenBlick::A));
  EXPECT_TRUE(tastatur->istTasteGedrueckt(STastenBlick::shift));
  druecke(SDL_SCANCODE_LCTRL, true);
  poll();
  EXPECT_FALSE(tastatur->istTasteGedrueckt(STastenBlick::strg));
  EXPECT_TRUE(tastatur->istTasteGedrueckt(STastenBlick::shiftStrg));
  druecke(SDL_SCANCODE_ESCAPE, true);
  druecke(SDL_SCANCODE_LSHIFT, false);
  druecke(SDL_SCANCODE_LCTRL, false);
  druecke(SDL_SCANCODE_A, false);
  poll();
  EXPECT_TRUE(tastatur->istTasteGedrueckt(STastenBlick::esc));
  EXPECT_FALSE(tastatur->istTasteGedrueckt(STastenBlick::sofortBeenden));
  // After a reset nothing is down until the next poll reads the keys again.
  tastatur->reset();
  EXPECT_FALSE(tastatur->istTasteGedrueckt(STastenBlick::esc));
}

// The shipped table zooms as a player expects on a German and on an English keyboard: the keys that
// say plus (and Page Up) bring the view closer, which is the smaller zoom factor of the code named
// "ZoomOut"; the keys that say minus (and Page Down) draw it out.
TEST_F(CDITastaturVerarbeiterTest, PlusHolsNaeherMinusZiehtWeg)
{
  ASSERT_EQ(lade(mWurzel.lies("global/data/tastaturbelegung_ger.txt"), mWurzel.lies("global/data/ScanCodeDolmetscher_ger.txt")),
            169);
  struct SFall
  {
    std::vector<SDL_Scancode> tasten;
    int code;
  };
  const SFall faelle[] = {
    {{SDL_SCANCODE_RIGHTBRACKET}, STastenBlick::zoomOut},          // German "+" beside Ü
    {{SDL_SCANCODE_EQUALS}, STastenBlick::zoomOut},                // English "=" / "+"
    {{SDL_SCANCODE_LSHIFT, SDL_SCANCODE_EQUALS}, STastenBlick::zoomOut},
    {{SDL_SCANCODE_KP_PLUS}, STastenBlick::zoomOut},
    {{SDL_SCANCODE_PAGEUP}, STastenBlick::zoomOut},
    {{SDL_SCANCODE_SLASH}, STastenBlick::zoomIn},                  // German "-"
    {{SDL_SCANCODE_MINUS}, STastenBlick::zoomIn},                  // English "-"
    {{SDL_SCANCODE_KP_MINUS}, STastenBlick::zoomIn},
    {{SDL_SCANCODE_PAGEDOWN}, STastenBlick::zoomIn},
  };
  for (const SFall & f : faelle)
  {
    for (SDL_Scancode t : f.tasten)
      druecke(t, true);
    poll();
    const int andere = f.code == STastenBlick::zoomOut ? STastenBlick::zoomIn : STastenBlick::zoomOut;
    EXPECT_TRUE(tastatur->istTasteGedrueckt(f.code)) << SDL_GetScancodeName(f.tasten.back());
    EXPECT_FALSE(tastatur->istTasteGedrueckt(andere)) << SDL_GetScancodeName(f.tasten.back());
    for (SDL_Scancode t : f.tasten)
      druecke(t, false);
    poll();
  }
}

TEST_F(CDITastaturVerarbeiterTest, NurGenauDieModifikatorenDerKombination)
{
  lade("1E A 2A SL 36 SR 1D CL FF X", "SofortBeenden A ;\nLangsamesLinksScrollen SL A ;\nLangsamesRechtsScrollen UNBEKANNT ;\nLangsamesHochScrollen ;\nENDEDERLOGISCHENTASTEN\n");
  const auto & vier = CDITastaturVerarbeiter::getZeile(4);
  EXPECT_EQ(vier[0][0], 0xFE);
  const auto & eins = CDITastaturVerarbeiter::getZeile(1);
  EXPECT_EQ(eins[0], (CDITastaturVerarbeiter::TAlternative{0x1E, 0xFF, 0xFF, 0xFF, 0}));
  EXPECT_EQ(eins[1][0], 0xFE);
  EXPECT_EQ(CDITastaturVerarbeiter::getZeile(2)[0][4], 0x01);
  struct SFall
  {
    std::vector<SDL_Scancode> unten;
    bool eins, zwei;
  };
  const SFall faelle[] = {
    {{SDL_SCANCODE_A}, true, false},
    {{SDL_SCANCODE_A, SDL_SCANCODE_LSHIFT}, false, true},
    {{SDL_SCANCODE_A, SDL_SCANCODE_RSHIFT}, false, false},
    {{SDL_SCANCODE_A, SDL_SCANCODE_LSHIFT, SDL_SCANCODE_LCTRL}, false, false},
  };
  for (const SFall & f : faelle)
  {
    for (SDL_Scancode t : f.unten)
      druecke(t, true);
    poll();
    EXPECT_EQ(tastatur->istTasteGedrueckt(1), f.eins) << f.unten.size();
    EXPECT_EQ(tastatur->istTasteGedrueckt(2), f.zwei) << f.unten.size();
    EXPECT_FALSE(tastatur->istTasteGedrueckt(3));
    EXPECT_FALSE(tastatur->istTasteGedrueckt(4));
    for (SDL_Scancode t : f.unten)
      druecke(t, false);
    poll();
  }
  EXPECT_FALSE(tastatur->istTasteGedrueckt(0));
  EXPECT_FALSE(tastatur->istTasteGedrueckt(5000));
}

TEST_F(CDITastaturVerarbeiterTest, RiegelMeldenEinmalProDruckUndLoslassen)
{
  lade("1C ENTER FF X", "SofortBeenden ENTER ;\nENDEDERLOGISCHENTASTEN\n");
  druecke(SDL_SCANCODE_RETURN, true);
  poll();
  EXPECT_TRUE(tastatur->wurdeTasteGeradeGedrueckt(1, true));
  EXPECT_FALSE(tastatur->wurdeTasteGeradeGedrueckt(1, true));
  druecke(SDL_SCANCODE_RETURN, false);
  poll();
  EXPECT_FALSE(tastatur->wurdeTasteGeradeGedrueckt(1, true));
  druecke(SDL_SCANCODE_RETURN, true);
  poll();
  EXPECT_TRUE(tastatur->wurdeTasteGeradeGedrueckt(1, true));
  // The release is reported once, having been asked while the key was down.
  tastatur->reset();
  druecke(SDL_SCANCODE_RETURN, true);
  poll();
  EXPECT_FALSE(tastatur->wurdeTasteGeradeLosgelassen(1));
  druecke(SDL_SCANCODE_RETURN, false);
  poll();
  EXPECT_TRUE(tastatur->wurdeTasteGeradeLosgelassen(1));
  EXPECT_FALSE(tastatur->wurdeTasteGeradeLosgelassen(1));
}

// A key pressed and let go between two polls (a tap on a busy machine, or as a test tool sends it) is
// seen once, and a chord tapped that way as well.
TEST_F(CDITastaturVerarbeiterTest, EinKurzerDruckZwischenZweiAbfragenZaehltEinmal)
{
  lade("01 ESC 3C F2 1D CL FF X", "SofortBeenden ESC ;\nLangsamesLinksScrollen CL F2 ;\nENDEDERLOGISCHENTASTEN\n");
  int gesehen = 0;
  druecke(SDL_SCANCODE_ESCAPE, true);
  druecke(SDL_SCANCODE_ESCAPE, false);
  for (int frame = 0; frame < 4; ++frame)
  {
    poll();
    gesehen += tastatur->wurdeTasteGeradeGedrueckt(1, true) ? 1 : 0;
  }
  EXPECT_EQ(gesehen, 1);
  druecke(SDL_SCANCODE_LCTRL, true);
  druecke(SDL_SCANCODE_F2, true);
  druecke(SDL_SCANCODE_F2, false);
  druecke(SDL_SCANCODE_LCTRL, false);
  gesehen = 0;
  for (int frame = 0; frame < 4; ++frame)
  {
    poll();
    gesehen += tastatur->wurdeTasteGeradeGedrueckt(2, true) ? 1 : 0;
  }
  EXPECT_EQ(gesehen, 1);
}

// Letting the modifier of a chord go before its other key is no fresh press of that key alone (Ctrl+F2
// saves; F2 alone must not open a menu then), however the chord was asked for.
TEST_F(CDITastaturVerarbeiterTest, LoslassenDesModifikatorsIstKeinNeuerDruck)
{
  lade("3C F2 1D CL FF X", "SofortBeenden CL F2 ;\nLangsamesLinksScrollen F2 ;\nENDEDERLOGISCHENTASTEN\n");
  druecke(SDL_SCANCODE_LCTRL, true);
  druecke(SDL_SCANCODE_F2, true);
  poll();
  EXPECT_TRUE(tastatur->istTasteGedrueckt(1));
  EXPECT_FALSE(tastatur->wurdeTasteGeradeGedrueckt(2, true));
  druecke(SDL_SCANCODE_LCTRL, false);
  poll();
  EXPECT_TRUE(tastatur->istTasteGedrueckt(2));
  EXPECT_FALSE(tastatur->wurdeTasteGeradeGedrueckt(2, true)) << "F2 was not pressed anew";
  druecke(SDL_SCANCODE_F2, false);
  poll();
  EXPECT_FALSE(tastatur->wurdeTasteGeradeGedrueckt(2, true));
  druecke(SDL_SCANCODE_F2, true);
  poll();
  EXPECT_TRUE(tastatur->wurdeTasteGeradeGedrueckt(2, true)) << "pressed alone after letting go";
}

// Both files are read word by word: the n-th definition defines logical key n whatever its name word
// says, and a later scan-code pair of the same name replaces the earlier one. What differs from the
// usual form is named with file and line; the table is the one the words give.
TEST_F(CDITastaturVerarbeiterTest, DefinitionenGeltenNachIhrerStelle)
{
  const auto alternative = [](int taste, int n) { return CDITastaturVerarbeiter::getZeile(taste)[static_cast<std::size_t>(n)]; };
  using A = CDITastaturVerarbeiter::TAlternative;
  const A leer{0xFE, 0xFF, 0xFF, 0xFF, 0};
  struct SFall
  {
    const char * name;
    std::string namen, tasten;
    int gelesen;
    A eins, zwei;
    const char * imLog; // nullptr: nothing named
  } const faelle[] = {
    {"ueblich", "1E A 2A SL FF X", "SofortBeenden A ;\nLangsamesLinksScrollen SL A ;\nENDEDERLOGISCHENTASTEN", 2,
     {0x1E, 0xFF, 0xFF, 0xFF, 0}, {0x2A, 0x1E, 0xFF, 0xFF, 0x01}, nullptr},
    {"frei benannt", "1E A 2A SL FF X", "Beenden A ;\nLinks SL A ;\nENDEDERLOGISCHENTASTEN", 2,
     {0x1E, 0xFF, 0xFF, 0xFF, 0}, {0x2A, 0x1E, 0xFF, 0xFF, 0x01},
     "t.txt: Block Tastaturbelegung, Zeile 1: die 1. Definition heisst \"Beenden\" statt \"SofortBeenden\""},
    {"alle auf einer Zeile", "1E A 2A SL FF X", "SofortBeenden A ; LangsamesLinksScrollen SL A ; ENDEDERLOGISCHENTASTEN", 2,
     {0x1E, 0xFF, 0xFF, 0xFF, 0}, {0x2A, 0x1E, 0xFF, 0xFF, 0x01}, nullptr},
    {"der spaetere Name gilt", "1E A 2A A FF X", "SofortBeenden A ;\nENDEDERLOGISCHENTASTEN", 1,
     {0x2A, 0xFF, 0xFF, 0xFF, 0x01}, {}, nullptr},
    {"nur das untere Byte", "11E A FF X", "SofortBeenden A ;\nENDEDERLOGISCHENTASTEN", 1, {0x1E, 0xFF, 0xFF, 0xFF, 0}, {},
     "n.txt: Block Tastencodes, Zeile 1: der Tastencode A ist groesser als FF"},
    {"ohne Paar FF", "1E A", "SofortBeenden A ;\nENDEDERLOGISCHENTASTEN", 1, {0x1E, 0xFF, 0xFF, 0xFF, 0}, {},
     "n.txt: Block Tastencodes, Zeile 1: die Datei endet ohne das Paar FF"},
    {"kein Tastencode", "1E A zz B 30 C FF X", "SofortBeenden A ;\nLangsamesLinksScrollen B , C ;\nENDEDERLOGISCHENTASTEN", 2,
     {0x1E, 0xFF, 0xFF, 0xFF, 0}, {0, 0xFF, 0xFF, 0xFF, 0},
     "n.txt: Block Tastencodes, Zeile 1: hier steht kein Paar aus Tastencode und Name"},
    {"unbekannte Taste", "1E A FF X", "SofortBeenden Q ;\nENDEDERLOGISCHENTASTEN", 1, {0, 0xFF, 0xFF, 0xFF, 0}, {},
     "Block Tastaturbelegung, Zeile 1: die Taste \"Q\" nennt n.txt nicht"},
    // Without its ";" a definition takes the next one's words as long as it has alternatives left.
    {"ohne Semikolon", "1E A 2A SL FF X", "SofortBeenden A\nLangsamesLinksScrollen SL ;\nLangsamesRechtsScrollen A ;\nENDEDERLOGISCHENTASTEN", 2,
     {0x1E, 0, 0x2A, 0xFF, 0x01}, {0x1E, 0xFF, 0xFF, 0xFF, 0},
     "die 2. Definition heisst \"LangsamesRechtsScrollen\" statt \"LangsamesLinksScrollen\""},
    {"ohne Endwort", "1E A FF X", "SofortBeenden A ;", 1, {0x1E, 0xFF, 0xFF, 0xFF, 0}, {},
     "Zeile 1: das Ende ENDEDERLOGISCHENTASTEN fehlt"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CLogMitschnitt log;
    EXPECT_EQ(lade(fall.namen, fall.tasten), fall.gelesen);
    EXPECT_EQ(alternative(1, 0), fall.eins);
    if (fall.gelesen > 1)
    {
      EXPECT_EQ(alternative(2, 0), fall.zwei);
    }
    if (fall.imLog == nullptr)
    {
      // Two definitions of 169: the rest have no keys, which is named; nothing else is.
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << log.zeile(CLog::EStufe::Fehler, "");
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "logische Tasten;"));
    }
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
  // Four names close an alternative: a fifth opens the next one, a "," directly after them gives an
  // empty one.
  lade("1E A 2A SL FF X", "SofortBeenden A A A A SL ;\nENDEDERLOGISCHENTASTEN");
  EXPECT_EQ(alternative(1, 0), (A{0x1E, 0x1E, 0x1E, 0x1E, 0}));
  EXPECT_EQ(alternative(1, 1), (A{0x2A, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(alternative(1, 2), leer);
  lade("1E A 2A SL FF X", "SofortBeenden A A A A , SL ;\nENDEDERLOGISCHENTASTEN");
  EXPECT_EQ(alternative(1, 1), leer);
  EXPECT_EQ(alternative(1, 2), (A{0x2A, 0xFF, 0xFF, 0xFF, 0x01}));
  EXPECT_EQ(alternative(1, 4), leer);

  // Without the end word reading stops after the definition of code 1023.
  std::string viele;
  for (int i = 0; i < 1100; ++i)
    viele += "SofortBeenden A ;\n";
  CLogMitschnitt log;
  EXPECT_EQ(lade("1E A FF X", viele), 1023);
  EXPECT_EQ(alternative(1023, 0), (A{0x1E, 0xFF, 0xFF, 0xFF, 0}));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "ab Zeile 2 stehen 168 Definitionen nicht unter ihrem Namen"))
    << log.zeile(CLog::EStufe::Fehler, "");
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "ENDEDERLOGISCHENTASTEN fehlt"));
  EXPECT_EQ(lade("", ""), 0);
}

// Taps faster than the frames, several keys one after the other and a burst of one key, polled between
// frames once or several times: the views, walked once per waiting state as the input facade does,
// see each press once, in order, and never two keys tapped one after the other down together.
TEST_F(CDITastaturVerarbeiterTest, TapsSchnellerAlsDieFramesZaehlenEinzeln)
{
  lade("01 ESC 1E A 1F S 1D CL FF X", "SofortBeenden A ;\nLangsamesLinksScrollen S ;\nLangsamesRechtsScrollen CL S ;\nENDEDERLOGISCHENTASTEN\n");
  for (int polls = 1; polls <= 3; ++polls)
  {
    tastatur->reset();
    std::string gesehen;
    // Twelve taps of A, then A, S; then Ctrl tapped before S (no chord); then the chord Ctrl+S.
    std::vector<std::pair<SDL_Scancode, bool>> folge;
    for (int i = 0; i < 12; ++i)
      folge.insert(folge.end(), {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_A, false}});
    folge.insert(folge.end(), {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_A, false}, {SDL_SCANCODE_S, true},
                               {SDL_SCANCODE_S, false}, {SDL_SCANCODE_LCTRL, true}, {SDL_SCANCODE_LCTRL, false},
                               {SDL_SCANCODE_S, true}, {SDL_SCANCODE_S, false}, {SDL_SCANCODE_LCTRL, true},
                               {SDL_SCANCODE_S, true}, {SDL_SCANCODE_S, false}, {SDL_SCANCODE_LCTRL, false}});
    for (const auto & [code, unten] : folge)
      druecke(code, unten);
    for (int i = 0; i < polls; ++i)
      tastatur->verarbeiteDITastatur();
    // The frames: one walk per waiting state.
    for (int frame = 0; frame < 40; ++frame)
      do
      {
        if (tastatur->wurdeTasteGeradeGedrueckt(1, true))
          gesehen += 'a';
        if (tastatur->wurdeTasteGeradeGedrueckt(2, true))
          gesehen += 's';
        if (tastatur->wurdeTasteGeradeGedrueckt(3, true))
          gesehen += 'S';
      } while (tastatur->naechsterZustand());
    EXPECT_EQ(gesehen, std::string(13, 'a') + "ssS") << polls << " polls";
  }
}

// The shipped key files damaged line by line as an edit does it: every damage places the same keys or
// is named with file and line, and the keys of the lines above it stay.
TEST_F(CDITastaturVerarbeiterTest, SchaedenDerMitgeliefertenDateienWerdenMitZeileGenannt)
{
  const std::string codes = mWurzel.lies("global/data/tastaturbelegung_ger.txt");
  const std::string tasten = mWurzel.lies("global/data/ScanCodeDolmetscher_ger.txt");
  // The table, one line a logical key, headed by the line of the key file that gives it.
  const auto tabelle = [&]() {
    std::ostringstream aus;
    for (int taste = 1; taste < 170; ++taste)
    {
      aus << taste;
      for (const auto & alternative : CDITastaturVerarbeiter::getZeile(taste))
        for (const std::uint8_t code : alternative)
          aus << ' ' << static_cast<int>(code);
      aus << '\n';
    }
    return aus.str();
  };
  const auto gleicheZeilen = [](int bis) {
    return [bis](const std::string & ganz, const std::string & gelesen) {
      const std::vector<std::string> a = teileInZeilen(ganz), b = teileInZeilen(gelesen);
      for (int i = 0; i < bis && i < static_cast<int>(a.size()); ++i)
        if (i >= static_cast<int>(b.size()) || a[static_cast<std::size_t>(i)] != b[static_cast<std::size_t>(i)])
          return false;
      return true;
    };
  };
  // The logical keys: the keys of every line above the damage stay.
  lade(codes, tasten);
  const std::string ganzTasten = tabelle();
  pruefeDatenDateiSchaeden(
    tasten, "t.txt",
    [&](const std::string & text) {
      lade(codes, text);
      return tabelle();
    },
    [&](const std::string & gelesen, int vorher) { return gleicheZeilen(vorher)(ganzTasten, gelesen); });
  // The scan codes: a damaged pair is left out, so only the keys that use it change.
  pruefeDatenDateiSchaeden(codes, "n.txt", [&](const std::string & text) {
    lade(text, tasten);
    return tabelle();
  });
}

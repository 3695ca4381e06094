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

TEST_F(CDITastaturVerarbeiterTest, KaputteDateienEndenOhneSchleife)
{
  // No FF pair, no end word: the readers stop at the end of the files and say so; a logical key given
  // again is named and the first one holds.
  std::string viele;
  for (int i = 0; i < 1100; ++i)
    viele += "SofortBeenden A ;\n";
  {
    CLogMitschnitt log;
    EXPECT_EQ(lade("1E A", viele), 1);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "n.txt: Block Tastencodes, Zeile 1: die Datei endet ohne das Paar FF"));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 2: die logische Taste SofortBeenden steht schon in Zeile 1"));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 1100: das Ende ENDEDERLOGISCHENTASTEN fehlt"));
  }
  EXPECT_EQ(lade("", ""), 0);
  CLogMitschnitt log;
  EXPECT_EQ(lade("zz", "SofortBeenden A"), 1);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Block Tastencodes, Zeile 1: der Tastencode ist keine Zahl"))
    << log.zeile(CLog::EStufe::Fehler, "");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Block Tastaturbelegung, Zeile 1: die Taste \"A\" nennt n.txt nicht"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 1: die logische Taste SofortBeenden: das \";\" fehlt"));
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
// is named with file and line, and the keys of the lines above it stay. A key line deleted or misspelt
// leaves that one logical key without keys, never shifts the others.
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

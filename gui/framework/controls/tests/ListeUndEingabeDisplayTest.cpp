#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/CListBox.h"
#include "gui/framework/controls/CTastaturEingabeFeld.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/BildBis.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CTextFeld.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <filesystem>

#include <gtest/gtest.h>

namespace
{
// A row with its number as text; it remembers whether it is selected.
class CNummernZeile : public CListBoxZeile
{
public:
  CNummernZeile(CListBox & box, int nummer) : CListBoxZeile(box, rechteckFuer(box)), mNummer(nummer)
  {
    auto * text = new CTextFeld(CRechteck(CIntvector2D(0, 0), box.getGroesseDerElemente()), 0xFFFFFFFFu, 0xFF204060u);
    text->setText(L"Zeile " + std::to_wstring(nummer));
    fuegeZu(text);
  }
  void wennNichtMehrSelektiert() override { gewaehlt = false; }
  void wennSelektiert() override { gewaehlt = true; }
  int getNummer() const { return mNummer; }
  bool gewaehlt = false;

private:
  static CRechteck & rechteckFuer(CListBox & box)
  {
    static CRechteck r;
    r = CRechteck(CIntvector2D(0, 0), box.getGroesseDerElemente());
    return r;
  }
  int mNummer;
};

class CListenHauptView : public AHauptView
{
};

class CFokusZaehler
{
public:
  void wenn(CTView *) { ++anzahl; }
  int anzahl = 0;
};

int xdotoolListe(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }
} // namespace

// A list box of ten rows in a scroll decorator and an entry field in a real window: synthetic clicks
// scroll the list and select a row, and typed keys reach the field through the exclusive keyboard walk.
TEST(ListeUndEingabeDisplayTest, GescrollteListeUndGetippterText)
{
  if (xdotoolListe("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  CTestDatenWurzel wurzel;
  const std::filesystem::path quelle = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global";
  std::filesystem::create_directories(wurzel.pfad() / "global/data");
  for (const char * datei : {"tastaturbelegung_ger.txt", "ScanCodeDolmetscher_ger.txt"})
    std::filesystem::copy_file(quelle / "data" / datei, wurzel.pfad() / "global/data" / datei);
  for (const char * datei :
       {"mauszeiger.png", "leer.png", "startmenue/allgemein/RahmenHorizontal.bmp", "startmenue/allgemein/RahmenVertikal.bmp",
        "steuerelemente/scroll_hoch_aus.png", "steuerelemente/scroll_hoch_an.png", "steuerelemente/scroll_runter_aus.png",
        "steuerelemente/scroll_runter_an.png", "steuerelemente/scroll_slider.png",
        "steuerelemente/scroll_slider_hintergrund.png"})
  {
    ASSERT_TRUE(std::filesystem::exists(quelle / "grafik" / datei)) << datei << " fehlt: das Ziel bilder baut es";
    std::filesystem::create_directories((wurzel.pfad() / "grafik" / datei).parent_path());
    std::filesystem::copy_file(quelle / "grafik" / datei, wurzel.pfad() / "grafik" / datei);
  }
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                  "{\n%ConfigDir% = benutzer/config/\n%Startmenue% = grafik/startmenue/\n"
                  "%Steuerelemente% = grafik/steuerelemente/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("PavrinListeTest", 320, 240, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager pavrin(fenster->getHandle(), 320, 240, 16, true);
    ASSERT_TRUE(pavrin.getGrafikEngine3D() && pavrin.getGrafikEngine3D()->istBereit());
    IDirectInput8A * di = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), pavrin.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      CListenHauptView haupt;
      // One column of rows 30 high; the window shows four of the ten.
      auto * box = new CListBox(CIntvector2D(10, 10), 200, 120, CIntvector2D(1, 4));
      std::vector<CNummernZeile *> zeilen;
      for (int i = 0; i < 10; ++i)
      {
        zeilen.push_back(new CNummernZeile(*box, i));
        box->fuegeZeileHinzu(zeilen.back());
      }
      auto * scroll = new CScrollDekorierer(*box, CRechteck(0, 0, 220, 120), 20);
      scroll->fuegeZu(box);
      scroll->setVerschiebeSchritt(30);
      haupt.fuegeZu(scroll);
      CRechteck feldRechteck(10, 160, 200, 24);
      auto * feld = new CTastaturEingabeFeld(feldRechteck, 0xFFFFFFFFu, 0, 0x1111);
      haupt.fuegeZu(feld);
      CFokusZaehler zaehler;
      CEreignisBehandler1<CFokusZaehler, CTView *> behandler(&zaehler, &CFokusZaehler::wenn);
      feld->AnmeldenAnFocusGehtVerloren(&behandler);
      eingabe.setView(&haupt);
      const auto bild = [&]
      {
        SDL_PumpEvents();
        eingabe.verarbeiteDI();
        eingabe.bearbeiteEingabe();
        haupt.zeigeDich();
        SDL_Delay(10);
      };
      const auto bisZu = [&](const std::function<bool()> & bedingung) { return bildBis(bild, bedingung); };
      const std::string fensterId = "$(xdotool search --name PavrinListeTest | head -1)";
      // The click comes once the window has seen the pointer there. (A move that waits for the pointer
      // to move would wait in vain when it is there already.)
      const auto klicke = [&](int x, int y, const std::function<bool()> & danach)
      {
        xdotoolListe("mousemove --window " + fensterId + " " + std::to_string(x) + " " + std::to_string(y));
        EXPECT_TRUE(bisZu([&] { return maus->getAktuellerZustand().getMausPosition() == CIntvector2D(x, y); }));
        xdotoolListe("click 1");
        return bisZu(danach);
      };
      ASSERT_EQ(xdotoolListe("search --name PavrinListeTest windowfocus --sync %1"), 0);
      ASSERT_TRUE(bisZu([&] { return SDL_GetKeyboardFocus() != nullptr; })) << "the window never got the keyboard";
      // The down button lies at (210, 110) to (230, 130) on the screen: two steps of one row.
      EXPECT_TRUE(klicke(220, 120, [&] { return scroll->getVerschiebung() == -30; }));
      EXPECT_TRUE(klicke(220, 120, [&] { return scroll->getVerschiebung() == -60; }));
      EXPECT_EQ(scroll->getVerschiebung(), -60);
      EXPECT_GT(scroll->getSchieberRahmen()->getScrollVerschiebung().getY(), 0);
      // (60, 30) on the screen is (50, 20) in the window and row 2 of the scrolled list.
      klicke(60, 30, [&] { return box->getGewaehlteZeile() != nullptr; });
      EXPECT_EQ(box->getGewaehlteZeile(), zeilen[2]);
      EXPECT_TRUE(zeilen[2]->gewaehlt);
      // The field takes the focus on the click and the typed keys; Enter gives it back once.
      EXPECT_TRUE(klicke(100, 170, [&] { return feld->hatDenFokus(); }));
      // Taps, never a held key: a key held past the display's key repeat types its letter again, and how
      // long a hold lasts in frames depends on the machine's load.
      const std::pair<const char *, std::wstring> tasten[] = {{"a", L"a"}, {"b", L"ab"}, {"1", L"ab1"}};
      for (const auto & tippen : tasten)
      {
        const std::size_t laenge = tippen.second.size();
        xdotoolListe(std::string("key ") + tippen.first);
        EXPECT_TRUE(bisZu([&] { return feld->getEingabeText().size() >= laenge; })) << tippen.first;
      }
      xdotoolListe("key Return");
      bisZu([&] { return !feld->hatDenFokus(); });
      // A last move of the pointer, seen only after the Return before it: a second loss of the focus
      // would have shown by then.
      const CIntvector2D vorher = maus->getAktuellerZustand().getMausPosition();
      xdotoolListe("mousemove --window " + fensterId + " 300 220");
      EXPECT_TRUE(bisZu([&] { return maus->getAktuellerZustand().getMausPosition() != vorher; }));
      EXPECT_EQ(feld->getEingabeText(), L"ab1");
      EXPECT_FALSE(feld->hatDenFokus());
      EXPECT_EQ(zaehler.anzahl, 1);
      feld->AbmeldenVonFocusGehtVerloren(&behandler);
      haupt.entferne(feld);
      haupt.entferne(scroll);
    }
    if (di != nullptr)
      di->Release();
    pavrin.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
  }
  fenster.reset();
  CRechteckeVerzeichnis::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
}

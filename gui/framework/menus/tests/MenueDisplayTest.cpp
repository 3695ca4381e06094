/*
 * Drives a menu with two command buttons in a real window and checks that one click delivers
 * exactly one command. The test first builds a small data root and a layout, then the window, the
 * graphics manager, the input handlers and the view tree, in that order, since each needs the ones
 * before it. A frame lambda pumps events, passes input on and draws, and it is repeated until an
 * expected state shows. Teardown runs the other way round, with the window going after the manager
 * that uses its handle.
 */
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/menus/AUnterMenue.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/BildBis.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/AHauptView.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace
{
// Two command buttons made from the shipped main-menu pictures; the menu writes down what it receives.
class CAnzeigeMenue : public AUnterMenue
{
public:
  // Both buttons fire the same event and differ only in the number they pass, so the number in
  // befehle tells which one was pressed. The pointer knopf is just overwritten on each pass.
  explicit CAnzeigeMenue(const CIntvector2D & groesse)
    : AUnterMenue(CViewRechteck(CRechteck(CIntvector2D(0, 0), groesse))),
      mBehandler(std::make_unique<CEreignisBehandler1<CAnzeigeMenue, int>>(this, &CAnzeigeMenue::wennBefehl))
  {
    mEreignis.anmelden(mBehandler.get());
    CMenueBefehlEreignisAusloesen * knopf = nullptr;
    for (int nummer : {1, 2})
      erstelleBefehlEreignisAusloesen(&knopf, "TM_Knopf" + std::to_string(nummer), 0,
                                      "%Startmenue%Hauptmenue/knopf_einzelspieler.png",
                                      "%Startmenue%Hauptmenue/knopf_einzelspieler_an.png", mEreignis, "TM_Knopf", nummer,
                                      L"Knopf", "TM_KnopfText");
  }
  // Members are destroyed in reverse order, mBehandler before mEreignis, so without this the event
  // would for a moment still list a handler that is gone.
  ~CAnzeigeMenue() override { mEreignis.abmelden(mBehandler.get()); }

  std::vector<int> befehle;

private:
  void wennBefehl(int nummer) { befehle.push_back(nummer); }

  CEreignis1<int> mEreignis;
  std::unique_ptr<CEreignisBehandler1<CAnzeigeMenue, int>> mBehandler;
};

class CMenueHauptView : public AHauptView
{
};

// Waits for xdotool to end and gives 0 only on success. A missing program also gives a non-zero
// value, which the test uses as its first check.
int xdotoolMenue(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }
} // namespace

// A menu of buttons in a real window, clicked through synthetic X input: the input goes through SDL,
// the input stand-in, the handlers, the facade and the view tree; the button under the click fires its
// command once, on the release, and the frames are drawn meanwhile.
TEST(MenueDisplayTest, EinKlickAufEinenMenueKnopfLoestSeinenBefehlEinmalAus)
{
  if (xdotoolMenue("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  CTestDatenWurzel wurzel;
  const std::filesystem::path quelle = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global";
  std::filesystem::create_directories(wurzel.pfad() / "global/data");
  std::filesystem::create_directories(wurzel.pfad() / "grafik/startmenue/Hauptmenue");
  for (const char * datei : {"tastaturbelegung_ger.txt", "ScanCodeDolmetscher_ger.txt"})
    std::filesystem::copy_file(quelle / "data" / datei, wurzel.pfad() / "global/data" / datei);
  for (const char * datei : {"mauszeiger.png", "leer.png", "startmenue/Hauptmenue/knopf_einzelspieler.png",
                             "startmenue/Hauptmenue/knopf_einzelspieler_an.png"})
  {
    ASSERT_TRUE(std::filesystem::exists(quelle / "grafik" / datei)) << datei << " fehlt: das Ziel bilder baut es";
    std::filesystem::copy_file(quelle / "grafik" / datei, wurzel.pfad() / "grafik" / datei);
  }
  // With this entry "%Startmenue%Hauptmenue/..." leads to grafik/startmenue/Hauptmenue, where the
  // button pictures were copied above.
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                  "{\n%ConfigDir% = benutzer/config/\n%Startmenue% = grafik/startmenue/\n}\n");
  // Both directories keep state beyond a single object, so they are emptied before the layout is
  // entered; resetting later would drop the rectangles again.
  CPfadeVerzeichnis::zuruecksetzen();
  CRechteckeVerzeichnis::zuruecksetzen();
  {
    CRechteckeVerzeichnis layout;
    layout.setRechteck("TM_Knopf1", CFloatRechteck(10.0f, 20.0f, 60.0f, 20.0f));
    // Percentages of the 320 by 240 menu: x 10 % is 32, width 60 % is 192, y 50 % is 120 and
    // height 20 % is 48. The first button ends at y 96, so the two do not overlap.
    layout.setRechteck("TM_Knopf2", CFloatRechteck(10.0f, 50.0f, 60.0f, 20.0f));
    layout.setRechteck("TM_KnopfText", CFloatRechteck(0.0f, 20.0f, 100.0f, 60.0f));
  }
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("PavrinMenueTest", 320, 240, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager pavrin(fenster->getHandle(), 320, 240, 16, true);
    ASSERT_TRUE(pavrin.getGrafikEngine3D() && pavrin.getGrafikEngine3D()->istBereit());
    IDirectInput8A * di = nullptr;
    // The keyboard handler comes first because the mouse handler takes it as an argument. Both are
    // handed to eingabe below and not deleted here; maus is kept to read the pointer position.
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), pavrin.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      CMenueHauptView haupt;
      auto * menue = new CAnzeigeMenue(CIntvector2D(320, 240));
      haupt.fuegeZu(menue);
      eingabe.setView(&haupt);
      const auto bild = [&]
      {
        // SDL gathers new window and mouse events only when pumped, so this comes before the input
        // is read and passed on to the views.
        SDL_PumpEvents();
        eingabe.verarbeiteDI();
        eingabe.bearbeiteEingabe();
        haupt.zeigeDich();
        SDL_Delay(10);
      };
      // The pointer is somewhere the window never reports, so that its arrival shows.
      xdotoolMenue("mousemove 1000 1000");
      // Tried again frame by frame, since the X server may not list the new window at once.
      ASSERT_TRUE(bildBis(bild, [] { return xdotoolMenue("search --name PavrinMenueTest windowfocus %1") == 0; }));
      // The second button covers (32, 120) to (224, 168); the mouse rests on it before the click.
      const auto zeigerBei = [&](int x, int y) {
        return maus->getAktuellerZustand().getMausPosition() == CIntvector2D(x, y);
      };
      EXPECT_EQ(xdotoolMenue("search --name PavrinMenueTest mousemove --window %1 120 140"), 0);
      // The click goes wherever the pointer is, so the test waits until the input side has seen it
      // on the button.
      ASSERT_TRUE(bildBis(bild, [&] { return zeigerBei(120, 140); }));
      EXPECT_EQ(xdotoolMenue("click 1"), 0);
      // Stops at the first command of either button; the number and the count are checked further
      // down.
      EXPECT_TRUE(bildBis(bild, [&] { return !menue->befehle.empty(); }));
      // A last move, seen only after the click's release: by then a second command would have come.
      EXPECT_EQ(xdotoolMenue("search --name PavrinMenueTest mousemove --window %1 300 20"), 0);
      // x 300 lies right of both buttons, which end at 224, so this move cannot touch one.
      EXPECT_TRUE(bildBis(bild, [&] { return zeigerBei(300, 20); }));
      EXPECT_EQ(menue->befehle, (std::vector<int>{2}));
      // Has to follow the last look at menue->befehle, as the menu leaves the tree here.
      haupt.entferne(menue);
    }
    if (di != nullptr)
      di->Release();
    // Done while the manager still lives, since the factory is reached through it.
    pavrin.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
  }
  fenster.reset();
  // Leaves neither this layout nor the paths of the temporary data root to later tests.
  CRechteckeVerzeichnis::zuruecksetzen();
  CPfadeVerzeichnis::zuruecksetzen();
}

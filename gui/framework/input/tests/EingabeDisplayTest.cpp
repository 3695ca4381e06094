#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/BildBis.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "platform/windows/CProgrammFenster.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace
{
// Counts the clicks and the presses of the key "a" that reach it.
class CEingabeZeuge : public CTView
{
public:
  explicit CEingabeZeuge(const CRechteck & r) : CTView(CViewRechteck(r, CIntvector2D(320, 240))) {}
  int klicks = 0;
  int tasten = 0;

private:
  void verarbeiteMausEingabe(CMausZustand * maus) override { klicks += maus->wurdeLinkeMausTasteGedrueckt() ? 1 : 0; }
  void verarbeiteTastaturEingabe(CTastaturZustand * tastatur) override
  {
    tasten += tastatur->wurdeTasteGeradeGedrueckt(STastenBlick::a, true) ? 1 : 0;
  }
};

int xdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }
} // namespace

// Synthetic X input reaches a view through SDL, the DirectInput stand-in, the handlers and the facade.
// The pointer starts in a corner of the display and the window shows a picture of half its size
// scaled up: the click lands on the small view under the pointer all the same.
TEST(EingabeDisplayTest, EinKlickUndEineTasteErreichenEineView)
{
  if (xdotool("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  xdotool("mousemove 1 1");
  CTestDatenWurzel wurzel;
  const std::filesystem::path daten = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data";
  std::filesystem::create_directories(wurzel.pfad() / "global/data");
  for (const char * datei : {"tastaturbelegung_ger.txt", "ScanCodeDolmetscher_ger.txt"})
    std::filesystem::copy_file(daten / datei, wurzel.pfad() / "global/data" / datei);
  CPfadeVerzeichnis::zuruecksetzen();
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("PavrinEingabeTest", 640, 480, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager pavrin(fenster->getHandle(), 320, 240, 16, true);
    IDirectInput8A * di = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), pavrin.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      std::vector<std::string> protokoll;
      CProtokollHauptView wurzelView(protokoll);
      auto * zeuge = new CEingabeZeuge(CRechteck(90, 90, 20, 20));
      wurzelView.fuegeZu(zeuge);
      eingabe.setView(&wurzelView);
      const auto bild = [&] {
        SDL_PumpEvents();
        eingabe.verarbeiteDI();
        eingabe.bearbeiteEingabe();
        SDL_Delay(10);
      };
      // The window takes the focus once it is on the display; a tap, so that no key repeat can come.
      ASSERT_TRUE(bildBis(bild, [] { return xdotool("search --name PavrinEingabeTest windowfocus %1") == 0; }));
      ASSERT_TRUE(bildBis(bild, [] { return SDL_GetKeyboardFocus() != nullptr; }));
      // The click comes once the window has seen the pointer arrive.
      const CIntvector2D ecke = maus->getAktuellerZustand().getMausPosition();
      EXPECT_EQ(xdotool("search --name PavrinEingabeTest mousemove --window %1 200 200"), 0);
      ASSERT_TRUE(bildBis(bild, [&] { return maus->getAktuellerZustand().getMausPosition() != ecke; }));
      EXPECT_EQ(xdotool("click 1 key a"), 0);
      EXPECT_TRUE(bildBis(bild, [&] { return zeuge->klicks > 0 && zeuge->tasten > 0; }));
      // A last move of the pointer, seen only after everything sent before it: nothing counts twice.
      const CIntvector2D vorher = maus->getAktuellerZustand().getMausPosition();
      EXPECT_EQ(xdotool("search --name PavrinEingabeTest mousemove --window %1 20 20"), 0);
      EXPECT_TRUE(bildBis(bild, [&] { return maus->getAktuellerZustand().getMausPosition() != vorher; }));
      EXPECT_EQ(zeuge->klicks, 1);
      EXPECT_EQ(zeuge->tasten, 1);
      wurzelView.entferne(zeuge);
    }
    if (di != nullptr)
      di->Release();
  }
  fenster.reset();
  CPfadeVerzeichnis::zuruecksetzen();
}

#include "app/CAnwendungStartBildschirm.h"
#include "foundation/CEreignisBehandler1.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/startscreens/CHauptMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"

#include <gtest/gtest.h>

namespace
{
struct STickZaehler
{
  void wenn(std::uint32_t) { ++anzahl; }
  int anzahl = 0;
  CEreignisBehandler1<STickZaehler, std::uint32_t> verbindung{this, &STickZaehler::wenn};
};
} // namespace

// The controller is stepped on every pass, a frame is due at most once per 40 ms, and the
// application is finished once the controller is.
TEST(CAnwendungStartBildschirmTest, SteuerungJedenDurchlaufFrameAlle40ms)
{
  CPavrinTestUmgebung u;
  CAnwendungStartBildschirm anwendung;
  CHauptMenueHinterGurndUndSteuerung * steuerung = anwendung.getSteuerung();
  ASSERT_NE(steuerung, nullptr);
  EXPECT_NE(dynamic_cast<CHauptMenue *>(steuerung->getAktuellerScreen()), nullptr);
  STickZaehler zaehler;
  steuerung->anmeldenAnTickcountEreignbis(&zaehler.verbindung);
  int frames = 0;
  for (int i = 0; i < 3; ++i)
    frames += anwendung.istFrameFaellig() ? 1 : 0;
  EXPECT_EQ(zaehler.anzahl, 3);
  EXPECT_LE(frames, 1);
  EXPECT_FALSE(anwendung.istBeendet());
  steuerung->beenden();
  anwendung.istFrameFaellig();
  EXPECT_TRUE(anwendung.istBeendet());
  steuerung->abmeldenVonTickcountEreignbis(&zaehler.verbindung);
}

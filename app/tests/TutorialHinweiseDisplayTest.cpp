// The first tutorial chapter as a player meets it, drawn by the real engine in windows of several
// sizes on its beach map: the adviser he hires opens his window beside the play area, so that the
// middle of the map, where he clicks the airport for his advertisement, stays in view; the window
// leaves the hint panel, the status bar and the overview map whole, as every in-game window does.
// The frames are kept in the test reports' folder "tutorial".

#include "app/CSpieloberflaeche.h"
#include "app/CStatusLeiste.h"
#include "app/CUebersichtskarte.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace
{
class TutorialHinweiseDisplayTest : public CSpielFensterDisplayTestBasis,
                                    public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  TutorialHinweiseDisplayTest()
    : CSpielFensterDisplayTestBasis("TutorialHinweise", "%Szenarien%tutorial_01.dat", GetParam().first,
                                    GetParam().second),
      mBreite(GetParam().first), mHoehe(GetParam().second)
  {
    mBerichtsOrdner = "tutorial";
  }

  // Pixels of a rectangle on screen that differ between two frames of this window's size.
  int verschieden(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, const CRechteck & r) const
  {
    int n = 0;
    for (int y = std::max(0, r.getPositionY()); y < std::min(mHoehe, r.getPositionY() + r.getHoehe()); ++y)
      for (int x = std::max(0, r.getPositionX()); x < std::min(mBreite, r.getPositionX() + r.getBreite()); ++x)
      {
        const auto i = static_cast<std::size_t>(y * mBreite + x);
        n += a[i] != b[i] ? 1 : 0;
      }
    return n;
  }
  // Where a view stands on screen.
  CRechteck aufDemSchirm(CTView & view)
  {
    const CIntvector2D mitte = mitteAufDemSchirm(view);
    return CRechteck(mitte.getX() - view.getBreite() / 2, mitte.getY() - view.getHoehe() / 2, view.getBreite(),
                     view.getHoehe());
  }
  std::vector<D3DCOLOR> frame(const std::string & name)
  {
    return bild((name + "_" + std::to_string(mBreite) + "x" + std::to_string(mHoehe)).c_str());
  }

  const int mBreite;
  const int mHoehe;
};
} // namespace

TEST_P(TutorialHinweiseDisplayTest, BeraterFensterLaesstDieMitteDerKarteFrei)
{
  CTutorialIngameAnzeiger * hinweise = anwendung->getSpieloberflaeche()->getTutorialIngameAnzeiger();
  ASSERT_NE(hinweise, nullptr) << "a tutorial chapter shows its hints";
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  lokal.getKonto().setStartGeld(1000000);
  CAngestellter * berater = lokal.stelleAngestelltenEin("Berater");
  ASSERT_NE(berater, nullptr);

  zustand().schliesseOffenesMenue(); // the game opens with the victory window
  // The drawers fill their lists over the first frames: the map is compared once it stands still.
  std::vector<D3DCOLOR> ohne = frame("ohne_fenster");
  const CRechteck ganz(0, 0, mBreite, mHoehe);
  for (int i = 0; i < 50; ++i)
  {
    std::vector<D3DCOLOR> naechstes = frame("ohne_fenster");
    const bool steht = verschieden(naechstes, ohne, ganz) == 0;
    ohne = std::move(naechstes);
    if (steht)
      break;
  }
  zustand().oeffneMenueAngestellter(berater);
  ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Berater);
  const std::vector<D3DCOLOR> mit = frame("berater_fenster");

  // The middle of the map, which fills the window above the status bar: an eighth of its width and a
  // sixth of its height round the centre, where the player looks and clicks.
  const int hoch = aufDemSchirm(*anwendung->getSpieloberflaeche()->getStatusLeiste()).getPositionY();
  const CRechteck mitte(mBreite * 7 / 16, hoch * 5 / 12, mBreite / 8, hoch / 6);
  EXPECT_EQ(verschieden(mit, ohne, mitte), 0) << "the adviser's window leaves the middle of the map in view";
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), mBreite, mHoehe);
  EXPECT_GT(verschieden(mit, ohne, fenster), fenster.getBreite() * fenster.getHoehe() / 2) << "the window shows";
  EXPECT_EQ(verschieden(mit, ohne, aufDemSchirm(*hinweise)), 0) << "the hints stay whole";
  EXPECT_EQ(verschieden(mit, ohne, aufDemSchirm(*anwendung->getSpieloberflaeche()->getStatusLeiste())), 0) << "the status bar stays whole";
  EXPECT_EQ(verschieden(mit, ohne, aufDemSchirm(*anwendung->getSpieloberflaeche()->getUebersichtskarte())), 0)
    << "the overview map stays whole";

  // Every window of the game stands at the same place: the staff, building and victory windows too.
  for (TMenue menue : {MENUE_AngestelltenUebersicht, MENUE_Architekt, MENUE_Manager, MENUE_Sieg})
  {
    SCOPED_TRACE(static_cast<int>(menue));
    zustand().oeffneMenue(menue);
    ASSERT_EQ(zustand().getOffenesMenue(), menue);
    const std::vector<D3DCOLOR> anderes = frame("fenster_" + std::to_string(static_cast<int>(menue)));
    EXPECT_EQ(verschieden(anderes, ohne, mitte), 0);
    EXPECT_EQ(verschieden(anderes, ohne, aufDemSchirm(*hinweise)), 0);
  }
  zustand().schliesseOffenesMenue();
}

INSTANTIATE_TEST_SUITE_P(Fenstergroessen, TutorialHinweiseDisplayTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024},
                                           std::pair{640, 480}, std::pair{1280, 720}));

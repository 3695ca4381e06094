// The hint panel of a tutorial chapter, drawn by the real engine in a window on the shipped beach
// map: the in-game windows that open over it cover it where they overlap, and it shows beside them.
// The frames are kept in the test reports' folder "tutorial".

#include "app/CSpieloberflaeche.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
class TutorialHinweiseDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  TutorialHinweiseDisplayTest() : CSpielFensterDisplayTestBasis("TutorialHinweise", "%Szenarien%tutorial_01.dat")
  {
    mBerichtsOrdner = "tutorial";
  }
};
} // namespace

TEST_F(TutorialHinweiseDisplayTest, FensterLiegenUeberDenHinweisen)
{
  CTutorialIngameAnzeiger * hinweise = anwendung->getSpieloberflaeche()->getTutorialIngameAnzeiger();
  ASSERT_NE(hinweise, nullptr) << "a tutorial chapter shows its hints";
  const CIntvector2D mitte = mitteAufDemSchirm(*hinweise);
  const CRechteck tafel(mitte.getX() - hinweise->getBreite() / 2, mitte.getY() - hinweise->getHoehe() / 2,
                        hinweise->getBreite(), hinweise->getHoehe());
  const CRechteck fenster = menueRechteck();
  const int links = std::max(tafel.getPositionX(), fenster.getPositionX());
  const int oben = std::max(tafel.getPositionY(), fenster.getPositionY());
  const int rechts = std::min(tafel.getPositionX() + tafel.getBreite(), fenster.getPositionX() + fenster.getBreite());
  const int unten = std::min(tafel.getPositionY() + tafel.getHoehe(), fenster.getPositionY() + fenster.getHoehe());
  ASSERT_TRUE(links < rechts && oben < unten) << "the panel and the windows share a place on screen";
  const CRechteck gemeinsam(links, oben, rechts - links, unten - oben);
  // Left of the windows the panel stands alone.
  const CRechteck daneben(tafel.getPositionX(), tafel.getPositionY(), fenster.getPositionX() - tafel.getPositionX(),
                          tafel.getHoehe());
  ASSERT_GT(daneben.getBreite(), 0);

  // How much the panel changes the frame in the shared place: alone over the map, and under a window,
  // which lets only a little of what is behind it through.
  const auto wirkung = [&](const std::vector<D3DCOLOR> & mit, const std::vector<D3DCOLOR> & ohne) {
    long summe = 0;
    for (int y = gemeinsam.getPositionY(); y < gemeinsam.getPositionY() + gemeinsam.getHoehe(); ++y)
      for (int x = gemeinsam.getPositionX(); x < gemeinsam.getPositionX() + gemeinsam.getBreite(); ++x)
      {
        const auto i = static_cast<std::size_t>(y * fensterBreite + x);
        for (int schiebe : {0, 8, 16})
          summe += std::abs(static_cast<int>((mit[i] >> schiebe) & 0xFF) - static_cast<int>((ohne[i] >> schiebe) & 0xFF));
      }
    return summe;
  };
  zustand().schliesseOffenesMenue(); // the game opens with the victory window
  const std::vector<D3DCOLOR> nurTafel = bild("hinweise_ohne_fenster");
  hinweise->setSichtbar(false);
  const std::vector<D3DCOLOR> nurKarte = bild("ohne_hinweise_und_fenster");
  hinweise->setSichtbar(true);
  const long allein = wirkung(nurTafel, nurKarte);
  ASSERT_GT(allein, 100000) << "the panel shows in the shared place";
  for (TMenue menue : {MENUE_AngestelltenUebersicht, MENUE_Architekt, MENUE_Manager})
  {
    SCOPED_TRACE(static_cast<int>(menue));
    zustand().oeffneMenue(menue);
    ASSERT_EQ(zustand().getOffenesMenue(), menue);
    const std::vector<D3DCOLOR> mit =
      bild(menue == MENUE_AngestelltenUebersicht ? "hinweise_unter_dem_fenster" : "hinweise_fenster");
    hinweise->setSichtbar(false);
    const std::vector<D3DCOLOR> ohne = bild("fenster_ohne_hinweise");
    hinweise->setSichtbar(true);
    EXPECT_LT(wirkung(mit, ohne) * 2, allein) << "the window lies over the panel: " << wirkung(mit, ohne) << " of " << allein;
    EXPECT_GT(unterschiede(mit, ohne, daneben), 100) << "the panel shows beside the window";
    zustand().schliesseOffenesMenue();
  }
}

// The shipped beach map drawn by the game view with its landscape, road, vegetation and building
// drawers: its roads through the forest at both zoom factors, and its corner, where the view looks
// past the map. The frames are kept as PNG files in "bilder/" of the build folder's test reports, so
// that a person can look at the scene as a player would.

#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/drawing/CAnimationsManager.h"
#include "platform/d3d/CBildDatei.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using FaZ = ESpielAnsichtsZeichner;

class SpielAnsichtsBilderDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  SpielAnsichtsBilderDisplayTest()
    : CStrandKarteDisplayTestBasis("SpielAnsichtsBilder", {FaZ::Untergrund, FaZ::Uebergang, FaZ::Brandung, FaZ::Wasser,
                                                    FaZ::FusswegNachUntergrund, FaZ::FusswegNachUntergrundZwei,
                                                    FaZ::Fussweg, FaZ::SpielerStrasse, FaZ::KartenStrasse,
                                                    FaZ::Gestruepp, FaZ::Gebaeude, FaZ::AnimationsObjekte})
  {
  }
  void SetUp() override
  {
    mBilder = berichtsOrdner("bilder");
    CStrandKarteDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    // The building drawer takes its animations from the animation manager of the game.
    animationen = std::make_unique<CAnimationsManager>(manager->getNorveltManager().getAnimationsFabrik(),
                                                       AWegeSystemKlient::getWegeSystem());
  }
  void TearDown() override
  {
    ansicht.reset();
    animationen.reset();
    CStrandKarteDisplayTestBasis::TearDown();
  }
  // Zoom and centre at once, as a saved view state sets them: the view's position is the pixel
  // position of its upper left corner in the flat picture of the map.
  void zeige(float zoom, const CKoordinate & mitte)
  {
    const CIntvector2D p = mitte.getAlsAbsolutePixelKoordinateFlach();
    const int x = p.getX() - static_cast<int>(mcGroesse / 2 * zoom), y = p.getY() - static_cast<int>(mcGroesse / 4 * zoom);
    std::istringstream text("SpielZustand " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(zoom) +
                            " " + std::to_string(zoom));
    text >> *zustand;
    zustand->setSpielAnsichtsPosition(CIntvector2D(x, y));
  }
  void behalte(const std::string & name)
  {
    std::error_code fehler;
    std::filesystem::create_directories(mBilder, fehler);
    EXPECT_TRUE(CBildDatei::speicherePNG((mBilder / name).string(), mcGroesse, mcGroesse, pixel, fehler))
      << fehler.message();
  }
  // Pixels of the background colour (black).
  int hintergrund() const
  {
    int n = 0;
    for (D3DCOLOR p : pixel)
      n += (p & 0x00FFFFFFu) == 0 ? 1 : 0;
    return n;
  }

  std::filesystem::path mBilder;
  std::unique_ptr<CAnimationsManager> animationen;
  CSzDetailStufe mDetail{2}; // the pictures at full size
};
} // namespace

TEST_F(SpielAnsichtsBilderDisplayTest, KarteMitStrassenUndWaldBeiZoomEinsUndZweiUndAmKartenrand)
{
  const CKoordinate mitte(map->getAnzahlSpalten() / 2 & ~1, map->getAnzahlZeilen() / 2 & ~1);
  macheAnsicht();
  zeige(1.0f, mitte);
  ASSERT_NO_FATAL_FAILURE(zeichne());
  const std::vector<D3DCOLOR> zoom1 = pixel;
  behalte("karte_zoom1.png");
  EXPECT_LT(hintergrund(), mcGroesse * mcGroesse / 100) << "the land fills the view";
  zeige(2.0f, mitte);
  ASSERT_NO_FATAL_FAILURE(zeichne());
  behalte("karte_zoom2.png");
  int anders = 0;
  for (std::size_t i = 0; i < pixel.size(); ++i)
    anders += pixel[i] != zoom1[i] ? 1 : 0;
  EXPECT_GT(anders, mcGroesse * mcGroesse / 2) << "the two zoom factors show the map differently";
  EXPECT_LT(hintergrund(), mcGroesse * mcGroesse / 50) << "beyond the coast lies the open sea";

  // At the map's corner the view looks past the map: the open sea lies there, not the background.
  zeige(1.0f, CKoordinate(2, 2));
  ASSERT_NO_FATAL_FAILURE(zeichne());
  behalte("kartenecke_zoom1.png");
  EXPECT_LT(hintergrund(), mcGroesse * mcGroesse / 50) << "the outside of the map is drawn as sea";
}

// The view stops at the map's edge: on the shipped beach map, zoomed all the way out, the player
// holds the arrow keys towards each corner for a long while; every frame then shows the landscape and
// the sea around it, never the empty background beyond, and the view's rectangle stays on the map.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/framework/views/KTasten.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace
{
struct SKrTasten : KTasten
{
  static constexpr int links = mcTC_LangsamesLinksScrollen, rechts = mcTC_LangsamesRechtsScrollen,
                       hoch = mcTC_LangsamesHochScrollen, runter = mcTC_LangsamesRunterScrollen;
};

class KartenRandDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  KartenRandDisplayTest() : CSpielFensterDisplayTestBasis("KartenRand") {}

  // Holds the keys for as many game steps; each step lets the view move once.
  void halte(const std::set<int> & tasten, int schritte)
  {
    CKnopfTestTastatur tastatur;
    tastatur.gehalten = tasten;
    for (int i = 0; i < schritte; ++i)
    {
      CSLSimulation::getSimulation().schritt();
      CTastaturZustand t(&tastatur);
      anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&t);
    }
  }
};
} // namespace

TEST_F(KartenRandDisplayTest, PfeiltastenHaltenAmKartenRand)
{
  CSLSimulation::pausiere(false);
  zustand().schliesseOffenesMenue();
  zustand().setZoomfaktorSpielansicht(2.0f);
  for (int i = 0; i < 20; ++i)
    manager->schritt();
  ASSERT_EQ(zustand().getZoomfaktorSpielansicht(), 2.0f);
  const CMap & map = *CSLSimulation::getSimulation().getMap();
  const CIntvector2D letztes(map.Koordinate2PixelFlachFloat(CKoordinate(map.getGroesse() - CIntvector2D(1, 1))));
  // Long enough to cross the whole map at the far zoom: 28 flat pixels a step.
  const int schritte = std::max(letztes.getX(), letztes.getY()) / 28 + 50;

  struct SEcke
  {
    std::set<int> tasten;
    const char * name;
  };
  const SEcke ecken[] = {{{SKrTasten::links, SKrTasten::hoch}, "kartenrand_oben_links"},
                         {{SKrTasten::rechts, SKrTasten::hoch}, "kartenrand_oben_rechts"},
                         {{SKrTasten::rechts, SKrTasten::runter}, "kartenrand_unten_rechts"},
                         {{SKrTasten::links, SKrTasten::runter}, "kartenrand_unten_links"}};
  for (const SEcke & ecke : ecken)
  {
    halte(ecke.tasten, schritte);
    const CIntvector2D p = zustand().getSpielansichtsPosition();
    const CIntvector2D sichtbar = spielAnsicht().getGroesse() * 2;
    EXPECT_GE(p.getX(), -75) << ecke.name;
    EXPECT_GE(p.getY(), -44) << ecke.name;
    EXPECT_LE(p.getX() + sichtbar.getX(), letztes.getX() + 75) << ecke.name;
    EXPECT_LE(p.getY() + sichtbar.getY(), letztes.getY() + 44) << ecke.name;

    // The frame above the status bar: no pixel of the bare background.
    const std::vector<D3DCOLOR> pixel = bild(ecke.name);
    ASSERT_EQ(pixel.size(), static_cast<std::size_t>(fensterBreite * fensterHoehe));
    int schwarz = 0;
    for (int y = 0; y < fensterHoehe * 9 / 10; ++y)
      for (int x = 0; x < fensterBreite; ++x)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        schwarz += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 24 ? 1 : 0;
      }
    EXPECT_LT(schwarz, fensterBreite * fensterHoehe / 200) << ecke.name << ": the background shows beyond the map";
  }
}

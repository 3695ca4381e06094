// Each world's free game looks like its own world, drawn by the real engine in a window: at spots
// spread over the map, the ground of the savanna is warm and dry and that of the deep sea lies in
// blue-green light, both clearly apart from the beach's green meadows, and their vegetation is no
// leafy forest, while the same measure finds the forest on the beach.

#include "gui/drawing/tests/StrandKarteDisplayTestHilfen.h"
#include "simulation/core/CSafariWelt.h"
#include "simulation/core/CStrandWelt.h"
#include "simulation/core/CTiefseeWelt.h"

#include <array>
#include <cmath>
#include <string>

namespace
{
struct SWeltBild
{
  // The ground's mean colour, and of the pixels the vegetation changed: how many, how many leaf green.
  std::array<double, 3> boden{};
  double bodenBlattGruen = 0;
  int pflanzen = 0;
  int pflanzenBlattGruen = 0;
};

class WeltenDisplayTest : public CStrandKarteDisplayTestBasis
{
protected:
  WeltenDisplayTest() : CStrandKarteDisplayTestBasis("Welten", {}, nullptr) {}

  static bool blattGruen(D3DCOLOR c) { return gruen(c) > rot(c) + 15 && gruen(c) > blau(c) + 15; }

  // The world's free game, looked at on a grid of spots over its map.
  SWeltBild schaueAn(const std::string & welt, const char * karte)
  {
    SWeltBild bild;
    starte(welt.c_str(), karte);
    if (HasFatalFailure() || map == nullptr)
      return bild;
    using E = ESpielAnsichtsZeichner;
    const int spalten = map->getAnzahlSpalten(), zeilen = map->getAnzahlZeilen();
    double bodenPixel = 0;
    for (const auto & [fs, fz] : {std::pair{0.5, 0.5}, std::pair{0.3, 0.3}, std::pair{0.7, 0.3}, std::pair{0.3, 0.7},
                                  std::pair{0.7, 0.7}})
    {
      const CKoordinate feld(static_cast<int>(spalten * fs), static_cast<int>(zeilen * fz));
      nurZeichner({E::Untergrund, E::Uebergang});
      const std::vector<D3DCOLOR> ohne = zeichneUm(feld);
      nurZeichner({E::Untergrund, E::Uebergang, E::Gestruepp});
      const std::vector<D3DCOLOR> mit = zeichneUm(feld);
      EXPECT_EQ(ohne.size(), mit.size());
      if (ohne.size() != mit.size() || ohne.empty())
        continue;
      // The middle half of the picture, clear of the map's edge at every spot.
      for (int y = mcGroesse / 4; y < mcGroesse * 3 / 4; ++y)
        for (int x = mcGroesse / 4; x < mcGroesse * 3 / 4; ++x)
        {
          const std::size_t i = static_cast<std::size_t>(y * mcGroesse + x);
          bild.boden[0] += rot(ohne[i]);
          bild.boden[1] += gruen(ohne[i]);
          bild.boden[2] += blau(ohne[i]);
          bild.bodenBlattGruen += blattGruen(ohne[i]) ? 1 : 0;
          ++bodenPixel;
          if (mit[i] != ohne[i])
          {
            ++bild.pflanzen;
            bild.pflanzenBlattGruen += blattGruen(mit[i]) ? 1 : 0;
          }
        }
    }
    if (bodenPixel > 0)
    {
      for (double & kanal : bild.boden)
        kanal /= bodenPixel;
      bild.bodenBlattGruen /= bodenPixel;
    }
    return bild;
  }
};

std::string farbe(const std::array<double, 3> & f)
{
  return "(" + std::to_string(std::lround(f[0])) + "," + std::to_string(std::lround(f[1])) + "," +
         std::to_string(std::lround(f[2])) + ")";
}

double abstand(const std::array<double, 3> & a, const std::array<double, 3> & b)
{
  return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}
} // namespace

TEST_F(WeltenDisplayTest, SavanneUndTiefseeZeigenNichtDenWaldDesStrandes)
{
  const SWeltBild strand = schaueAn(CStrandWelt::mStrandWeltName, "freiesspiel_strand.dat");
  ASSERT_FALSE(HasFatalFailure());
  // The measure sees the forest where it stands: the beach's trees are leafy green.
  ASSERT_GT(strand.pflanzen, 5000) << "the beach map has vegetation at the spots looked at";
  EXPECT_GT(strand.pflanzenBlattGruen, strand.pflanzen / 4);

  struct SFall
  {
    const std::string & welt;
    const char * karte;
  };
  for (const SFall & fall : {SFall{CSafariWelt::mSafariWeltName, "freiesspiel_safari.dat"},
                             SFall{CTiefseeWelt::mTiefseeWeltName, "freiesspiel_tiefsee.dat"}})
  {
    SCOPED_TRACE(fall.welt);
    TearDown();
    SetUp();
    ASSERT_FALSE(HasFatalFailure());
    const SWeltBild bild = schaueAn(fall.welt, fall.karte);
    ASSERT_FALSE(HasFatalFailure());
    // Its own ground, clearly apart from the beach map's, and hardly a pixel of meadow green.
    EXPECT_GT(abstand(bild.boden, strand.boden), 40.0)
      << "ground " << farbe(bild.boden) << ", beach " << farbe(strand.boden);
    EXPECT_LT(bild.bodenBlattGruen, 0.05) << "ground " << farbe(bild.boden);
    if (fall.welt == CSafariWelt::mSafariWeltName)
      EXPECT_TRUE(bild.boden[0] > bild.boden[2] + 40 && bild.boden[0] >= bild.boden[1])
        << "dry warm ground, not " << farbe(bild.boden);
    else
      EXPECT_GT(bild.boden[2], bild.boden[0] + 20) << "ground in blue-green light, not " << farbe(bild.boden);
    // Its own vegetation: plenty of it, and none of it the beach's leafy forest.
    EXPECT_GT(bild.pflanzen, 5000);
    EXPECT_LT(bild.pflanzenBlattGruen, bild.pflanzen / 12)
      << bild.pflanzenBlattGruen << " of " << bild.pflanzen << " vegetation pixels are leaf green";
  }
}

// The terrain mesh on the map of the shipped data: vertex layout and coordinate tables, heights and
// normals of a flat patch, the ground blend alpha at corners and centre, and height changes that
// wait for the next frame.

#include "foundation/CHelfer.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned char gcGnErde = 0;
constexpr unsigned char gcGnStrand = 1;
constexpr unsigned char gcGnGras = 2;

class GelaendeNetzTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    map = spiel.simulation().getMap();
    ASSERT_NE(map, nullptr);
    // A field deep inside the map, so that every ring around it lies on the map.
    CMapIterator it = map->getIterator();
    it.Anfang();
    for (unsigned int i = 0; i < map->getAnzahlFelder() / 2 + 7; ++i)
      it.Weiter();
    mitte = it.getKoordinate();
  }
  void TearDown() override { CHelfer::schalteGlobalesFlagAus("NiedrigeFarbtiefe"); }

  CMapIterator feld(int dx, int dy) const { return CMapIterator(map, mitte + CKoordinate(dx, dy)); }
  // Every corner point within the given grid distance of the middle field gets that height.
  void ebne(int hoehe, int weite = 8)
  {
    for (int dy = -weite; dy <= weite; ++dy)
      for (int dx = -weite; dx <= weite; ++dx)
        if ((dx + dy) % 2 != 0)
          map->setHoehe(mitte + CKoordinate(dx, dy), static_cast<std::uint8_t>(hoehe));
  }
  void untergrund(int dx, int dy, unsigned char art) { feld(dx, dy).setUntergrund(art); }
  void ringAus(unsigned char art)
  {
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx)
        if ((dx + dy) % 2 == 0)
          untergrund(dx, dy, art);
  }
  // The change event as the map fires it for one field.
  void melde(int dx, int dy)
  {
    CMapIterator it = feld(dx, dy);
    std::list<CMapVeraenderung> liste{CMapVeraenderung(it, CFeldErweitert(it))};
    map->ausloesenEreignisAenderungFelder(liste);
  }
  std::uint32_t alpha(const CGrafikKnotenArrayFelder & netz, int dx, int dy, int knoten) const
  {
    return netz.getArray()[netz.Koordinate2Index(mitte + CKoordinate(dx, dy)) + knoten].farbe >> 24;
  }

  CSpielZustandSpiel spiel;
  CMap * map = nullptr;
  CKoordinate mitte;
};

TEST_F(GelaendeNetzTest, FuenfKnotenJeFeldInIteratorReihenfolge)
{
  CGrafikKnotenArrayFelder netz;
  netz.berechneKnoten();
  ASSERT_EQ(netz.getAnzahlKnoten(), map->getAnzahlFelder() * 5u);
  CMapIterator it = map->getIterator();
  std::uint32_t n = 0;
  for (it.Anfang(); !it.istFertig(); it.Weiter(), ++n)
  {
    ASSERT_EQ(netz.Koordinate2Index(it.getKoordinate()), 5 * n);
    ASSERT_EQ(netz.Index2Koordinate(5 * n), it.getKoordinate());
    const SKnotenDaten & m = netz.getArray()[5 * n];
    ASSERT_FLOAT_EQ(m.x, 75.0f * static_cast<float>(it.getAbsoluteSpalte()));
    ASSERT_FLOAT_EQ(m.y, 75.0f * static_cast<float>(it.getAbsoluteZeile()));
    ASSERT_EQ(netz.getArray()[5 * n + 2].tu, 1.0f);
  }
  // Off the map is told apart from the first field, whose index is 0.
  EXPECT_EQ(netz.Koordinate2Index(CKoordinate(-50, -50)), CGrafikKnotenArrayFelder::mcKeinIndex);
  EXPECT_EQ(netz.Index2Koordinate(7), CKoordinate(0, 0));
}

TEST_F(GelaendeNetzTest, EbenesStueckHatGleicheHoeheUndSenkrechteNormalen)
{
  ebne(3);
  CGrafikKnotenArrayFelder netz;
  netz.berechneKnoten();
  const std::uint32_t i = netz.Koordinate2Index(mitte);
  for (std::uint32_t k = 0; k < 5; ++k)
  {
    const SKnotenDaten & d = netz.getArray()[i + k];
    EXPECT_NEAR(d.z, 3 * 30.68182f, 1e-3f) << k;
    EXPECT_NEAR(d.nx, 0.0f, 1e-6f) << k;
    EXPECT_NEAR(d.ny, 0.0f, 1e-6f) << k;
    EXPECT_NEAR(d.nz, 1.0f, 1e-6f) << k;
    EXPECT_EQ(d.farbe & 0x00FFFFFFu, 0x00FFFFFFu);
  }
  EXPECT_FLOAT_EQ(netz.getArray()[i + 2].x, 75.0f * static_cast<float>(mitte.getSpalte() + 1));
}

// Low colour depth moves the corners of a field at sea level outward; a raised field keeps its grid.
TEST_F(GelaendeNetzTest, NiedrigeFarbtiefeVersetztEckenAufMeereshoehe)
{
  CHelfer::schalteGlobalesFlagEin("NiedrigeFarbtiefe");
  ebne(0);
  for (auto [dx, dy] : {std::pair{7, 0}, std::pair{9, 0}, std::pair{8, -1}, std::pair{8, 1}})
    map->setHoehe(mitte + CKoordinate(dx, dy), 1);
  CGrafikKnotenArrayFelder netz;
  netz.berechneKnoten();
  const std::uint32_t i = netz.Koordinate2Index(mitte);
  const float x = static_cast<float>(mitte.getSpalte());
  const float y = static_cast<float>(mitte.getZeile());
  EXPECT_FLOAT_EQ(netz.getArray()[i + 1].y, 75.0f * (y - 1) - 6.0f);
  EXPECT_FLOAT_EQ(netz.getArray()[i + 2].x, 75.0f * (x + 1) + 6.0f);
  EXPECT_FLOAT_EQ(netz.getArray()[i + 3].y, 75.0f * (y + 1) + 6.0f);
  EXPECT_FLOAT_EQ(netz.getArray()[i + 4].x, 75.0f * (x - 1) - 6.0f);
  const std::uint32_t j = netz.Koordinate2Index(mitte + CKoordinate(8, 0));
  EXPECT_FLOAT_EQ(netz.getArray()[j + 2].x, 75.0f * (x + 9));
}

TEST_F(GelaendeNetzTest, UebergangsAlphaAnEckenUndMitte)
{
  struct SFall
  {
    std::vector<std::pair<int, int>> strand; // beach neighbours of an earth field
    unsigned char eigener;
    std::uint32_t oben, rechts, unten, links, mitte;
  };
  const SFall faelle[] = {
    {{{1, -1}}, gcGnErde, 255, 255, 0, 0, 128},
    {{{0, -2}}, gcGnErde, 255, 0, 0, 0, 0},
    {{{-2, 0}, {2, 0}, {0, 2}}, gcGnErde, 0, 255, 255, 255, 255},
    {{{-2, 0}, {-1, -1}, {0, -2}, {1, -1}, {2, 0}, {1, 1}, {0, 2}, {-1, 1}}, gcGnErde, 255, 255, 255, 255, 255},
    // Beach does not blend into beach, and grass takes no blend at all.
    {{{1, -1}, {1, 1}}, gcGnStrand, 0, 0, 0, 0, 0},
    {{{1, -1}, {1, 1}}, gcGnGras, 0, 0, 0, 0, 0},
  };
  for (const SFall & f : faelle)
  {
    ringAus(gcGnErde);
    untergrund(0, 0, f.eigener);
    for (auto [dx, dy] : f.strand)
      untergrund(dx, dy, gcGnStrand);
    CGrafikKnotenArrayFelder netz;
    netz.berechneKnoten();
    EXPECT_EQ(alpha(netz, 0, 0, 1), f.oben);
    EXPECT_EQ(alpha(netz, 0, 0, 2), f.rechts);
    EXPECT_EQ(alpha(netz, 0, 0, 3), f.unten);
    EXPECT_EQ(alpha(netz, 0, 0, 4), f.links);
    EXPECT_EQ(alpha(netz, 0, 0, 0), f.mitte);
  }
}

// A ground change reaches the alpha of the field and its neighbours at once; heights wait for the
// next frame and then reach the four fields at the corner and the normals of the ring around it.
TEST_F(GelaendeNetzTest, AenderungenDerMapErreichenDasNetz)
{
  ringAus(gcGnErde);
  ebne(2);
  CGrafikKnotenArrayFelder netz;
  netz.berechneKnoten();
  EXPECT_EQ(alpha(netz, 2, 0, 4), 0u);

  untergrund(0, 0, gcGnStrand);
  melde(0, 0);
  EXPECT_EQ(alpha(netz, 2, 0, 4), 255u); // Links corner of the Rechts neighbour
  EXPECT_EQ(alpha(netz, 1, -1, 4), 255u);
  EXPECT_EQ(alpha(netz, 4, 0, 4), 0u);

  const SKnotenDaten * a = netz.getArray();
  const std::uint32_t i = netz.Koordinate2Index(mitte);
  const std::uint32_t rechts = netz.Koordinate2Index(mitte + CKoordinate(2, 0));
  const std::uint32_t ring = netz.Koordinate2Index(mitte + CKoordinate(3, 1));
  const float ringNormaleX = a[ring + 4].nx;
  const float ringZ = a[ring + 4].z;
  map->setHoehe(mitte + CKoordinate(1, 0), 3); // the Rechts corner
  melde(0, 0);
  EXPECT_NEAR(a[i + 2].z, 2 * 30.68182f, 1e-3f);
  netz.fuehreDurchHoehenVeraenderungen();
  EXPECT_NEAR(a[i + 2].z, 3 * 30.68182f, 1e-3f);
  EXPECT_NEAR(a[rechts + 4].z, 3 * 30.68182f, 1e-3f);
  EXPECT_GT(a[i].nx, 0.0f);
  EXPECT_NE(a[ring + 4].nx, ringNormaleX);
  EXPECT_EQ(a[ring + 4].z, ringZ);
  const float z = a[i].z;
  netz.fuehreDurchHoehenVeraenderungen();
  EXPECT_EQ(a[i].z, z);
}
} // namespace

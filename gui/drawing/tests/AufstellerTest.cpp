// Billboards and their ground plates, billboards on many fields, picture rectangles and index lists:
// the vertices each kind lays out from a picture's size and reference point, without a device.

#include "gui/drawing/AKnotenRechteck.h"
#include "gui/drawing/CAufstellerMitDreieckBoden.h"
#include "gui/drawing/CAufstellerMitFeldBodenUndRueckwaenden.h"
#include "gui/drawing/CAufstellerMitPositionen.h"
#include "gui/drawing/CAufstellerMitRechteckBoden.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CAufstellerOhneFeldBodenMitVorderwaenden.h"
#include "gui/drawing/SKnotenIndizes.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// A picture row laid on the ground covers 150 / 88, about 1.7045 units, so 44 rows give 75 units
// and 20 rows give 34.09.
constexpr float kSzG = 150.0f / 88.0f;

// Rounds a vertex to two decimals so that whole vertices compare as text. The factor 256 turns
// texture coordinates into texels of a 256 texture. The colour is not part of the text, and a
// negative zero would print as -0.00 and differ from 0.00.
std::string szKnoten(const SKnotenDaten & k)
{
  char text[160];
  std::snprintf(text, sizeof(text), "(%.2f %.2f %.2f | %.2f %.2f)", k.x, k.y, k.z, k.tu * 256.0f, k.tv * 256.0f);
  return text;
}

// Picture and reference point must be set before berechneKnoten, which lays out the vertices from
// both. The picture is handed over by address, so callers keep it alive longer than the returned
// billboard.
template <class T>
std::unique_ptr<T> szBerechnet(const IGrafikObjekt & bild, CFloatVektor2D referenz, float zVersatz = 0.0f)
{
  auto a = std::make_unique<T>();
  a->setGrafik(&bild);
  a->setReferenzPunkt(referenz);
  a->berechneKnoten(zVersatz);
  return a;
}
} // namespace

// A picture 100 wide and 80 high, cut from (10, 20) of its texture, reference point (50, 60).
TEST(AufstellerTest, BodenplattenAusGroesseUndReferenzPunkt)
{
  // At level 2 texture coordinates keep the full cut-out, so the expected texels below are not
  // halved.
  CSzDetailStufe detail(2);
  const CSzTestBild bild(100, 80, 10, 20);
  const float d = 20.0f * kSzG; // rows below the ground line, laid on the ground
  {
    auto a = szBerechnet<CAufstellerMitRechteckBoden>(bild, {50.0f, 60.0f});
    ASSERT_EQ(a->getAnzahlKnotenProAufsteller(), 6);
    const SKnotenDaten * k = a->getArray();
    EXPECT_NEAR(k[0].x, -50.0f, 1e-4f);
    // Upright heights scale by 1.24 per row: the 60 rows above the ground line give 74.4.
    EXPECT_NEAR(k[0].z, 74.4f, 1e-4f);
    // The right edge is 100 - 50 = 50. Its texel is the last one inside the cut-out, 10 + 100 - 1
    // = 109, and the ground line lies at 20 + 60 = 80.
    EXPECT_EQ(szKnoten(k[3]), "(50.00 0.00 0.00 | 109.00 80.00)");
    EXPECT_NEAR(k[5].y, d, 1e-3f);
    EXPECT_NEAR(k[5].y, 34.09f, 1e-2f);
    // Only the texture half of the text is compared here: left column 10, last row 20 + 80 - 1 =
    // 99.
    EXPECT_EQ(szKnoten(k[4]).substr(szKnoten(k[4]).find('|')), "| 10.00 99.00)");
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(k[i].farbe, 0xFFFFFFFFu);
  }
  {
    auto a = szBerechnet<CAufstellerOhneBoden>(bild, {50.0f, 60.0f});
    ASSERT_EQ(a->getAnzahlKnotenProAufsteller(), 4);
    // Without a plate the 20 rows below the ground line stay upright and go down to 1.24 * (60 -
    // 80) = -24.8, while y stays 0.
    EXPECT_NEAR(a->getArray()[2].z, -24.8f, 1e-4f) << "reaches under the ground";
    EXPECT_NEAR(a->getArray()[3].y, 0.0f, 1e-6f);
  }
  {
    auto a = szBerechnet<CAufstellerMitDreieckBoden>(bild, {50.0f, 60.0f});
    // Vertex 4 is the tip of the ground triangle, midway between the left edge at -50 and the
    // right edge at 50, and as deep as the rectangle plate.
    const SKnotenDaten & spitze = a->getArray()[4];
    EXPECT_NEAR(spitze.x, 0.0f, 1e-4f);
    EXPECT_NEAR(spitze.y, d, 1e-3f);
    EXPECT_NEAR(spitze.tu * 256.0f, (10.0f + 109.0f) * 0.5f, 1e-3f) << "middle of the cut-out";
    EXPECT_NEAR(spitze.tv * 256.0f, 99.0f, 1e-3f) << "its bottom edge";
    EXPECT_NEAR(a->getArray()[2].tv * 256.0f, 20.0f + 60.0f, 1e-3f) << "the ground line";
  }
  {
    // With the ground line 44 rows above the bottom the floor reaches half a field each way.
    auto a = szBerechnet<CAufstellerMitFeldBodenUndRueckwaenden>(bild, {50.0f, 80.0f - 44.0f});
    ASSERT_EQ(a->getAnzahlKnotenProAufsteller(), 9);
    // The reference row is 36, which leaves 44 rows below it, and 44 * 150 / 88 = 75.
    EXPECT_NEAR(a->getArray()[4].y, 75.0f, 1e-3f);
    EXPECT_NEAR(a->getArray()[3].y, -75.0f, 1e-3f);
    // Vertices 3 and 5 have to agree in position and texture coordinates alike, since the text
    // holds both.
    EXPECT_EQ(szKnoten(a->getArray()[5]), szKnoten(a->getArray()[3]));
    EXPECT_NEAR(a->getArray()[1].z, 1.24f * (36.0f - 44.0f), 1e-4f);
  }
}

// The wall kinds start at x = 0 whatever the reference x; the plate kinds follow it.
TEST(AufstellerTest, WandArtenUebergehenDieReferenzX)
{
  CSzDetailStufe detail(2);
  const CSzTestBild bild(150, 120);
  // The empty pointer passed in only carries the type: it is read through decltype and never
  // dereferenced. The two billboards differ in nothing but the reference x, 0 against 40, so equal
  // texts mean that x had no influence.
  const auto vergleiche = [&](auto muster) {
    using T = typename decltype(muster)::element_type;
    auto a = szBerechnet<T>(bild, {0.0f, 70.0f});
    auto b = szBerechnet<T>(bild, {40.0f, 70.0f});
    std::vector<std::string> ka;
    std::vector<std::string> kb;
    for (int i = 0; i < a->getAnzahlKnotenProAufsteller(); ++i)
    {
      ka.push_back(szKnoten(a->getArray()[i]));
      kb.push_back(szKnoten(b->getArray()[i]));
    }
    return ka == kb;
  };
  EXPECT_TRUE(vergleiche(std::unique_ptr<CAufstellerMitFeldBodenUndRueckwaenden>()));
  EXPECT_TRUE(vergleiche(std::unique_ptr<CAufstellerOhneFeldBodenMitVorderwaenden>()));
  // The counter-check: a kind that follows the reference x must give different texts, which shows
  // that the comparison can notice a shift.
  EXPECT_FALSE(vergleiche(std::unique_ptr<CAufstellerOhneBoden>()));
}

// At the two lower detail levels the cut-out of a reduced picture is halved (by truncation, but for
// the rectangle plate's left and top); positions keep their full size. A picture that had no reduced
// variant keeps its cut-out.
TEST(AufstellerTest, ReduzierteDetailStufeHalbiertDieTexturKoordinaten)
{
  CSzDetailStufe detail(1);
  CSzTestBild bild(100, 80, 3, 7);
  bild.verkleinert();
  {
    // Not marked as reduced, so even at level 1 the cut-out stays whole: left texel 3, bottom
    // texel 7 + 80 - 1 = 86.
    const CSzTestBild voll(100, 80, 3, 7);
    auto a = szBerechnet<CAufstellerOhneBoden>(voll, {50.0f, 60.0f});
    EXPECT_FLOAT_EQ(a->getArray()[0].tu * 256.0f, 3.0f);
    EXPECT_FLOAT_EQ(a->getArray()[2].tv * 256.0f, 7.0f + 79.0f);
  }
  // A billboard kind with the left texel expected at its vertex 0. The cut-out starts at column 3,
  // so truncation gives 1 and the rectangle plate's exact half gives 1.5.
  struct SFall
  {
    std::unique_ptr<IAufsteller> a;
    float tu0;
  };
  SFall faelle[] = {{std::make_unique<CAufstellerOhneBoden>(), 1.0f},
                    {std::make_unique<CAufstellerMitDreieckBoden>(), 1.0f},
                    {std::make_unique<CAufstellerMitRechteckBoden>(), 1.5f},
                    {std::make_unique<CAufstellerMitFeldBodenUndRueckwaenden>(), 1.0f}};
  for (SFall & f : faelle)
  {
    f.a->setGrafik(&bild);
    f.a->setReferenzPunkt({50.0f, 60.0f});
    f.a->berechneKnoten(0.0f);
    // The vertex count in the message hints at the kind that failed.
    EXPECT_FLOAT_EQ(f.a->getArray()[0].tu * 256.0f, f.tu0) << f.a->getAnzahlKnotenProAufsteller();
  }
  // The ground line of the triangle plate: trunc(7 / 2) + 60 / 2.
  EXPECT_FLOAT_EQ(faelle[1].a->getArray()[2].tv * 256.0f, 33.0f);
  // Index 1 is the triangle plate, so the order of the array above matters to these checks.
  EXPECT_FLOAT_EQ(faelle[1].a->getArray()[0].x, -50.0f) << "positions are not halved";

  // A whole picture without a cut-out of its own, loaded from its reduced variant (a tree of the
  // vegetation): its picture spans the reduced texture, its ground line lies at half the reference
  // row, and it stands at full size.
  CSzTestBild ganz(100, 80);
  ganz.ganzVerkleinert();
  auto baum = szBerechnet<CAufstellerMitDreieckBoden>(ganz, {50.0f, 60.0f});
  // The 100 columns shrink to 50, whose last texel is 49.
  EXPECT_FLOAT_EQ(baum->getArray()[1].tu * 256.0f, 49.0f);
  EXPECT_FLOAT_EQ(baum->getArray()[2].tv * 256.0f, 30.0f) << "the ground line in the reduced picture";
  EXPECT_FLOAT_EQ(baum->getArray()[1].x, 50.0f) << "full width";
}

TEST(AufstellerTest, BerechnungKopieUndGebaeudeReferenz)
{
  CSzDetailStufe detail(2);
  const CSzTestBild bild(60, 100);
  CAufstellerOhneBoden a;
  a.setGrafik(&bild);
  a.setReferenzPunktGebaeude(1);
  EXPECT_EQ(a.getReferenzPunkt().getX(), 0.0f);
  EXPECT_EQ(a.getReferenzPunkt().getY(), 56.0f);
  a.setReferenzPunktGebaeude(0);
  EXPECT_EQ(a.getReferenzPunkt().getY(), 100.0f) << "the ground line on the bottom edge";

  a.berechneKnoten(5.0f);
  ASSERT_EQ(a.getAnzahlArrays(), 1u);
  const float z0 = a.getArray()[0].z;
  a.berechneKnoten(50.0f);
  EXPECT_EQ(a.getArray()[0].z, z0) << "a second computation ignores the new offset";
  a.setAnimationsPhase(3);
  EXPECT_EQ(a.getArray()[0].z, z0) << "without animation the phase does not choose the array";
  // After a phase reset, a new reference point and another computation the count must still be
  // one, so arrays do not pile up.
  a.setAnimationsPhase(-1);
  a.setReferenzPunkt({10.0f, 10.0f});
  a.berechneKnoten(0.0f);
  EXPECT_EQ(a.getAnzahlArrays(), 1u) << "one array per frame again";
  // The colour also reaches vertices that are already computed, without another berechneKnoten.
  a.setFarbe(0x80102030);
  EXPECT_EQ(a.getArray()[3].farbe, 0x80102030u);

  // Copies own their arrays; assigning a billboard to itself keeps them.
  CAufstellerOhneBoden kopie(a);
  // Different addresses with equal contents show that the copy does not share the original's
  // array.
  ASSERT_NE(kopie.getArray(), a.getArray());
  EXPECT_EQ(szKnoten(kopie.getArray()[2]), szKnoten(a.getArray()[2]));
  // Assigning through the reference is still assigning the object to itself; an operator that
  // released its arrays before copying them would lose them here.
  CAufstellerOhneBoden & selbst = kopie;
  kopie = selbst;
  ASSERT_EQ(kopie.getAnzahlArrays(), 1u);
  EXPECT_EQ(szKnoten(kopie.getArray()[2]), szKnoten(a.getArray()[2]));
  CAufstellerOhneBoden zugewiesen;
  zugewiesen = a;
  EXPECT_EQ(szKnoten(zugewiesen.getArray()[1]), szKnoten(a.getArray()[1]));
}

TEST(AufstellerMitPositionenTest, ArtenRasterUndSichtbareListe)
{
  // The constructor's number chooses the inner billboard, and with it the vertex count: 9 for kind
  // 3, 4 for kind 2.
  EXPECT_EQ(CAufstellerMitPositionen(3).getAnzahlKnotenProAufsteller(), 9);
  EXPECT_EQ(CAufstellerMitPositionen(2).getAnzahlKnotenProAufsteller(), 4);
  CAufstellerMitPositionen ohne(7);
  EXPECT_EQ(ohne.getAnzahlKnotenProAufsteller(), 0) << "no inner billboard for an unknown kind";
  EXPECT_EQ(ohne.getArray(), nullptr);

  CAufstellerMitPositionen a(0);
  // The z value serves as a mark that tells two positions on the same field apart.
  const auto position = [](int x, int y, float z) {
    CMapPosition p;
    p.setKoordinate(CKoordinate(x, y));
    p.setAbsolutePosition(CFloatVektor3D(static_cast<float>(x), static_cast<float>(y), z));
    return p;
  };
  // Columns 9 and 14 lie just outside the columns expected from the first query and 10 and 13 just
  // inside, so a limit that is off by one shows up in the list.
  for (int y = 0; y < 255; y += 1)
    for (int x : {0, 9, 10, 13, 14, 254})
      a.setzePosition(position(x, y, 0.0f));
  a.setzePosition(position(11, 21, 1.0f));
  a.setzePosition(position(11, 21, 2.0f));
  a.setzePosition(position(255, 3, 0.0f)); // refused: no room in the grid
  a.setzePosition(position(-1, 3, 0.0f));

  // Lists the visible positions as "column,row" in their stored order, so the comparisons also
  // check that they come row by row with rising columns.
  const auto felder = [&]() {
    std::vector<std::string> liste;
    for (const CMapPosition & p : a.getSichtbarePositionen())
      liste.push_back(std::to_string(p.getKoordinate().getSpalte()) + "," + std::to_string(p.getKoordinate().getZeile()));
    return liste;
  };
  // The rectangle starts at column 10, row 20 and is 5 wide and 4 high. Its last column, 14, and
  // last row, 23, are left out although both hold positions.
  a.berechneSichtbarePositionen(CRechteck(10, 20, 5, 4));
  EXPECT_EQ(felder(), (std::vector<std::string>{"10,20", "13,20", "10,21", "11,21", "13,21", "10,22", "13,22"}))
    << "rows 20 to 22, columns 10 to 13";
  EXPECT_EQ(std::next(a.getSichtbarePositionen().begin())->getAbsolutePosition().getZ(), 0.0f);
  // Entry 3 of the list is field 11,21, which was set twice, first with z 1 and then with z 2.
  const auto zweite = std::next(a.getSichtbarePositionen().begin(), 3);
  EXPECT_EQ(zweite->getAbsolutePosition().getZ(), 2.0f) << "the second position of the field replaced the first";

  a.leereSichtbarePositionen();
  // Rows -3 to 1 without the last one end at row 0, and the negative ones are cut off. Of the
  // columns from 250 on, only 254 holds a position.
  a.berechneSichtbarePositionen(CRechteck(250, -3, 20, 5));
  EXPECT_EQ(felder(), (std::vector<std::string>{"254,0"})) << "cut at the grid's edges; rows 0 to 0";

  // Emptying the grid does not touch the visible list, so that list has to be emptied separately
  // before the next query can show that nothing is left.
  a.entferneAllePositionen();
  EXPECT_EQ(a.getSichtbarePositionen().size(), 1u) << "the visible copies stay until they are emptied";
  a.leereSichtbarePositionen();
  a.berechneSichtbarePositionen(CRechteck(0, 0, 255, 255));
  EXPECT_TRUE(a.getSichtbarePositionen().empty());
}

TEST(KnotenRechteckTest, FarbeLageUndTexturKoordinaten)
{
  // Answers with no texture, so the rectangle's vertices can be checked without a device.
  struct CSzRechteck : AKnotenRechteck
  {
    IDirect3DTexture8 * getTextur() override { return nullptr; }
  };
  CSzRechteck r;
  // Until setFarbe is called the vertices carry a partly transparent red.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(r.getKnoten()[i].farbe, 0x88FF0000u);
  const CSzTestBild bild(32, 64, 5, 7);
  r.setzeRechteck(&bild, {0.0f, 0.0f});
  EXPECT_EQ(r.getKnoten()[0].x, 0.0f);
  // Vertex 0 is the corner at the origin and vertex 3 the opposite one: 32 wide, and 64 rows * 150
  // / 88 = 109.09 deep.
  EXPECT_EQ(r.getKnoten()[3].x, 32.0f);
  EXPECT_NEAR(r.getKnoten()[3].y, 64.0f * kSzG, 1e-3f);
  r.setzeRechteck(&bild, {16.0f, 32.0f});
  // The reference point moves the corner by its own amount, -16 across and -32 * 150 / 88 = -54.55
  // in depth.
  EXPECT_EQ(r.getKnoten()[0].x, -16.0f);
  EXPECT_NEAR(r.getKnoten()[0].y, -32.0f * kSzG, 1e-3f);
  {
    CSzDetailStufe detail(1);
    r.setzeTexturKoordinaten(&bild);
    EXPECT_FLOAT_EQ(r.getKnoten()[0].tu * 256.0f, 5.0f) << "a picture loaded at full size keeps its cut-out";
    CSzTestBild klein(32, 64, 5, 7);
    r.setzeTexturKoordinaten(&klein.verkleinert());
    // Both halves are truncated: 5 / 2 gives 2 and 7 / 2 gives 3.
    EXPECT_FLOAT_EQ(r.getKnoten()[0].tu * 256.0f, 2.0f);
    EXPECT_FLOAT_EQ(r.getKnoten()[0].tv * 256.0f, 3.0f);
  }
  {
    CSzDetailStufe detail(2);
    r.setzeTexturKoordinaten(&bild);
    // The far corner takes the last texel inside the cut-out: 5 + 32 - 1 = 36 and 7 + 64 - 1 = 70.
    EXPECT_FLOAT_EQ(r.getKnoten()[3].tu * 256.0f, 36.0f);
    EXPECT_FLOAT_EQ(r.getKnoten()[3].tv * 256.0f, 70.0f);
  }
  r.setFarbe(0xFF00FF00);
  EXPECT_EQ(r.getKnoten()[2].farbe, 0xFF00FF00u);
}

// A list sized by its counting pass takes exactly that many indices and refuses the rest.
TEST(KnotenIndizesTest, ListeNimmtNurDieGezaehlten)
{
  SKnotenIndizes liste;
  EXPECT_FALSE(liste.fuegeHinzu(1)) << "nothing counted, nothing taken";
  liste.reserviere(3);
  // 70000 exceeds 65535, so an index stored in 16 bits would come back changed in the last check.
  for (std::uint32_t i : {70000u, 5u, 9u})
    EXPECT_TRUE(liste.fuegeHinzu(i));
  // The fourth index exceeds the three reserved, so it is refused and the count stays at 3.
  EXPECT_FALSE(liste.fuegeHinzu(11));
  EXPECT_EQ(liste.mAnzahl, 3u);
  EXPECT_EQ(liste.mpIndizes[0], 70000u) << "indices beyond 16 bits";
}

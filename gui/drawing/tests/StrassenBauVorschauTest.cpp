// The road-building preview and the field grid on a running game of the shipped beach map: the tint
// of a route that can and of one that cannot be built, the pieces the preview shows, the private
// map copy after many frames, what the overlay chooser makes for the road tools, and the grid
// around a cursor's build area.

#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CRasterZeichner.h"
#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/drawing/CTiefseeStrassenBauVorschau.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielMenueModusHorcher.h"
#include "gui/gamestate/tests/SpielAnsichtTestHilfen.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <typeindex>

namespace
{
// Grounds of the map's fields.
constexpr unsigned int gcSvGras = 2;
constexpr unsigned int gcSvFels = 5;
// Fields of a test route; the last lies this many steps less one along the north-east axis.
constexpr int gcSvLaenge = 3;
const CKoordinate gcSvBisEnde(gcSvLaenge - 1, 1 - gcSvLaenge);

class StrassenBauVorschauTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(s.spiel.gestartet); }
  CSpielAnsichtsCursor & cursor() { return const_cast<CSpielAnsichtsCursor &>(*s.ansicht().getCursor()); }
  // The cursor as the road tool leaves it while a road is dragged from `von` to `bis`.
  void ziehe(const CKoordinate & von, const CKoordinate & bis)
  {
    cursor().setzeBauFlaeche(CBauFlaeche(&s.map(), bis, von));
    cursor().mAnfangsFeld = von;
    cursor().mEndFeld = bis;
  }
  // The first straight route of gcSvLaenge fields along the north-east axis on the ground, free of
  // roads and buildings, that a footpath could take.
  CKoordinate suche(unsigned int untergrund)
  {
    CMapIterator it = s.map().getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      bool frei = true;
      for (int i = 0; i < gcSvLaenge && frei; ++i)
      {
        const CFeld * feld = s.map().getFeld(it.getKoordinate() + CKoordinate(i, -i));
        frei = feld != nullptr && CMapIterator(&s.map(), it.getKoordinate() + CKoordinate(i, -i)).istTeilDerMap() &&
               feld->getUntergrund() == untergrund && !feld->hatStrasse() && feld->hatKeinGebaeude();
      }
      if (frei && CStrassenBauFlaeche(&s.map(), it.getKoordinate(), it.getKoordinate() + gcSvBisEnde)
                    .istStrasseBauenMoeglich(KStrassen::mcSA_Fussweg))
        return it.getKoordinate();
    }
    ADD_FAILURE() << "no free route on ground " << untergrund;
    return CKoordinate(-1, -1);
  }
  // Whether the private copy holds the same roads as the map.
  static bool gleicheStrassen(const CMap & kopie, CMap & map)
  {
    CMapIterator it = map.getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (kopie.getFeld(it.getKoordinate())->getStrasseConst() != it.getFeld().getStrasseConst())
        return false;
    return true;
  }

  CSaSpiel s;
};

TEST_F(StrassenBauVorschauTest, WeissWennMoeglichRotWennNicht)
{
  struct SFall
  {
    unsigned int art;
    bool felsInDerMitte; // no road may be built on rock
    std::uint32_t farbe;
  };
  const SFall faelle[] = {
    {KStrassen::mcSA_Fussweg, false, CStrassenBauVorschau::mcFarbeMoeglich},
    {KStrassen::mcSA_SpielerStrasse, false, CStrassenBauVorschau::mcFarbeMoeglich},
    {KStrassen::mcSA_KartenStrasse, false, CStrassenBauVorschau::mcFarbeMoeglich},
    {KStrassen::mcSA_Fussweg, true, CStrassenBauVorschau::mcFarbeUnmoeglich},
    {KStrassen::mcSA_SpielerStrasse, true, CStrassenBauVorschau::mcFarbeUnmoeglich},
  };
  EXPECT_EQ(CStrassenBauVorschau::mcFarbeMoeglich, 0x80FFFFFFu);
  EXPECT_EQ(CStrassenBauVorschau::mcFarbeUnmoeglich, 0x40FF0000u);
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(std::to_string(fall.art) + (fall.felsInDerMitte ? " mit Fels" : ""));
    const CKoordinate von = suche(gcSvGras);
    ASSERT_GE(von.getSpalte(), 0);
    const CKoordinate bis = von + gcSvBisEnde;
    const CKoordinate mitte = von + CKoordinate(1, -1);
    // Changed before the preview copies the map.
    s.map().getFeld(mitte)->setUntergrund(fall.felsInDerMitte ? gcSvFels : gcSvGras);
    ziehe(von, bis);
    CStrassenBauVorschau vorschau(fall.art);
    const std::vector<CStrassenBauVorschau::SFeld> felder = vorschau.berechneFelder();
    // Exactly the fields of the route: the ends and straight pieces between them; a red route is
    // shown all the same.
    ASSERT_EQ(felder.size(), static_cast<std::size_t>(gcSvLaenge));
    std::set<CKoordinate> route;
    for (int i = 0; i < gcSvLaenge; ++i)
      route.insert(von + CKoordinate(i, -i));
    for (const CStrassenBauVorschau::SFeld & feld : felder)
    {
      EXPECT_EQ(route.count(feld.mKoordinate), 1u) << feld.mKoordinate.getSpalte() << "," << feld.mKoordinate.getZeile();
      EXPECT_EQ(feld.mFarbe, fall.farbe);
      EXPECT_EQ(feld.mUntergrund, s.map().getFeld(feld.mKoordinate)->getUntergrund());
      const bool ende = feld.mKoordinate == von || feld.mKoordinate == bis;
      if (!ende)
      {
        EXPECT_EQ(feld.mStueck, KStrassen::mcSS_LURO);
      }
    }
    EXPECT_FALSE(s.map().getFeld(von)->hatStrasse()) << "the real map stays as it was";
    s.map().getFeld(mitte)->setUntergrund(gcSvGras);
  }
}

TEST_F(StrassenBauVorschauTest, FusswegUeberStrasseZeigtKreuzung)
{
  const CKoordinate von = suche(gcSvGras);
  ASSERT_GE(von.getSpalte(), 0);
  // A straight player road across the middle of the route, laid before the preview copies the map.
  const CKoordinate mitte = von + CKoordinate(1, -1);
  s.map().getFeld(mitte)->getStrasse().addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_LORU);
  ziehe(von, von + gcSvBisEnde);
  CStrassenBauVorschau vorschau(KStrassen::mcSA_Fussweg);
  const std::vector<CStrassenBauVorschau::SFeld> felder = vorschau.berechneFelder();
  const auto it = std::find_if(felder.begin(), felder.end(),
                               [&](const CStrassenBauVorschau::SFeld & f) { return f.mKoordinate == mitte; });
  ASSERT_NE(it, felder.end()) << "the road field changes";
  // The footpath preview asks its own kind's piece of the crossed field: the footpath straight on.
  EXPECT_EQ(it->mStueck, KStrassen::mcSS_LURO);
  EXPECT_TRUE(gleicheStrassen(*vorschau.getKartenKopie(), s.map()));
}

TEST_F(StrassenBauVorschauTest, KopieBleibtNachVielenBildernUnveraendert)
{
  const CKoordinate von = suche(gcSvGras);
  ASSERT_GE(von.getSpalte(), 0);
  const CKoordinate bis = von + gcSvBisEnde;
  CStrassenBauVorschau vorschau(KStrassen::mcSA_Fussweg);
  ASSERT_NE(vorschau.getKartenKopie(), nullptr);
  ziehe(von, bis);
  const std::vector<CStrassenBauVorschau::SFeld> erstes = vorschau.berechneFelder();
  ASSERT_FALSE(erstes.empty());
  for (int bild = 0; bild < 20; ++bild)
  {
    vorschau.malen();
    const std::vector<CStrassenBauVorschau::SFeld> felder = vorschau.berechneFelder();
    ASSERT_EQ(felder.size(), erstes.size()) << bild;
    for (std::size_t i = 0; i < felder.size(); ++i)
    {
      EXPECT_EQ(felder[i].mKoordinate, erstes[i].mKoordinate);
      EXPECT_EQ(felder[i].mStueck, erstes[i].mStueck);
    }
  }
  EXPECT_TRUE(gleicheStrassen(*vorschau.getKartenKopie(), s.map()));

  // Start and end beyond the cursor's build area (its event came before theirs): the road laid
  // outside the walked area is taken off the copy as well.
  cursor().setzeBauFlaeche(CBauFlaeche(&s.map(), von, 1, 1));
  cursor().mAnfangsFeld = von;
  cursor().mEndFeld = bis;
  for (int bild = 0; bild < 3; ++bild)
    vorschau.malen();
  EXPECT_TRUE(gleicheStrassen(*vorschau.getKartenKopie(), s.map()));
}

TEST_F(StrassenBauVorschauTest, OhneBauflaecheNichts)
{
  // A cursor description that no tool has given a build area yet, with a route all the same.
  CSpielAnsichtsCursor leer;
  leer.mAnfangsFeld = CKoordinate(30, 30);
  leer.mEndFeld = CKoordinate(34, 26);
  CStrassenBauVorschau vorschau(KStrassen::mcSA_Fussweg);
  vorschau.wennCursorGeaendert(&leer);
  EXPECT_TRUE(vorschau.berechneFelder().empty());
  vorschau.malen();
  CRasterZeichner raster;
  raster.wennCursorGeaendert(&leer);
  SKnotenIndizes liste;
  raster.berechneIndizes(liste);
  EXPECT_EQ(liste.mAnzahl, 0u);
  raster.malen();
  EXPECT_TRUE(gleicheStrassen(*vorschau.getKartenKopie(), s.map()));
}

TEST_F(StrassenBauVorschauTest, ModusHorcherMachtVorschauUndRaster)
{
  CSpielMenueModusHorcher * horcher = nullptr;
  for (const auto & z : s.ansicht().getEngine()->getZeichnerListe())
    if (auto * h = dynamic_cast<CSpielMenueModusHorcher *>(z.get()))
      horcher = h;
  ASSERT_NE(horcher, nullptr);
  struct SFall
  {
    TSpielansichtsModus modus;
    unsigned int art; // of the preview; 0 none
  };
  const SFall faelle[] = {
    {SAM_StrasseBauen, KStrassen::mcSA_SpielerStrasse},
    {SAM_FusswegBauen, KStrassen::mcSA_Fussweg},
    {SAM_KartenStrasseBauen, KStrassen::mcSA_KartenStrasse},
    {SAM_LandHeben, 0},
    {SAM_Info, 0},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(static_cast<int>(fall.modus));
    s.zustand().setSpielAnsichtsModus(fall.modus, nullptr);
    const CStrassenBauVorschau * vorschau = nullptr;
    int raster = 0;
    for (const auto & objekt : horcher->getObjekte())
    {
      if (const auto * v = dynamic_cast<const CStrassenBauVorschau *>(objekt.get()))
        vorschau = v;
      raster += dynamic_cast<const CRasterZeichner *>(objekt.get()) != nullptr ? 1 : 0;
    }
    EXPECT_EQ(vorschau != nullptr ? vorschau->getStrassenArt() : 0u, fall.art);
    EXPECT_EQ(raster, s.zustand().getSpielMenueModus()->sollRasterGezeigtWerden() ? 1 : 0);
  }
}

// The centre vertices of the grid's fields.
std::set<std::uint32_t> svMitten(const SKnotenIndizes & liste)
{
  std::set<std::uint32_t> mitten;
  for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
    mitten.insert(liste.mpIndizes[i]);
  return mitten;
}

TEST_F(StrassenBauVorschauTest, RasterUmEinFeld)
{
  const CGrafikKnotenArrayFelder & netz = *s.ansicht().getEngine()->getGrafikKnotenArrayFelder();
  CRasterZeichner raster;
  // A field inside the map: the 7 × 7 fields of the build area widened by three on every side.
  const CKoordinate innen(40, 40);
  cursor().setzeBauFlaeche(CBauFlaeche(&s.map(), innen, 1, 1));
  SKnotenIndizes liste;
  raster.berechneIndizes(liste);
  EXPECT_EQ(liste.mAnzahl, 49u * 12u);
  std::set<std::uint32_t> erwartet;
  CBauFlaeche weit(&s.map(), innen, 1, 1);
  weit.RundherumErweitern(3);
  for (const CKoordinate & k : saFelder(weit))
    erwartet.insert(netz.Koordinate2Index(k));
  EXPECT_EQ(svMitten(liste), erwartet);
  for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
  {
    const std::uint32_t b = liste.mpIndizes[i];
    const std::uint32_t faecher[12] = {b, b + 1, b + 2, b, b + 2, b + 3, b, b + 3, b + 4, b, b + 4, b + 1};
    ASSERT_TRUE(std::equal(faecher, faecher + 12, liste.mpIndizes.get() + i));
  }

  // The map's first field: the fields off the map are left out, the first (vertex 0) is there.
  CMapIterator erstes = s.map().getIterator();
  erstes.Anfang();
  ASSERT_EQ(netz.Koordinate2Index(erstes.getKoordinate()), 0u);
  cursor().setzeBauFlaeche(CBauFlaeche(&s.map(), erstes.getKoordinate(), 1, 1));
  raster.berechneIndizes(liste);
  const std::set<std::uint32_t> amRand = svMitten(liste);
  EXPECT_EQ(amRand.count(0), 1u);
  EXPECT_LT(amRand.size(), 49u);
  EXPECT_EQ(amRand.size() * 12, liste.mAnzahl);
  EXPECT_EQ(amRand.count(CGrafikKnotenArrayFelder::mcKeinIndex), 0u);
}
} // namespace

namespace
{
// The first field from which a block of 3 × 3 fields (along the north-east and the south-east axis)
// is free grass without roads and buildings.
CKoordinate svFreierBlock(CMap & map)
{
  CMapIterator it = map.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    bool frei = true;
    for (const CKoordinate & k : saFelder(CBauFlaeche(&map, it.getKoordinate(), 3, 3)))
    {
      const CFeld * feld = CMapIterator(&map, k).istTeilDerMap() ? map.getFeld(k) : nullptr;
      frei = frei && feld != nullptr && feld->getUntergrund() == gcSvGras && !feld->hatStrasse() && feld->hatKeinGebaeude();
    }
    if (frei)
      return it.getKoordinate();
  }
  ADD_FAILURE() << "no free block of grass";
  return CKoordinate(-1, -1);
}
} // namespace

TEST_F(StrassenBauVorschauTest, TiefseeBildfolgeNachStueck)
{
  using V = CTiefseeStrassenBauVorschau;
  const CKoordinate a = svFreierBlock(s.map());
  ASSERT_GE(a.getSpalte(), 0);
  const CKoordinate no(1, -1);
  const CKoordinate so(1, 1);
  struct SFall
  {
    const char * name;
    unsigned int art;
    CKoordinate von, bis;
    std::vector<V::EAufsteller> bilder; // row by row on screen
  };
  const SFall faelle[] = {
    // A footpath field without connections stands along the LU-RO diagonal.
    {"einzeln", KStrassen::mcSA_Fussweg, a + so, a + so, {V::mcHintenLURO}},
    {"nordost", KStrassen::mcSA_Fussweg, a + so, a + so + no + no, {V::mcHintenLURO, V::mcHintenLURO, V::mcHintenLURO}},
    {"suedost", KStrassen::mcSA_Fussweg, a, a + so + so, {V::mcHintenLORU, V::mcHintenLORU, V::mcHintenLORU}},
    // Whatever its pieces, a road shows its one picture per field.
    {"strasse", KStrassen::mcSA_SpielerStrasse, a + so, a + so + no + no, {V::mcStrasse, V::mcStrasse, V::mcStrasse}},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    ziehe(fall.von, fall.bis);
    V vorschau(fall.art);
    const std::vector<V::SFeld> felder = vorschau.berechneFelder();
    std::vector<V::EAufsteller> bilder;
    for (const V::SFeld & feld : felder)
    {
      bilder.push_back(feld.mHinten);
      EXPECT_EQ(feld.mFarbe, V::mcFarbeMoeglich);
      const CFloatVektor3D p = V::berechneFeldPosition(CMapIterator(&s.map(), feld.mKoordinate));
      EXPECT_EQ(feld.mPosition.getX(), (static_cast<float>(feld.mKoordinate.getSpalte()) - 1.0f) * 75.0f);
      EXPECT_EQ(feld.mPosition.getY(), p.getY());
      EXPECT_EQ(feld.mPosition.getZ(), p.getZ());
    }
    EXPECT_EQ(bilder, fall.bilder);
    for (std::size_t i = 1; i < felder.size(); ++i)
      EXPECT_LE(felder[i - 1].mKoordinate.getZeile(), felder[i].mKoordinate.getZeile()) << "row by row";
    const bool fussweg = fall.art == KStrassen::mcSA_Fussweg;
    for (int b = 0; b < V::mcStrasse; ++b)
      EXPECT_EQ(vorschau.getAufsteller(static_cast<V::EAufsteller>(b)) != nullptr, fussweg) << b;
    EXPECT_EQ(vorschau.getAufsteller(V::mcStrasse) != nullptr, !fussweg);
    vorschau.malen();
    EXPECT_TRUE(gleicheStrassen(*vorschau.getKartenKopie(), s.map()));
  }
  // A junction or a bend takes the third series.
  s.map().getFeld(a + so)->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LORU);
  s.map().getFeld(a + so + so)->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LO);
  s.map().getFeld(a)->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_RU);
  ziehe(a + so, a + so + no);
  V vorschau(KStrassen::mcSA_Fussweg);
  std::vector<V::EAufsteller> bilder;
  for (const V::SFeld & feld : vorschau.berechneFelder())
    if (feld.mKoordinate == a + so)
      bilder.push_back(feld.mHinten);
  EXPECT_EQ(bilder, std::vector<V::EAufsteller>{V::mcHintenAndere});
}

// The road drawer base and the road preview base on a running game of the shipped data: variants
// by position, whole-map lists aligned with the mesh and sized exactly, section lists, the staggered
// rebuild after field changes, and the preview's private map copy.

#include "gui/drawing/AStrassenZeichner.h"
#include "gui/drawing/AWegeVorschau.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenTexturSatz.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/tests/SpielZustandTestHilfen.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <gtest/gtest.h>

#include <list>
#include <vector>

namespace
{
constexpr unsigned char gcSzFels = 5;

// Two piece kinds: kind 0 with two variants, kind 1 with one (never used by the drawer below).
class CSzTestStrassenSatz : public CStrassenTexturSatz
{
public:
  CSzTestStrassenSatz() : CStrassenTexturSatz(KStrassen::mcSG_NormaleStrasse) {}
  unsigned int getAnzahlArten() const override { return 2; }
  unsigned int getAnzahlVarianten(unsigned int art) const override { return art == 0 ? 2 : 1; }
  IDirect3DTexture8 * getTextur(unsigned int, unsigned int) const override { return nullptr; }
};

// Draws every rock field as kind 0; a change matters when it turns rock into something else or back.
class CSzTestStrassenZeichner : public AStrassenZeichner
{
public:
  bool istFeldZuZeichnen(const CFeld * feld) const override { return feld->getUntergrund() == gcSzFels; }
  CStrassenTexturSatz * getTexturen() const override { return &mSatz; }
  unsigned int getArt(const CFeld *) const override { return 0; }
  bool hatSichGeaendert(const CFeld * aufDerKarte, const CFeld * vorher) const override
  {
    return (aufDerKarte->getUntergrund() == gcSzFels) != (vorher->getUntergrund() == gcSzFels);
  }

private:
  mutable CSzTestStrassenSatz mSatz;
};

class StrassenZeichnerBasisTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    // The game's own road and vegetation drawers would draw the stagger numbers before the drawer under test.
    for (ESpielAnsichtsZeichner art : {ESpielAnsichtsZeichner::FusswegNachUntergrund,
                                       ESpielAnsichtsZeichner::FusswegNachUntergrundZwei, ESpielAnsichtsZeichner::Fussweg,
                                       ESpielAnsichtsZeichner::SpielerStrasse, ESpielAnsichtsZeichner::KartenStrasse,
                                       ESpielAnsichtsZeichner::Gestruepp})
      CSpielAnsichtsZeichnerFabrik::registriere(art, {});
    spiel.macheAnsicht();
    spiel.ansicht->initialisiere();
    netz = spiel.ansicht->getEngine()->getGrafikKnotenArrayFelder();
    map = spiel.simulation().getMap();
    ASSERT_NE(netz, nullptr);
    ausschnitt = spiel.zustand->getMapAusschnitt();
  }
  void TearDown() override { CSpielAnsichtsZeichnerFabrik::zuruecksetzen(); }
  bool sichtbar(const CKoordinate & k) const
  {
    return ausschnitt.istIntvector2DInRechteck(CIntvector2D(k.getSpalte(), k.getZeile()));
  }
  // Sets the ground of the fields, then fires one field-change event for all of them.
  void setzeUntergrund(const std::vector<CKoordinate> & felder, unsigned char art, bool mitEreignis = true)
  {
    std::list<CMapVeraenderung> liste;
    for (const CKoordinate & k : felder)
    {
      CMapIterator it(map, k);
      CFeldErweitert vorher(it);
      it.setUntergrund(art);
      liste.emplace_back(it, vorher);
    }
    if (mitEreignis)
      map->ausloesenEreignisAenderungFelder(liste);
  }
  static bool enthaelt(const SKnotenIndizes & liste, std::uint32_t mitte)
  {
    for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
      if (liste.mpIndizes[i] == mitte)
        return true;
    return false;
  }
  // Land fields (no sea, no rock) inside or outside the visible section, in map order.
  std::vector<CKoordinate> landFelder(bool imAusschnitt, std::size_t anzahl) const
  {
    std::vector<CKoordinate> felder;
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig() && felder.size() < anzahl; it.Weiter())
      if (sichtbar(it.getKoordinate()) == imAusschnitt && it.getUntergrund() != 3 && it.getUntergrund() != gcSzFels)
        felder.push_back(it.getKoordinate());
    return felder;
  }

  CSpielZustandSpiel spiel;
  CGrafikKnotenArrayFelder * netz = nullptr;
  CMap * map = nullptr;
  CRechteck ausschnitt;
};

TEST_F(StrassenZeichnerBasisTest, VarianteLaeuftDiagonalUeberDieKarte)
{
  CSzTestStrassenZeichner zeichner;
  zeichner.initialisiereGesamtListen();
  ASSERT_EQ(zeichner.getGesamtListen().size(), 2u);
  ASSERT_EQ(zeichner.getGesamtListen()[0].size(), 2u);
  EXPECT_EQ(zeichner.getVariante(CMapIterator(map, CKoordinate(3, 4))),
            zeichner.getVariante(CMapIterator(map, CKoordinate(4, 3))));
  EXPECT_NE(zeichner.getVariante(CMapIterator(map, CKoordinate(3, 4))),
            zeichner.getVariante(CMapIterator(map, CKoordinate(3, 5))));
  EXPECT_EQ(zeichner.getVariante(CMapIterator(map, CKoordinate(3, 5))), 0u);
}

TEST_F(StrassenZeichnerBasisTest, GesamtListenPassenZumNetzUndSindGenauBemessen)
{
  std::vector<CKoordinate> fels = landFelder(false, 3);
  const std::vector<CKoordinate> drinnen = landFelder(true, 1);
  fels.insert(fels.end(), drinnen.begin(), drinnen.end());
  ASSERT_EQ(fels.size(), 4u);
  setzeUntergrund(fels, gcSzFels, false);
  CSzTestStrassenZeichner zeichner;
  zeichner.berechneNeu();
  const auto & gesamt = zeichner.getGesamtListen();
  // Fields not drawn still advance the vertex base, so every drawn field sits at its mesh index.
  for (const CKoordinate & k : fels)
  {
    const unsigned int variante = zeichner.getVariante(CMapIterator(map, k));
    EXPECT_TRUE(enthaelt(gesamt[0][variante], netz->Koordinate2Index(k))) << k.getSpalte() << "," << k.getZeile();
  }
  std::uint32_t felder = 0;
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    felder += it.getUntergrund() == gcSzFels ? 1 : 0;
  EXPECT_EQ(gesamt[0][0].mAnzahl + gesamt[0][1].mAnzahl, 12 * felder);
  for (const SKnotenIndizes & liste : gesamt[0])
    EXPECT_EQ(liste.mKapazitaet, liste.mAnzahl);
  // A kind without fields has no array at all, and no section list to draw.
  EXPECT_EQ(gesamt[1][0].mpIndizes, nullptr);
  EXPECT_EQ(zeichner.getTeilListen()[1][0].mAnzahl, 0u);
  // A fan of four triangles around the centre.
  const std::uint32_t b = netz->Koordinate2Index(fels.back());
  const SKnotenIndizes & liste = gesamt[0][zeichner.getVariante(CMapIterator(map, fels.back()))];
  for (std::uint32_t i = 0; i + 12 <= liste.mAnzahl; i += 12)
    if (liste.mpIndizes[i] == b)
    {
      EXPECT_EQ(std::vector<std::uint32_t>(liste.mpIndizes.get() + i, liste.mpIndizes.get() + i + 12),
                (std::vector<std::uint32_t>{b, b + 1, b + 2, b, b + 2, b + 3, b, b + 3, b + 4, b, b + 4, b + 1}));
    }
}

TEST_F(StrassenZeichnerBasisTest, TeilListenHaltenNurSichtbareFelder)
{
  const std::vector<CKoordinate> aussen = landFelder(false, 1);
  const std::vector<CKoordinate> innen = landFelder(true, 1);
  ASSERT_EQ(aussen.size() + innen.size(), 2u);
  const CKoordinate draussen = aussen[0];
  const CKoordinate drinnen = innen[0];
  setzeUntergrund({draussen, drinnen}, gcSzFels, false);
  CSzTestStrassenZeichner zeichner;
  zeichner.berechneNeu();
  const auto & teil = zeichner.getTeilListen()[0];
  EXPECT_TRUE(enthaelt(teil[zeichner.getVariante(CMapIterator(map, drinnen))], netz->Koordinate2Index(drinnen)));
  EXPECT_FALSE(enthaelt(teil[zeichner.getVariante(CMapIterator(map, draussen))], netz->Koordinate2Index(draussen)));
}

TEST_F(StrassenZeichnerBasisTest, NeuberechnungNachFeldAenderungWirdGestaffelt)
{
  const std::vector<CKoordinate> aussen = landFelder(false, 2);
  const std::vector<CKoordinate> innen = landFelder(true, 1);
  ASSERT_EQ(aussen.size() + innen.size(), 3u);
  CSzTestStrassenZeichner zeichner;
  zeichner.berechneNeu();
  const auto anzahl = [&] { return zeichner.getGesamtListen()[0][0].mAnzahl + zeichner.getGesamtListen()[0][1].mAnzahl; };
  const std::uint32_t vorher = anzahl();

  // Two drawers told before in this frame: this one waits two frames more, rebuilding at the fourth.
  ASpielAnsichtsObjekt::setVerzoegerungsZaehler(1);
  setzeUntergrund({aussen[0]}, gcSzFels);
  EXPECT_TRUE(zeichner.istNeuBerechnenAusstehend());
  EXPECT_EQ(zeichner.getVerzoegerung(), 2);
  // A second event while the rebuild is pending changes neither flag nor delay.
  setzeUntergrund({aussen[1]}, gcSzFels);
  EXPECT_EQ(zeichner.getVerzoegerung(), 2);
  for (int malen = 1; malen <= 3; ++malen)
  {
    zeichner.malen();
    EXPECT_EQ(anzahl(), vorher) << malen;
  }
  zeichner.malen();
  EXPECT_FALSE(zeichner.istNeuBerechnenAusstehend());
  EXPECT_EQ(anzahl(), vorher + 24);

  // A change that can be seen is rebuilt at the next frame.
  const CKoordinate drinnen = innen[0];
  setzeUntergrund({drinnen}, gcSzFels);
  EXPECT_EQ(zeichner.getVerzoegerung(), -1);
  zeichner.malen();
  EXPECT_EQ(anzahl(), vorher + 36);

  // A change the drawer does not care about leaves it idle.
  setzeUntergrund({drinnen}, gcSzFels);
  EXPECT_FALSE(zeichner.istNeuBerechnenAusstehend());
  ASpielAnsichtsObjekt::setVerzoegerungsZaehler(0);
}

TEST_F(StrassenZeichnerBasisTest, VorschauKopiertDieKarteNachJederAenderung)
{
  class CSzTestVorschau : public AWegeVorschau
  {
  public:
    CSzTestVorschau() : AWegeVorschau(KStrassen::mcSA_Fussweg) {}
    void berechneNeu() override {}
    void malen() override {}
  };
  const CKoordinate k = landFelder(true, 1).at(0);
  CSzTestVorschau vorschau;
  ASSERT_NE(vorschau.getKartenKopie(), nullptr);
  EXPECT_EQ(vorschau.getStrassenArt(), KStrassen::mcSA_Fussweg);
  const unsigned char alt = CMapIterator(map, k).getUntergrund();
  const unsigned char neu = alt == gcSzFels ? 2 : gcSzFels;
  // Without an event the copy keeps the old state; any event, even an empty one, takes a new copy.
  setzeUntergrund({k}, neu, false);
  EXPECT_EQ(CMapIterator(vorschau.getKartenKopie(), k).getUntergrund(), alt);
  map->ausloesenEreignisAenderungFelder({});
  EXPECT_EQ(CMapIterator(vorschau.getKartenKopie(), k).getUntergrund(), neu);
  EXPECT_NE(vorschau.getKartenKopie(), map);
}
} // namespace

// Every peer of a network game must find the same route, so the search must visit its states in
// the same order whatever is done to make it faster. These tests run many searches on footpath
// networks full of equal costs and compare the whole sequence of expanded states (with their f
// and g), the routes and their costs against fingerprints recorded from the search as it was
// before it was made faster. A different tie order, a different route or a changed cost changes
// the fingerprint.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "simulation/paths/CKnotenListe.h"
#include "simulation/paths/CStrassentyp2SchienenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/CWegeSystemAStarSucher.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"
#include "simulation/paths/tests/WegeSuchAbdruck.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <vector>

using namespace wegetest;

namespace
{
struct SGleichKostenNetz
{
  std::unique_ptr<CMap> mpMap = std::make_unique<CMap>(CIntvector2D(44, 44));
  CSchienenFabrik mFabrik;
  CWegeGraphFusswegeUrlauber mGraph;
  std::vector<CWegeKnoten *> mKnoten;

  explicit SGleichKostenNetz(unsigned saat)
  {
    fuelleFusswegTypen(mFabrik);
    std::mt19937 zufall(saat);
    constexpr int cSeite = 44;
    std::vector<bool> hindernis(cSeite * cSeite);
    for (std::size_t i = 0; i < hindernis.size(); ++i)
      hindernis[i] = zufall() % 100 < 18;
    auto begehbar = [&hindernis](const CKoordinate & k) {
      return k.getSpalte() >= 0 && k.getZeile() >= 0 && k.getSpalte() < cSeite && k.getZeile() < cSeite &&
             !hindernis[static_cast<std::size_t>(k.getZeile() * cSeite + k.getSpalte())];
    };
    legeFusswegNetz(mGraph, mFabrik, mpMap.get(), cSeite, cSeite, begehbar);
    mKnoten.assign(mGraph.getKnotenListe().begin(), mGraph.getKnotenListe().end());
  }
};

struct SSuchFolgeFall
{
  unsigned mSaat;
  bool mMitMobil;
  std::uint64_t mSchritte;
  std::uint64_t mRouten;
};
} // namespace

class WegeSucheReihenfolgeTest : public ::testing::TestWithParam<SSuchFolgeFall>
{
protected:
  wegetest::CWegeSuchDatenUmgebung mUmgebung;
};

// Searches between random nodes, node goals and field goals, some without a route; with a mobile
// whose table gives every straight path the same cost, forbids one kind of turn and doubles the
// turn-arounds, so that many ways cost the same.
TEST_P(WegeSucheReihenfolgeTest, GleicheFolgeWieZuvor)
{
  const SSuchFolgeFall & fall = GetParam();
  SGleichKostenNetz netz(fall.mSaat);
  CTestMobilTyp typ;
  typ.setKosten("Weg_LU_RO", 100.0f);
  typ.setKosten("Weg_RO_LU", 100.0f);
  typ.setKosten("Weg_RU_LO", 100.0f);
  typ.setKosten("Weg_LO_RU", 100.0f);
  typ.setKosten("Weg_LU_RU", -1.0f);
  CTestMobil gast(typ, netz.mGraph);
  CMobil * mobil = fall.mMitMobil ? &gast : nullptr;

  std::mt19937 zufall(fall.mSaat * 7 + 1);
  CSuchFingerabdruck schritte, routen;
  CProtokollSucher protokoll;
  CWegeSystemAStarSucher sucher;
  int gefunden = 0;
  for (int i = 0; i < 120; ++i)
  {
    CWegeKnoten & a = *netz.mKnoten[zufall() % netz.mKnoten.size()];
    CWegeKnoten & b = *netz.mKnoten[zufall() % netz.mKnoten.size()];
    CWegeSuchKnoten start(a);
    // Drawn one after the other, the row first: two draws in one argument list come in an order
    // each compiler chooses, and the recorded fingerprints took the row first.
    CWegeSuchKnoten ziel(b);
    if (i % 4 == 3)
    {
      const auto zeile = static_cast<int>(zufall() % 44);
      const auto spalte = static_cast<int>(zufall() % 44);
      ziel = CWegeSuchKnoten(CKoordinate(spalte, zeile));
    }
    ziel.setIstZielSuchKnoten(true);

    CWegeSuchKnoten::setSuchendesMobil(mobil);
    const unsigned ergebnis = protokoll.suche(start, ziel, schritte);
    schritte.nimm(ergebnis);
    protokoll.raeumeAuf();

    const unsigned ergebnisDoSearch = sucher.DoSearch(start, ziel, mobil);
    ASSERT_EQ(ergebnisDoSearch, ergebnis);
    routen.nimm(ergebnisDoSearch);
    if (ergebnisDoSearch == CWegeSystemAStarSucher::mcGefunden)
    {
      ++gefunden;
      nimmGefundeneRoute(sucher, routen);
      sucher.gibLoesungFrei();
    }
    EXPECT_EQ(sucher.getAnzahlKnoten(), 0u);
  }
  EXPECT_GT(gefunden, 40);
  EXPECT_EQ(schritte.wert(), fall.mSchritte);
  EXPECT_EQ(routen.wert(), fall.mRouten);
}

INSTANTIATE_TEST_SUITE_P(Netze, WegeSucheReihenfolgeTest,
                         ::testing::Values(SSuchFolgeFall{3, false, 1764576709964584611ull, 14880287149549566718ull},
                                           SSuchFolgeFall{3, true, 12746472440933177982ull, 2806915650723336071ull},
                                           SSuchFolgeFall{11, false, 4205129737816859359ull, 14605178286105647302ull},
                                           SSuchFolgeFall{11, true, 2107379111957292746ull, 659306371130809717ull}));

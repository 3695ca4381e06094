// A footpath and a road dragged across a generated beach map: the route is tested and laid, the
// map announces the changed fields, the lock manager puts its locks on the bend and the crossing,
// and the lock block of a save game reads back.

#include "foundation/ZufallSimu.h"
#include "simulation/core/CZufallsMap.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/map/tests/MapTestHilfen.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/CStrassenBauFlaechenIterator.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>

namespace
{
class StrassenAufDerZufallsMapTest : public ::testing::Test
{
protected:
  StrassenAufDerZufallsMapTest() { mSimulation.mpMap = &mMap; }
  ~StrassenAufDerZufallsMapTest() override { setzeZufallSimuAufAnfang(); }

  // Tests and lays as the path commands do, then announces the changes.
  bool baue(const CKoordinate & start, const CKoordinate & ende, unsigned int art)
  {
    CStrassenBauFlaeche flaeche(&mMap, start, ende);
    if (!flaeche.istStrasseBauenMoeglich(art) || !flaeche.kannStrasseVollstaendigGebautWerden(art))
      return false;
    flaeche.StrasseBauenOhneSicherheitsabfrage(art);
    mMap.ausloesenEreignisAenderungFelder(flaeche.getMapVeraenderungen());
    return true;
  }

  bool istBaubar(const CKoordinate & start, const CKoordinate & ende, unsigned int art)
  {
    CStrassenBauFlaeche flaeche(&mMap, start, ende);
    return flaeche.istStrasseBauenMoeglich(art) && flaeche.kannStrasseVollstaendigGebautWerden(art);
  }

  CZufallsMap mMap{CIntvector2D(61, 61)};
  CTestSimulation mSimulation;
};
} // namespace

TEST_F(StrassenAufDerZufallsMapTest, FusswegUndStrasseMitSchleusenAufKurveUndKreuzung)
{
  CSchleusenVerwaltung verwaltung;
  verwaltung.bauAuf();
  verwaltung.initialisiere();
  ASSERT_TRUE(verwaltung.getSchleusen().empty()) << "a generated map has no footpaths";

  // The footpath bends at k + (1,-1), its straight leg (k + (3,1)) is crossed by the road.
  const CKoordinate ckFusswegEnde(4, 2), ckKurve(1, -1), ckKreuzung(3, 1);
  std::optional<CKoordinate> start;
  CMapIterator it(&mMap);
  for (it.Anfang(); !it.istFertig() && !start; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (istBaubar(k, k + ckFusswegEnde, KTestArten::mcSA_Fussweg) &&
        istBaubar(k + ckKreuzung + CKoordinate(-2, 2), k + ckKreuzung + CKoordinate(2, -2), KTestArten::mcSA_SpielerStrasse))
      start = k;
  }
  ASSERT_TRUE(start.has_value()) << "no dry, flat land for the drag";
  const CKoordinate k = *start;

  ASSERT_TRUE(baue(k, k + ckFusswegEnde, KTestArten::mcSA_Fussweg));
  EXPECT_EQ(mMap.getFeld(k + ckKurve)->getStrassenStueck(KTestArten::mcSA_Fussweg), 1u | 2u);
  EXPECT_EQ(mMap.getFeld(k + ckKreuzung)->getStrassenStueck(KTestArten::mcSA_Fussweg), 8u | 2u);
  EXPECT_EQ(verwaltung.getSchleusen().size(), 1u);
  EXPECT_TRUE(verwaltung.hatSchleuse(k + ckKurve));

  ASSERT_TRUE(baue(k + ckKreuzung + CKoordinate(-2, 2), k + ckKreuzung + CKoordinate(2, -2), KTestArten::mcSA_SpielerStrasse));
  const CFeld & kreuzung = *mMap.getFeld(k + ckKreuzung);
  EXPECT_EQ(kreuzung.getStrassenStueck(KTestArten::mcSA_SpielerStrasse), 1u | 4u);
  EXPECT_EQ(kreuzung.getStrassenStueck(KTestArten::mcSA_Fussweg), 8u | 2u);
  // A straight footpath under a road is no junction of the footpath: no lock there.
  EXPECT_FALSE(verwaltung.hatSchleuse(k + ckKreuzung));
  EXPECT_FALSE(istBaubar(k + ckKreuzung + CKoordinate(-2, 2), k + ckKreuzung + CKoordinate(2, -2),
                         KTestArten::mcSA_KartenStrasse));

  // The save block reads back into a manager of its own.
  verwaltung.getSchleuse(k + ckKurve)->setSabotiert(true);
  std::ostringstream aus;
  aus << verwaltung;
  verwaltung.deinitialisiere();
  std::istringstream ein(aus.str());
  CSchleusenVerwaltung geladen(ein);
  ASSERT_TRUE(ein);
  ASSERT_NE(geladen.getSchleuse(k + ckKurve), nullptr);
  EXPECT_TRUE(geladen.getSchleuse(k + ckKurve)->getSabotiert());
  std::ostringstream wieder;
  wieder << geladen;
  EXPECT_EQ(wieder.str(), aus.str());
}

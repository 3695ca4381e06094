#include "simulation/paths/CStrassenBauFlaechenIterator.h"

#include "foundation/CIntvector2D.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CBauFlaechenIterator.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace
{
using TRoute = std::vector<CKoordinate>;

// A flat, empty map that is the simulation's map, with buildings set on fields as a test needs.
class CStrassenWegTest : public ::testing::Test
{
protected:
  CStrassenWegTest() { mSimulation.mpMap = &mMap; }

  CStrassenBauFlaechenIterator weg(const CKoordinate & start, const CKoordinate & ende)
  {
    return CStrassenBauFlaechenIterator(CBauFlaechenIterator(&mMap, start, 1, 1), start, ende);
  }

  void stelleGebaeudeAuf(const CKoordinate & feld) { mMap.getFeld(feld)->setGebaeude(mGebaeude, 0); }

  // Only the east corner up: neither flat nor a ramp. The corner is shared with three more fields.
  void machSteil(const CKoordinate & feld) { mMap.setHoehe(feld + CKoordinate(1, 0), 2); }

  static TRoute gelaufen(CStrassenBauFlaechenIterator & it)
  {
    TRoute felder;
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      felder.push_back(it.getKoordinate());
    return felder;
  }

  static std::string text(const CStrassenBauFlaechenIterator & it)
  {
    std::ostringstream aus;
    aus << it;
    return aus.str();
  }

  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  CTestTyp mTyp{"Haus", 1, 1};
  CGebaeude mGebaeude{mTyp};
};

const TRoute ckRoute1{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}};
const TRoute ckRoute2{{0, 0}, {1, -1}, {2, 0}, {3, 1}, {4, 2}};
} // namespace

TEST_F(CStrassenWegTest, GleichGuteWegeGehenAnDenWegUeberDieNordostAchse)
{
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  EXPECT_FLOAT_EQ(it.bewerteWeg(ckRoute1), 1.0F);
  EXPECT_EQ(gelaufen(it), ckRoute2);
  EXPECT_TRUE(it.istEbenGenug());

  // Backwards the roles of the axes swap, and the tie still goes to the route along axis A first.
  CStrassenBauFlaechenIterator zurueck = weg({4, 2}, {0, 0});
  EXPECT_EQ(gelaufen(zurueck), (TRoute{{4, 2}, {3, 3}, {2, 2}, {1, 1}, {0, 0}}));
}

TEST_F(CStrassenWegTest, EinGebaeudeErzwingtDenAnderenWegAuchUeberSteilesLand)
{
  stelleGebaeudeAuf({2, 0});
  machSteil({2, 2});
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  EXPECT_EQ(gelaufen(it), ckRoute1);
  // The raised corner also tilts (3,3).
  EXPECT_FLOAT_EQ(it.bewerteWeg(it.getRoute()), 0.8F * 0.8F);
  EXPECT_FALSE(it.istEbenGenug());
}

TEST_F(CStrassenWegTest, BeideWegeVersperrtOderGebaeudeAufStartGebenKeinenWeg)
{
  for (const CKoordinate & gebaeude : {CKoordinate(0, 0), CKoordinate(4, 2)})
  {
    CMap leer(CIntvector2D(12, 12));
    mMap.getFeld(gebaeude)->setGebaeude(mGebaeude, 0);
    CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
    it.Anfang();
    EXPECT_TRUE(it.istFertig());
    EXPECT_FALSE(it.istEbenGenug());
    it.Ende();
    EXPECT_TRUE(it.istFertig());
    mMap.setFeld(*leer.getFeld(gebaeude), gebaeude);
  }
  stelleGebaeudeAuf({2, 0});
  stelleGebaeudeAuf({2, 2});
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  EXPECT_TRUE(gelaufen(it).empty());
}

TEST_F(CStrassenWegTest, WegAufEinemFeldUndKeinWegZwischenFeldUndEcke)
{
  CStrassenBauFlaechenIterator eins = weg({3, 3}, {3, 3});
  EXPECT_EQ(gelaufen(eins), (TRoute{{3, 3}}));
  machSteil({3, 3});
  EXPECT_FLOAT_EQ(eins.bewerteWeg(eins.getRoute()), 0.8F);

  // A corner is no field: no step sequence reaches it, and the search ends.
  CStrassenBauFlaechenIterator ecke = weg({0, 0}, {3, 2});
  EXPECT_TRUE(gelaufen(ecke).empty());
}

TEST_F(CStrassenWegTest, NurDasLetzteFeldDarfUngeeignetSein)
{
  machSteil({4, 2});
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  EXPECT_FLOAT_EQ(it.bewerteWeg(it.getRoute()), 1.0F);
  EXPECT_TRUE(it.istEbenGenug());

  // A ramp along the step counts as suitable, across it does not: field (2,0) steps to (3,1) along
  // axis B, so a ramp rising from north-west to south-east suits it.
  mMap.setHoehe({2, 1}, 1);
  mMap.setHoehe({3, 0}, 1);
  const CMapIterator rampe(&mMap, {2, 0});
  ASSERT_TRUE(rampe.istRampeNWSO() || rampe.istRampeSONW());
  EXPECT_FLOAT_EQ(it.bewerteWeg(ckRoute2), 1.0F);
}

TEST_F(CStrassenWegTest, KopieUndEndeStehenAufDemRichtigenFeld)
{
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  it.Anfang();
  it.Weiter();
  it.Weiter();
  const CStrassenBauFlaechenIterator kopie(it);
  EXPECT_EQ(kopie.getKoordinate(), CKoordinate(2, 0));
  EXPECT_FALSE(kopie.istFertig());

  it.Ende();
  EXPECT_EQ(it.getKoordinate(), CKoordinate(4, 2));
  it.Weiter();
  EXPECT_TRUE(it.istFertig());
  EXPECT_EQ(it.getKoordinate(), CKoordinate(4, 2));
  it.Weiter();
  EXPECT_EQ(it.getKoordinate(), CKoordinate(4, 2));
}

TEST_F(CStrassenWegTest, TextFormLiestDenselbenWegAufDemErstenFeld)
{
  CStrassenBauFlaechenIterator it = weg({0, 0}, {4, 2});
  it.Anfang();
  it.Weiter();
  const std::string geschrieben = text(it);
  EXPECT_NE(geschrieben.find("{ (0,0) (1,-1) (2,0) (3,1) (4,2)  } "), std::string::npos) << geschrieben;

  std::istringstream ein(geschrieben);
  CStrassenBauFlaechenIterator gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getKoordinate(), CKoordinate(0, 0));
  EXPECT_EQ(gelesen.getRoute(), ckRoute2);
  EXPECT_EQ(text(gelesen).substr(text(gelesen).find("{")), geschrieben.substr(geschrieben.find("{")));
}

// A peer could send any fields: only the route recomputed from start and end counts.
TEST_F(CStrassenWegTest, GesendeteFelderAbseitsDesWegesWerdenNichtUebernommen)
{
  CLogMitschnitt log;
  std::string geschrieben = text(weg({0, 0}, {4, 2}));
  const std::string route = "(0,0) (1,-1) (2,0) (3,1) (4,2) ";
  geschrieben.replace(geschrieben.find(route), route.size(), "(0,0) (9,9) (10,10) (4,2) ");
  std::istringstream ein(geschrieben);
  CStrassenBauFlaechenIterator gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getRoute(), ckRoute2);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "weichen vom Weg ab"));
}

TEST_F(CStrassenWegTest, KaputteTexteWerdenAbgelehnt)
{
  const std::string gut = text(weg({0, 0}, {4, 2}));
  std::string fernesEnde = gut;
  fernesEnde.replace(fernesEnde.find("(4,2) {"), 5, "(400000,200000)");
  std::string falscheAchse = gut;
  falscheAchse.replace(falscheAchse.find("(-1,1)"), 6, "(0,0)");
  for (const std::string & kaputt : {gut.substr(0, gut.find("(3,1)")), fernesEnde, std::string("")})
  {
    CLogMitschnitt log;
    std::istringstream ein(kaputt);
    CStrassenBauFlaechenIterator gelesen(ein);
    EXPECT_FALSE(ein) << kaputt;
    gelesen.Anfang();
    EXPECT_TRUE(gelesen.istFertig());
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
  }
  // Axes are the fixed ones whatever the text says, so no axis can stall the search.
  std::istringstream ein(falscheAchse);
  CStrassenBauFlaechenIterator gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getRoute(), ckRoute2);
}

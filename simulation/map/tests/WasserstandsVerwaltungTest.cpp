#include "simulation/commands/CSimulationsBefehlSchleuseBauen.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/core/tests/CTestVerbindung.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"
#include "simulation/factories/CSchienenFabrik.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/CSchleusenVerwaltung.h"
#include "simulation/core/CSimulation.h"
#include "simulation/map/CWasserstandsVerwaltung.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
struct CWasserTaktZugang : ASimulationsTaktKlient
{
  using ASimulationsTaktKlient::schritt;
};

// Counts the announced levels by field.
class CWasserHorcher : public CEreignisVerbindung1<const CKoordinate &>
{
public:
  void aufrufen(const CKoordinate & feld) override { mFelder.push_back(feld); }
  std::vector<CKoordinate> mFelder;
};

// A straight footpath from (4,6) to (8,2) along the lower-left/upper-right axis, a lock at each
// end, in a setting chosen by the test.
class WasserstandsVerwaltungTest : public CWeltTestUmgebung
{
protected:
  WasserstandsVerwaltungTest()
  {
    // The water ticks' phases count from the game's first step. Tests that end a real game put the
    // calendar back; this one sets it itself, so that it does not depend on every earlier fixture
    // doing so.
    CSimulation::getSpielZeit().reset();
    mSimulation.mpMap = &mMap;
    for (const CKoordinate & feld : mWeg)
      strasse(feld).addStrasse(4, feld == mWeg.front() ? 0x4 : feld == mWeg.back() ? 0x1 : 0x5);
    mSchleusen.erstelleSchleuse(mWeg.front());
    mSchleusen.erstelleSchleuse(mWeg.back());
    CWasserstandsVerwaltung::anmeldenAnAenderungWasserstand(&mHorcher);
  }
  ~WasserstandsVerwaltungTest() override
  {
    mVerwaltung.deinitialisiere();
    CWasserstandsVerwaltung::abmeldenVonAenderungWasserstand(&mHorcher);
  }

  void setzeWelt(const std::string & name) { mParameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(name)); }
  CStrasse & strasse(const CKoordinate & feld) { return mMap.getFeld(feld)->getStrasse(); }
  std::vector<int> staende()
  {
    std::vector<int> ergebnis;
    for (const CKoordinate & feld : mWeg)
      ergebnis.push_back(strasse(feld).getWasserStand());
    return ergebnis;
  }
  // n water ticks: the first comes in the second step, then every 20 steps.
  void wasserTakte(int n)
  {
    for (int i = 0; i < (n == 0 ? 0 : 2 + 20 * (n - 1)) - mSchritte; ++i)
      CWasserTaktZugang::schritt();
    mSchritte = n == 0 ? 0 : 2 + 20 * (n - 1);
  }

  CSimulationsTakt mTakt;
  CTestWegeSystem mWegeSystem;
  CSimulationsParameter mParameter;
  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  CSchleusenVerwaltung mSchleusen;
  CWasserstandsVerwaltung mVerwaltung;
  CWasserHorcher mHorcher;
  const std::vector<CKoordinate> mWeg{CKoordinate(4, 6), CKoordinate(5, 5), CKoordinate(6, 4), CKoordinate(7, 3),
                                      CKoordinate(8, 2)};
  int mSchritte = 0;
};
} // namespace

// Between two intact locks the full tube drains by one level per water tick, one announcement per
// field and tick; with one lock sabotaged the water comes in there and each field lags one tick
// behind its neighbour nearer to the open lock, while the intact lock's field stays dry.
TEST_F(WasserstandsVerwaltungTest, AblaufenUndVollaufen)
{
  setzeWelt("TiefseeWelt");
  mVerwaltung.initialisiere();
  ASSERT_TRUE(mVerwaltung.istAktiv());
  for (const CKoordinate & feld : mWeg)
    strasse(feld).setWasserStand(5);
  wasserTakte(1);
  EXPECT_EQ(staende(), (std::vector<int>{4, 4, 4, 4, 4}));
  wasserTakte(5);
  EXPECT_EQ(staende(), (std::vector<int>{0, 0, 0, 0, 0}));
  EXPECT_EQ(mHorcher.mFelder.size(), 25u);
  wasserTakte(6);
  EXPECT_EQ(mHorcher.mFelder.size(), 25u) << "a dry closed tube changes nothing";

  mSchleusen.getSchleuse(mWeg.front())->setSabotiert(true);
  wasserTakte(8);
  EXPECT_EQ(staende(), (std::vector<int>{2, 1, 0, 0, 0}));
  wasserTakte(14);
  EXPECT_EQ(staende(), (std::vector<int>{5, 5, 5, 5, 0}));
}

// The deep sea's cycle on a small map: a tube laid on from a lock fills at once and stays full while
// its far end is open, whatever the water ticks; the lock command on that end closes it, it drains to
// dry in five ticks and stays dry, and the tube behind the first lock never gets wet.
TEST_F(WasserstandsVerwaltungTest, SchleuseAmOffenenEndeLeertDieRoehre)
{
  setzeWelt("TiefseeWelt");
  mVerwaltung.initialisiere();
  const std::vector<CKoordinate> neu{CKoordinate(3, 7), CKoordinate(2, 8)};
  CMap::TVeraenderungsListe veraenderungen;
  for (const CKoordinate & feld : neu)
  {
    const CMapIterator it(&mMap, feld);
    const CFeldErweitert vorher(it);
    strasse(feld).addStrasse(4, feld == neu.back() ? 0x4 : 0x5);
    veraenderungen.emplace_back(it, vorher);
  }
  strasse(mWeg.front()).addStrasse(4, 0x1);
  mSimulation.loeseEreignisAusStrasseGebaut(veraenderungen);
  auto neueStaende = [&] { return std::vector<int>{strasse(neu[0]).getWasserStand(), strasse(neu[1]).getWasserStand()}; };
  EXPECT_EQ(neueStaende(), (std::vector<int>{5, 5}));
  wasserTakte(6);
  EXPECT_EQ(neueStaende(), (std::vector<int>{5, 5})) << "an open end keeps the tube full";

  CSimulationsBefehlSchleuseBauen schleuse(neu.back());
  ASSERT_EQ(schleuse.warumNichtBaubar(), nullptr);
  schleuse.fuehreAus();
  ASSERT_TRUE(mSchleusen.hatSchleuse(neu.back()));
  wasserTakte(7);
  EXPECT_EQ(neueStaende(), (std::vector<int>{4, 4}));
  wasserTakte(11);
  EXPECT_EQ(neueStaende(), (std::vector<int>{0, 0})) << "a closed tube drains";
  wasserTakte(15);
  EXPECT_EQ(neueStaende(), (std::vector<int>{0, 0}));
  EXPECT_EQ(staende(), (std::vector<int>{0, 0, 0, 0, 0}));
}

// A footpath built by a command starts full; one that was there keeps its level. A dead end
// without a lock is open: water comes in at full height.
TEST_F(WasserstandsVerwaltungTest, NeuerFusswegStartetVoll)
{
  setzeWelt("TiefseeWelt");
  mVerwaltung.initialisiere();
  const CKoordinate neu(2, 2);
  const CMapIterator feld(&mMap, neu);
  const CFeldErweitert vorher(feld);
  strasse(neu).addStrasse(4, 0);
  const CFeldErweitert alt(CMapIterator(&mMap, mWeg[2]));
  mSimulation.loeseEreignisAusStrasseGebaut({CMapVeraenderung(feld, vorher), CMapVeraenderung(CMapIterator(&mMap, mWeg[2]), alt)});
  EXPECT_EQ(strasse(neu).getWasserStand(), 5);
  EXPECT_EQ(strasse(mWeg[2]).getWasserStand(), 0);
  EXPECT_EQ(mHorcher.mFelder, (std::vector<CKoordinate>{neu}));
  wasserTakte(3);
  EXPECT_EQ(strasse(neu).getWasserStand(), 5) << "a field without pieces is an open tube";
}

// The edge tick floods the guests' and staff edges of wet fields but the turn-arounds, and clears
// the flag on dry fields; road edges stay as they are.
TEST_F(WasserstandsVerwaltungTest, KantenFluten)
{
  using namespace wegetest;
  setzeWelt("TiefseeWelt");
  CTestWegeSystem & wegeSystem = mWegeSystem;
  CSchienenFabrik fabrik;
  fuelleFusswegTypen(fabrik);
  // A wet field inside the tube, and a dry field shut by an intact lock of its own.
  const CKoordinate nass = mWeg[1], trocken(2, 8);
  for (const CKoordinate & feld : mWeg)
    strasse(feld).setWasserStand(3);
  strasse(trocken).addStrasse(4, 0);
  mSchleusen.erstelleSchleuse(trocken);
  std::vector<CWegeKante *> kanten;
  for (CWegeGraph * graph : {static_cast<CWegeGraph *>(&wegeSystem.mUrlauber), static_cast<CWegeGraph *>(&wegeSystem.mAngestellte),
                             static_cast<CWegeGraph *>(&wegeSystem.mFahrbahnen)})
    for (const CKoordinate & feld : {nass, trocken})
    {
      const CFloatVektor2D ursprung(feld.getAlsAbsolutePixelKoordinateFlach());
      for (const char * typ : {"Weg_LU_RO", "FWende_LU"})
      {
        const CSchienenTyp & schienenTyp = *fabrik.getPrototyp(typ);
        CWegeKante & kante = graph->erstelleKante(graph->erstelleKnoten(ursprung + schienenTyp.getAnfangsPunkt()),
                                                  graph->erstelleKnoten(ursprung + schienenTyp.getEndPunkt()),
                                                  fabrik.produziere(schienenTyp, CMapIterator(&mMap, feld)));
        if (feld == trocken)
          kante.setGeflutet(true);
        kanten.push_back(&kante);
      }
    }
  mVerwaltung.initialisiere();
  // The edge tick follows the water tick by one step; the water tick must not dry the wet field
  // first, so it stands between two open ends and neighbours as wet as itself.
  mSchleusen.getSchleuse(mWeg.front())->setSabotiert(true);
  mSchleusen.getSchleuse(mWeg.back())->setSabotiert(true);
  CWasserTaktZugang::schritt();
  CWasserTaktZugang::schritt();
  CWasserTaktZugang::schritt();
  ASSERT_GT(strasse(nass).getWasserStand(), 0);
  ASSERT_EQ(strasse(trocken).getWasserStand(), 0);
  std::vector<bool> geflutet;
  for (const CWegeKante * kante : kanten)
    geflutet.push_back(kante->istGeflutet());
  // guests: wet path, wet turn-around, dry path, dry turn-around; then staff; then roads untouched.
  EXPECT_EQ(geflutet, (std::vector<bool>{true, false, false, false, true, false, false, false, false, false, true, true}));
}

// Outside the deep sea nothing subscribes and no level changes; a deep-sea game followed by a beach
// game leaves no connection behind.
TEST_F(WasserstandsVerwaltungTest, NurInDerTiefsee)
{
  setzeWelt("StrandWelt");
  const int vorher = mTakt.getAnzahlVerbindungenZuTakten();
  mVerwaltung.initialisiere();
  EXPECT_FALSE(mVerwaltung.istAktiv());
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), vorher);
  wasserTakte(3);
  EXPECT_EQ(staende(), (std::vector<int>{0, 0, 0, 0, 0}));
  mVerwaltung.deinitialisiere();

  setzeWelt("TiefseeWelt");
  mVerwaltung.initialisiere();
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), vorher + 2);
  mVerwaltung.deinitialisiere();
  setzeWelt("StrandWelt");
  mVerwaltung.initialisiere();
  mVerwaltung.deinitialisiere();
  EXPECT_EQ(mTakt.getAnzahlVerbindungenZuTakten(), vorher);

  mParameter.setUrlaubsWelt(nullptr);
  mVerwaltung.initialisiere();
  EXPECT_FALSE(mVerwaltung.istAktiv()) << "no setting is no deep sea";
}

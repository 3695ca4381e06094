#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFlughafen.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegePlanerLuft.h"
#include "simulation/paths/tests/CTestWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
class CLuftTestSimulation : public CTestSimulation
{
public:
  CGebaeudeFabrik & getGebaeudeFabrik() override { return mGebaeudeFabrik; }
  CGebaeudeFabrik mGebaeudeFabrik;
};

class CFlughafenTyp : public CTestTyp
{
public:
  explicit CFlughafenTyp(int n) : CTestTyp("Flughafen", n, n) { setStrategie(CGebaeudeTypStrategieTypFlughafen()); }
};

// The shipped rail types (through the module manager's animation factory) on a copy of the data
// root, a 40 by 40 map and the air planner on a path system of graphs and aircraft factory.
class WegePlanerLuftTest : public ::testing::Test
{
protected:
  WegePlanerLuftTest()
  {
    std::filesystem::copy(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / "global",
                          std::filesystem::current_path() / "global", std::filesystem::copy_options::recursive);
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    mpParameter = std::make_unique<CSimulationsParameter>();
    mSimulation.mpMap = &mMap;
    mWegeSystem.mpLFZFabrik = std::make_unique<CLFZFabrik>();
    mpManager = std::make_unique<CNorveltManager>();
    mpPlaner = std::make_unique<CWegePlanerLuft>();
  }
  ~WegePlanerLuftTest() override
  {
    mpPlaner.reset();
    mpManager.reset();
    mpParameter.reset();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  void setzeWelt(const std::string & name) { mpParameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(name)); }

  // Places the airport as the building commands do and hands the changes to the planner.
  IGebaeude & stelleAuf(const CGebaeudeTyp & typ, const CKoordinate & anker)
  {
    IGebaeude & flughafen = mSimulation.mGebaeudeFabrik.produziereMitAddons(typ);
    CBauFlaeche flaeche(&mMap, anker, typ.getAusdehnungNO(), typ.getAusdehnungSO());
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(flughafen);
    melde(flaeche.getMapVeraenderungen());
    return flughafen;
  }
  void reisseAb(IGebaeude & flughafen)
  {
    CBauFlaeche flaeche(&mMap, flughafen.getKoordinate(), flughafen.getAusdehnungNO(), flughafen.getAusdehnungSO());
    flaeche.GebaeudeBauenOhneSicherheitsabfrage(CNullGebaeude::getExemplar());
    melde(flaeche.getMapVeraenderungen());
  }
  void melde(const CMap::TVeraenderungsListe & veraenderungen)
  {
    for (const CMapVeraenderung & veraenderung : veraenderungen)
      mpPlaner->merkeAenderung(veraenderung.mIterator, veraenderung.mFeldVorher);
    mpPlaner->arbeiteAenderungenAb();
  }
  // The rail names of the air edges on the field.
  std::vector<std::string> schienen(const CKoordinate & feld)
  {
    std::vector<std::string> namen;
    for (const CWegeKante * kante : mWegeSystem.mLuftwege.getKantenListe())
      if (kante->getSchiene()->getMapIterator()->getKoordinate() == feld)
        namen.push_back(kante->getSchiene()->getName());
    return namen;
  }

  CTestDatenWurzel mWurzel;
  const CFlughafenTyp mTyp4{4};
  const CFlughafenTyp mTyp6{6};
  CSimulationsTakt mTakt;
  std::unique_ptr<CSimulationsParameter> mpParameter;
  CMap mMap{CIntvector2D(40, 40)};
  CLuftTestSimulation mSimulation;
  CTestWegeSystem mWegeSystem;
  std::unique_ptr<CNorveltManager> mpManager;
  std::unique_ptr<CWegePlanerLuft> mpPlaner;
};
} // namespace

// The normal route lands on (1,1), taxis, takes off at (n-1,n-1), turns at the terminal (n,n-2)
// and leaves; its one end without incoming connection gets a source, its one end without outgoing
// connection a sink.
TEST_F(WegePlanerLuftTest, FlugrouteMitQuelleUndSenke)
{
  setzeWelt("StrandWelt");
  const CKoordinate anker(12, 14);
  stelleAuf(mTyp4, anker);
  EXPECT_EQ(schienen(anker + CKoordinate(1, 1)),
            (std::vector<std::string>{"FliegenLandenVonLinksObenNachRechtsUnten", "FliegenTaxiVonRechtsUntenNachRechtsUnten"}));
  EXPECT_EQ(schienen(anker + CKoordinate(2, 2)),
            (std::vector<std::string>{"FliegenTaxiVonLinksObenNachRechtsUnten", "FliegenTaxiVonRechtsUntenNachLinksOben"}));
  EXPECT_EQ(schienen(anker + CKoordinate(3, 3)).size(), 3u);
  EXPECT_EQ(schienen(anker + CKoordinate(4, 2)), (std::vector<std::string>{"FliegenTaxiVonLinksUntenNachLinksUnten"}));
  EXPECT_EQ(schienen(anker + CKoordinate(4, 4)), (std::vector<std::string>{"FliegenVonLinksObenNachRechtsUnten"}));
  EXPECT_EQ(schienen(anker + CKoordinate(-12, -12)), (std::vector<std::string>{"FliegenVonLinksObenNachRechtsUnten"}));
  EXPECT_EQ(CLFZQuelle::getListe().size(), 1u);
  EXPECT_EQ(CLFZSenke::getListe().size(), 1u);
}

// In the deep sea the submarine lands at (4,4) and starts at (5,5), without taxiing.
TEST_F(WegePlanerLuftTest, UbootRouteInDerTiefsee)
{
  setzeWelt("TiefseeWelt");
  const CKoordinate anker(12, 14);
  stelleAuf(mTyp6, anker);
  EXPECT_EQ(schienen(anker + CKoordinate(4, 4)), (std::vector<std::string>{"FliegenLandenUboot"}));
  EXPECT_EQ(schienen(anker + CKoordinate(5, 5)), (std::vector<std::string>{"FliegenStartenUboot"}));
  EXPECT_EQ(schienen(anker + CKoordinate(1, 1)), (std::vector<std::string>{"FliegenVonLinksObenNachRechtsUnten"}));
}

// A second airport gets sources and sinks for its own route only; demolishing the first takes its
// route, sources and sinks away and leaves the second's. A building replaced on an occupied field
// is no new airport.
TEST_F(WegePlanerLuftTest, ZweiFlughaefenUndAbriss)
{
  setzeWelt("StrandWelt");
  IGebaeude & erster = stelleAuf(mTyp4, CKoordinate(12, 14));
  const int kantenErster = mWegeSystem.mLuftwege.getAnzahlKanten();
  IGebaeude & zweiter = stelleAuf(mTyp4, CKoordinate(20, 10));
  EXPECT_EQ(CLFZQuelle::getListe().size(), 2u);
  EXPECT_EQ(CLFZSenke::getListe().size(), 2u);
  EXPECT_EQ(CLFZQuelle::getListe().back()->getGebaeude(), &zweiter);

  reisseAb(erster);
  ASSERT_EQ(CLFZQuelle::getListe().size(), 1u);
  ASSERT_EQ(CLFZSenke::getListe().size(), 1u);
  EXPECT_EQ(CLFZQuelle::getListe().front()->getGebaeude(), &zweiter);
  EXPECT_EQ(CLFZSenke::getListe().front()->getGebaeude(), &zweiter);
  EXPECT_TRUE(schienen(CKoordinate(13, 15)).empty());
  EXPECT_FALSE(schienen(CKoordinate(21, 11)).empty());
  EXPECT_LE(mWegeSystem.mLuftwege.getAnzahlKanten(), kantenErster + 2);
  mSimulation.mGebaeudeFabrik.recycleGebaeudeKompositum(erster);

  // The same building written over its own fields again: no new airport.
  CBauFlaeche flaeche(&mMap, zweiter.getKoordinate(), 4, 4);
  flaeche.GebaeudeBauenOhneSicherheitsabfrage(zweiter);
  melde(flaeche.getMapVeraenderungen());
  EXPECT_EQ(CLFZQuelle::getListe().size(), 1u);
}

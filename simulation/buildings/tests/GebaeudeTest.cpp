/*
 * Tests for CGebaeude, from construction and saved text through guests, money and reputation to
 * sabotage, demolition and destruction. The tests share a fixture with a running simulation, one
 * hotel type and two players, while the last test works without it. Effects that depend on time
 * are reached by stepping the calendar a whole day, which only reaches a building that has been
 * placed. Events belong to the class and not to one building, so a listener signs on before the
 * action and has to sign off before it goes out of scope. Saved text is compared as a string, so a
 * change to the written format shows up here.
 */
#include "simulation/buildings/CGebaeude.h"

#include "foundation/CFloatVektor2D.h"
#include "foundation/CIntvector2D.h"
#include "foundation/KKonstanten.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/buildings/AWerbung.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFlughafen.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypNationalParkTurm.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/paths/CWegeKnoten.h"
#include "simulation/mobiles/CMobil.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CBerater.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Counts the firings of one of the buildings' events and runs a test's question on each.
class CGebaeudeZeuge : public CEreignisVerbindung1<CGebaeude *>
{
public:
  void aufrufen(CGebaeude * gebaeude) override
  {
    // The count rises with or without a question, while mAntworten grows only if mFrage is set.
    // The question runs inside the event, so its answer shows the state at the moment of firing.
    ++mAnzahl;
    if (mFrage)
      mAntworten.push_back(mFrage(*gebaeude));
  }
  int mAnzahl = 0;
  std::function<bool(CGebaeude &)> mFrage;
  std::vector<bool> mAntworten;
};

std::string text(const CGebaeude & gebaeude)
{
  std::ostringstream aus;
  aus << gebaeude;
  return aus.str();
}

// A day of the calendar: as many steps as it takes.
void einTag(CTestSimulation & simulation)
{
  for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
    simulation.getZeit().einSchritt();
}

// The simulation is declared first, so it is built before the type and the players and outlives
// them. The hotel has capacity 10, upkeep 95 and base price 40; most expected numbers below derive
// from these three values.
class GebaeudeTest : public ::testing::Test
{
protected:
  CTestSimulation mSimulation;
  CGebaeudeTestTyp mHotel{"TestHotel", 10, 95, 40};
  CGebaeudeTestSpieler mSpieler;
  CGebaeudeTestSpieler mAndererSpieler;
};
} // namespace

TEST_F(GebaeudeTest, NeuesGebaeude)
{
  // The counter is shared by the whole class, so the test compares with the value before and not
  // with a fixed number. The inner block destroys its buildings before the count is checked again.
  const int vorher = CGebaeude::getAnzahlGebaeude();
  {
    CGebaeude g(mHotel);
    EXPECT_EQ(CGebaeude::getAnzahlGebaeude(), vorher + 1);
    EXPECT_FLOAT_EQ(g.getRuf(), 50.0f);
    EXPECT_EQ(g.getPreisNiveau(), PN_Mittel);
    EXPECT_EQ(g.getEintrittsPreis(), mHotel.getEintrittsPreis(PN_Mittel));
    EXPECT_EQ(g.getAktuellenUnterhaltProTag(), 95);
    EXPECT_EQ(g.getBeraterJob(), KeinBeraterJob);
    EXPECT_EQ(g.getSpionJob(), SJ_KeinSpionJob);
    EXPECT_FLOAT_EQ(g.getTierQuote(), 0.0f);
    EXPECT_FALSE(g.istPlatziert());
    EXPECT_FALSE(g.hatBesitzer());
    EXPECT_NE(g.getBesucherStatistik(), nullptr);
    EXPECT_EQ(&g.getKompositum(), &g);
    EXPECT_EQ(g.getProduktTypID(), "Gebaeude");
    EXPECT_EQ(CGebaeude::getKompositum(g.getGebaeudeID()), &g);
    g.setKoordinaten(CKoordinate(0, 0));
    // The coordinate (0, 0) stands for "not placed", so setting it leaves the building unplaced.
    EXPECT_FALSE(g.istPlatziert());
    g.setKoordinaten(CKoordinate(4, 6));
    EXPECT_TRUE(g.istPlatziert());

    CGebaeude andere(mHotel);
    const IGebaeude & ig = g;
    // Two buildings of the same type are still different; equality does not come from the type.
    EXPECT_FALSE(ig == static_cast<const IGebaeude &>(andere));
    EXPECT_TRUE(ig == ig);
  }
  EXPECT_EQ(CGebaeude::getAnzahlGebaeude(), vorher);
}

// The text form carries every field and reads back to the same text; the identifier counter is
// raised past a loaded building, and a building read back where it stood pays its upkeep.
TEST_F(GebaeudeTest, TextformHinUndZurueck)
{
  CGebaeude g(mHotel);
  g.setKoordinaten(CKoordinate(8, 10));
  g.setBesitzer(mSpieler);
  g.setAuslastung(7);
  g.setRuf(61.5f);
  g.setAusspionierenderSpieler(&mAndererSpieler);
  g.setVerschrecktVon(&mAndererSpieler);
  g.erhoehePreisNiveau();
  g.Stillegen();
  g.setBeraterJob(PreisHeben);
  g.setSpionJob(SJ_Verschrecken);
  CGeld zahler;
  g.bezahle(zahler, nullptr);
  // The close of the week between two payments means the saved text is taken with one week already
  // finished and a new one begun.
  g.wennEndeDerWoche();
  g.bezahle(zahler, nullptr);

  const std::string gespeichert = text(g);
  EXPECT_EQ(gespeichert.find(g.getGebaeudeID().getText() + " ( \"TestHotel\" "), 0u) << gespeichert;
  EXPECT_NE(gespeichert.find("{ " + mAndererSpieler.getObjektID().getText() + "   } "), std::string::npos) << gespeichert;
  // The text ends in three numbers and the closing bracket, nine characters in all. The test of
  // damaged texts cuts off exactly this tail and puts bad values in its place, so both tests must
  // change together with the format.
  EXPECT_EQ(gespeichert.substr(gespeichert.size() - 9), "2 2 1  ) ");

  // Read as a new building of its own identifier, after the counter was reset.
  std::string anderesID = "#700";
  std::string neu = gespeichert;
  // Only the leading identifier is exchanged, because g is still alive under its own. Everything
  // after it must come back unchanged.
  neu.replace(0, g.getGebaeudeID().getText().size(), anderesID);
  // With the counter set back, a fresh identifier above 700 can only come from loading #700, which
  // has to lift the counter past itself so that no later building gets a number already in use.
  CGebaeudeID::reset();
  std::istringstream ein(neu);
  CGebaeude geladen(ein);
  ASSERT_FALSE(ein.fail());
  EXPECT_EQ(text(geladen), neu);
  EXPECT_EQ(CGebaeude::getKompositum(geladen.getGebaeudeID()), &geladen);
  EXPECT_GT(CGebaeudeID().getWert(), 700u);
  EXPECT_TRUE(geladen.istStillgelegt());
  EXPECT_TRUE(geladen.istAusspioniert());
  // The owner is compared by address: loading has to find the living player again.
  EXPECT_EQ(geladen.getBesitzer(), &mSpieler);
  EXPECT_EQ(geladen.getPreisNiveau(), PN_Hoch);

  // Loaded buildings join the calendar like placed ones: a day costs the shut-down upkeep.
  const std::uint32_t ausgaben = geladen.getGebaeudeKonto().getAusgaben();
  einTag(mSimulation);
  // The shut-down building pays 9 a day instead of 95, a tenth with the remainder dropped. Nothing
  // placed it after loading; the position in the text was enough to put it on the calendar.
  EXPECT_EQ(geladen.getGebaeudeKonto().getAusgaben(), ausgaben + 9);

  // An empty set is written "{ " and " }" and reads back empty.
  CGebaeude leer(mHotel);
  const std::string leerText = text(leer);
  EXPECT_NE(leerText.find("{  } {  } "), std::string::npos);
  std::istringstream leerEin(leerText);
  CGebaeude leerGeladen(leerEin);
  EXPECT_FALSE(leerGeladen.istAusspioniert());
  EXPECT_EQ(text(leerGeladen), leerText);
}

TEST_F(GebaeudeTest, BeschaedigteTextformScheitertOhneAbsturz)
{
  CGebaeude g(mHotel);
  const std::string gut = text(g);
  CLogMitschnitt log;
  // The cases are empty input, an identifier with nothing behind it, a broken identifier, an
  // unknown type, a text cut in half, a number outside its range and a number too large for an
  // int.
  const std::vector<std::string> kaputt = {
    "", "#5", "abc ( \"TestHotel\" ", "#6 ( \"Unbekannt\" #0 0 (1,1) 50 ",
    gut.substr(0, gut.size() / 2), gut.substr(0, gut.size() - 9) + "7 2 1  ) ",
    gut.substr(0, gut.size() - 9) + "99999999999 2 1  ) "};
  for (const std::string & t : kaputt)
  {
    std::istringstream ein(t);
    CGebaeude geladen(ein);
    EXPECT_TRUE(ein.fail()) << t;
    // The result does not matter here. The call shows that a building whose reading failed can
    // still be asked for its category, and it is destroyed normally afterwards.
    geladen.getAuslastungsKategorie();
  }
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Unbekannt"));
}

TEST_F(GebaeudeTest, AuslastungUndKategorien)
{
  CGebaeude g(mHotel);
  // With capacity 10 the categories run from 0 for a nearly full house (9 or 10 guests) to 4 for a
  // nearly empty one (2 or fewer).
  const std::vector<std::pair<int, int>> faelle = {{9, 0}, {7, 1}, {5, 2}, {3, 3}, {2, 4}, {10, 0}, {0, 4}};
  for (const auto & [auslastung, kategorie] : faelle)
  {
    g.setAuslastung(auslastung);
    EXPECT_EQ(g.getAuslastungsKategorie(), kategorie) << auslastung;
  }
  // Guest numbers are clamped to 0 and the capacity: -5 becomes 0 and 50 becomes 10.
  g.setAuslastung(-5);
  EXPECT_EQ(g.getAuslastung(), 0);
  g.setAuslastung(50);
  EXPECT_EQ(g.getAuslastung(), 10);

  // No capacity: red, and no guest can be inside.
  CGebaeudeTestTyp ohne("Leer", 0, 10, 0);
  CGebaeude leer(ohne);
  leer.setAuslastung(3);
  EXPECT_EQ(leer.getAuslastung(), 0);
  EXPECT_EQ(leer.getAuslastungsKategorie(), 4);
}

TEST_F(GebaeudeTest, RufGrenzenRundungUndEreignis)
{
  CGebaeude g(mHotel);
  CGebaeudeZeuge zeuge;
  CGebaeude::anmeldenAnRufAenderung(&zeuge);
  g.setRuf(150.0f);
  EXPECT_FLOAT_EQ(g.getRuf(), 100.0f);
  // The value is clamped first and then compared: 120 becomes 100, which is already the reputation
  // after the 150 before it, so no second event fires.
  g.setRuf(120.0f);
  EXPECT_EQ(zeuge.mAnzahl, 1);
  g.setRuf(-3.0f);
  EXPECT_FLOAT_EQ(g.getRuf(), 0.0f);
  g.setRuf(49.5f);
  EXPECT_EQ(g.getRufAlsInt(), 50);
  g.setRuf(49.49f);
  EXPECT_EQ(g.getRufAlsInt(), 49);
  // The four changes are 50 to 100, 100 to 0, 0 to 49.5 and 49.5 to 49.49. The event follows the
  // exact value, so even a change of 0.01 counts.
  EXPECT_EQ(zeuge.mAnzahl, 4);
  CGebaeude::abmeldenVonRufAenderung(&zeuge);
}

TEST_F(GebaeudeTest, PreisNiveauUndZahlung)
{
  CGebaeude g(mHotel);
  g.setBesitzer(mSpieler);
  g.senkePreisNiveau();
  // The second step down meets the lowest level and stays there. The price is then 30, three
  // quarters of 40; at the highest level it is 50, five quarters.
  g.senkePreisNiveau();
  EXPECT_EQ(g.getPreisNiveau(), PN_Niedrig);
  EXPECT_EQ(g.getEintrittsPreis(), 30);
  g.erhoehePreisNiveau();
  g.erhoehePreisNiveau();
  g.erhoehePreisNiveau();
  EXPECT_EQ(g.getPreisNiveau(), PN_Hoch);
  EXPECT_EQ(g.getEintrittsPreis(), 50);

  // A type whose name begins with "Baustelle" is a building site, and its price level stays in the
  // middle whatever is asked.
  CGebaeudeTestTyp baustelle("Baustelle_1", 0, 10, 10);
  CGebaeude site(baustelle);
  site.erhoehePreisNiveau();
  site.senkePreisNiveau();
  EXPECT_EQ(site.getPreisNiveau(), PN_Mittel);

  // One payment, booked three times.
  CGeld zahler;
  const int vorher = mSpieler.getKonto().getSaldo();
  g.bezahle(zahler, nullptr);
  // The same 50 appears as an expense of the payer, as income of the building and as a gain in the
  // owner's balance.
  EXPECT_EQ(zahler.getAusgaben(), 50u);
  EXPECT_EQ(g.getGebaeudeKonto().getEinnahmen(), 50u);
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), vorher + 50);
}

// Day and week on the calendar: upkeep, shut-down, account rotation.
TEST_F(GebaeudeTest, UnterhaltStilllegungUndWoche)
{
  CGebaeude g(mHotel);
  einTag(mSimulation);
  EXPECT_EQ(g.getGebaeudeKonto().getAusgaben(), 0u); // not placed yet
  g.setKoordinaten(CKoordinate(4, 4));
  g.setKoordinaten(CKoordinate(6, 4)); // a second placement subscribes nothing more
  g.setBesitzer(mSpieler);
  const int geld = mSpieler.getKonto().getSaldo();
  einTag(mSimulation);
  // One day costs 95 and not 190, although the coordinates were set twice.
  EXPECT_EQ(g.getGebaeudeKonto().getAusgaben(), 95u);
  EXPECT_EQ(mSpieler.getKonto().getSaldo(), geld - 95);

  g.Stillegen();
  g.setRuf(7.0f);
  einTag(mSimulation);
  EXPECT_EQ(g.getGebaeudeKonto().getAusgaben(), 95u + 9u);
  // A shut-down building loses 5 points of reputation a day: 7 falls to 2, and the next day stops
  // at 0 instead of going to -3.
  EXPECT_FLOAT_EQ(g.getRuf(), 2.0f);
  einTag(mSimulation);
  EXPECT_FLOAT_EQ(g.getRuf(), 0.0f);
  g.StillegenAufheben();

  CGeld zahler;
  g.bezahle(zahler, nullptr);
  // This has to be a copy and not a reference, because the close of the week empties the current
  // account that it is compared with.
  const CGeld woche = g.getGebaeudeKonto();
  g.wennEndeDerWoche();
  EXPECT_EQ(g.getGebaeudeKontoLetzteWoche().getAusgaben(), woche.getAusgaben());
  // This is the building's first closed week, so the total since opening equals that week alone.
  EXPECT_EQ(g.getGebaeudeKontoSeitEroeffnung().getEinnahmen(), woche.getEinnahmen());
  EXPECT_EQ(g.getGebaeudeKonto().getSaldo(), 0);
  EXPECT_EQ(g.getGebaeudeKonto().getAusgaben(), 0u);
}

TEST_F(GebaeudeTest, InformationsbueroAufschlagUndNaechstesBuero)
{
  CGebaeudeTestTITyp tiTyp(100);
  std::vector<std::unique_ptr<CGebaeude>> tis;
  for (const CKoordinate & feld : {CKoordinate(20, 20), CKoordinate(10, 20), CKoordinate(30, 20)})
  {
    tis.push_back(std::make_unique<CGebaeude>(tiTyp));
    tis.back()->setKoordinaten(feld);
    tis.back()->setBesitzer(mSpieler);
    mSpieler.fuegeFeriantenInformationZu(*tis.back());
  }
  // Three offices and no conflict: 100 times 4.
  EXPECT_EQ(tis[0]->getKonfliktAufschlagProTag(), 0);
  EXPECT_EQ(tis[0]->getAktuellenUnterhaltProTag(), 400);

  CGebaeude hotel(mHotel);
  EXPECT_EQ(hotel.getNaechsteTI(), nullptr); // no owner
  hotel.setBesitzer(mSpieler);
  // Equally far from the offices at 10 and 30: the earlier in the list wins.
  hotel.setKoordinaten(CKoordinate(20, 20));
  EXPECT_EQ(hotel.getNaechsteTI(), tis[0].get());
  // The office passed in is left out of the search. The two that remain are both 10 fields away,
  // so their order in the list decides.
  EXPECT_EQ(hotel.getNaechsteTI(tis[0].get()), tis[1].get());
  // A shut-down office is passed over, so the search falls to the one at 30.
  tis[1]->Stillegen();
  EXPECT_EQ(hotel.getNaechsteTI(tis[0].get()), tis[2].get());
  // The offices are locals and die before the fixture's player, so they are taken off the player's
  // list while they still exist.
  for (auto & ti : tis)
    mSpieler.entferneFeriantenInformation(*ti);
}

TEST_F(GebaeudeTest, AbrissNurOhneBusUndBerater)
{
  struct CTestBus : CBus
  {
    explicit CTestBus(IGebaeude * ziel) : CBus(nullptr, nullptr, ziel) {}
  };
  struct CTestBerater : CBerater
  {
    CTestBerater(const CAngestellterTyp & typ, IGebaeude * g) : CBerater(typ) { setJobGebaeude(PreisHeben, g); }
  };
  // Declared ahead of the bus, so that the path system is there before the bus is built and still
  // there when it is destroyed.
  CMobilTestWegeSystem wegeSystem;
  CAngestellterTyp beraterTyp;
  CGebaeude g(mHotel);
  CGebaeude andere(mHotel);
  EXPECT_TRUE(g.kannAbgerissenWerden());
  {
    CTestBus bus(&g);
    // A bus heading for the building is enough to block its demolition; a building that is not its
    // goal stays unaffected.
    EXPECT_FALSE(g.kannAbgerissenWerden());
    EXPECT_TRUE(andere.kannAbgerissenWerden());
  }
  {
    CTestBerater berater(beraterTyp, &g);
    EXPECT_FALSE(g.kannAbgerissenWerden());
  }
  // Bus and adviser have left with their blocks, so nothing holds the building any longer.
  EXPECT_TRUE(g.kannAbgerissenWerden());
}

TEST_F(GebaeudeTest, TurmUndFlughafenSindUnzerstoerbar)
{
  CGebaeudeTestTyp turmTyp("TestTurm", 0, 10, 0);
  turmTyp.setStrategie(CGebaeudeTypStrategieTypNationalParkTurm());
  CGebaeudeTestTyp flughafenTyp("TestFlughafen", 0, 10, 0);
  flughafenTyp.setStrategie(CGebaeudeTypStrategieTypFlughafen());
  // The tower list belongs to all players together and may hold entries already, so only the
  // difference counts. A tower enters the list when it is built and leaves it when destroyed.
  const std::size_t tuerme = ASpieler::getNationalParkTurmListe().size();
  {
    CGebaeude turm(turmTyp);
    CGebaeude flughafen(flughafenTyp);
    EXPECT_TRUE(turm.istUnzerstoerbar());
    EXPECT_TRUE(flughafen.istUnzerstoerbar());
    EXPECT_FALSE(CGebaeude(mHotel).istUnzerstoerbar());
    EXPECT_EQ(ASpieler::getNationalParkTurmListe().size(), tuerme + 1);
    ASSERT_TRUE(CMobil::existiertFlughafen());
    EXPECT_EQ(&CMobil::getFlughafen(), &flughafen);
    // An airport that is not the current one leaves the current one in place when it goes.
    auto frueherer = std::make_unique<CGebaeude>(flughafenTyp);
    // Built last, this airport takes over as the current one. Destroying frueherer must therefore
    // not clear the entry.
    CGebaeude aktueller(flughafenTyp);
    frueherer.reset();
    EXPECT_EQ(&CMobil::getFlughafen(), &aktueller);
  }
  EXPECT_EQ(ASpieler::getNationalParkTurmListe().size(), tuerme);
  EXPECT_FALSE(CMobil::existiertFlughafen());
}

// Each spying and scaring event sees the old or the new state as its operation gives it.
TEST_F(GebaeudeTest, SpionageUndVerschrecken)
{
  CGebaeude g(mHotel);
  g.setBesitzer(mSpieler);
  CGebaeudeZeuge zeuge;
  CGebaeude::anmeldenAnSabotageSpionageAenderung(&zeuge);

  zeuge.mFrage = [](CGebaeude & b) { return b.istAusspioniert(); };
  EXPECT_FALSE(g.istEinsehbarFuer(&mAndererSpieler));
  EXPECT_TRUE(g.istEinsehbarFuer(&mSpieler));
  g.setAusspionierenderSpieler(&mAndererSpieler);
  // Setting the same spy again still fires the event, which accounts for the second of the three
  // answers.
  g.setAusspionierenderSpieler(&mAndererSpieler);
  EXPECT_TRUE(g.istEinsehbarFuer(&mAndererSpieler));
  EXPECT_TRUE(g.istSabotiert());
  g.entferneAusspionierendeSpieler();
  EXPECT_FALSE(g.istAusspioniert());
  // Adding a spy fires after the change, and removing the spies fires before it, so the building
  // counts as spied on in all three answers.
  EXPECT_EQ(zeuge.mAntworten, (std::vector<bool>{true, true, true}));

  zeuge.mAntworten.clear();
  zeuge.mFrage = [this](CGebaeude & b) { return b.istVerschrecktVon(&mAndererSpieler); };
  g.setVerschrecktVon(&mAndererSpieler);
  EXPECT_TRUE(g.istVerschreckt());
  g.entferneVerschrecktSein();
  EXPECT_FALSE(g.istSabotiert());
  // Scaring works the other way round: setting it fires before the change and lifting it fires
  // after, so both answers are false. With the three firings above this makes five.
  EXPECT_EQ(zeuge.mAntworten, (std::vector<bool>{false, false}));
  EXPECT_EQ(zeuge.mAnzahl, 5);
  CGebaeude::abmeldenVonSabotageSpionageAenderung(&zeuge);

  CGebaeudeTestTyp wander("Wanderbaustelle", 0, 0, 0);
  EXPECT_TRUE(CGebaeude(wander).istSabotiert());
  CGebaeude ohneBesitzer(mHotel);
  // A building without an owner can be looked into by a viewer that is null.
  EXPECT_TRUE(ohneBesitzer.istEinsehbarFuer(nullptr));

  // A scared building loses 10 a day.
  g.setKoordinaten(CKoordinate(4, 4));
  g.setVerschrecktVon(&mAndererSpieler);
  einTag(mSimulation);
  EXPECT_FLOAT_EQ(g.getRuf(), 40.0f);
}

// A handler of the destruction event destroys another building, whose handler goes with it:
// every handler still registered hears of both buildings, and the one that went hears no more.
TEST_F(GebaeudeTest, ZerstoerungWaehrendDesZerstoerungsEreignisses)
{
  auto a = std::make_unique<CGebaeude>(mHotel);
  auto b = std::make_unique<CGebaeude>(mHotel);
  std::vector<std::string> gehoert;
  struct CHoerer : CEreignisVerbindung1<CGebaeude *>
  {
    CHoerer(std::string name, std::vector<std::string> & gehoert) : mName(std::move(name)), mGehoert(gehoert)
    {
      CGebaeude::anmeldenAnEreignisGebaeudeWirdZerstoert(this);
    }
    // Signing off in the destructor lets a listener be removed simply by destroying it, even while
    // the event is running.
    ~CHoerer() override { CGebaeude::abmeldenVonEreignisGebaeudeWirdZerstoert(this); }
    void aufrufen(CGebaeude * g) override
    {
      // The entry is written before the extra action runs, so the outer event's line precedes
      // those of the nested one.
      mGehoert.push_back(mName + " " + g->getGebaeudeID().getText());
      if (mBeiZerstoerung)
        mBeiZerstoerung();
    }
    std::string mName;
    std::vector<std::string> & mGehoert;
    std::function<void()> mBeiZerstoerung;
  };
  auto erster = std::make_unique<CHoerer>("erster", gehoert);
  auto zweiter = std::make_unique<CHoerer>("zweiter", gehoert);
  auto dritter = std::make_unique<CHoerer>("dritter", gehoert);
  // The identifiers are saved as text now, since both buildings are gone when the protocol is
  // compared.
  const std::string idA = a->getGebaeudeID().getText(), idB = b->getGebaeudeID().getText();
  bool einmal = true;
  erster->mBeiZerstoerung = [&] {
    // Destroying b fires the event again and enters this handler a second time from within itself;
    // the flag lets that inner call return at once.
    if (!einmal)
      return;
    einmal = false;
    zweiter.reset();
    b.reset();
  };
  a.reset();
  // Destroying a reaches erster, which removes zweiter and destroys b. That nested event runs to
  // its end through erster and dritter before the outer one goes on to dritter with a.
  EXPECT_EQ(gehoert, (std::vector<std::string>{"erster " + idA, "erster " + idB, "dritter " + idB, "dritter " + idA}));
}

TEST_F(GebaeudeTest, StrandQuoteAusserhalbDesStrandes)
{
  CGebaeude normal(mHotel);
  // The value -1 marks a building that has no such quota, as opposed to a quota of 0.
  EXPECT_FLOAT_EQ(normal.getStrandGebaeudeZufriedenheitsQuote(), -1.0f);
  CGebaeudeTestTierTyp weltTyp;
  CGebaeude welt(weltTyp);
  EXPECT_FLOAT_EQ(welt.getStrandGebaeudeZufriedenheitsQuote(), 20.0f); // no setting at all
}

// The conflict surcharge with the factor of the constants file, taken as written: an ordinary factor
// gives the surcharge it always gave; one far beyond reason is cut where an int ends, one below 0
// gives no surcharge (never a negative one, paid out).
TEST(GebaeudeKonfliktAufschlagTest, FaktorAusDerKonstantenDatei)
{
  CTestDatenWurzel wurzel;
  // For these arguments the surcharge is 2000 times the factor: 0.05 gives 100 and 0.1 gives 200.
  // The factor 100000000000 would give far more than an int holds.
  for (const auto & [faktor, aufschlag] : std::vector<std::pair<std::string, int>>{
         {"0.05", 100}, {"100000000000", std::numeric_limits<int>::max()}, {"-100000000000", 0}, {"0.1", 200}})
  {
    wurzel.schreibe(KKonstanten::getDateiName(), "int\n{\n}\nfloat\n{\nGebaeudeKonfliktFelderUnterhaltsWert = " + faktor +
                                                   "\n}\n");
    // The constants must be dropped after each rewrite of the file, or the calculation would go on
    // with the previous factor.
    KKonstanten::zuruecksetzen();
    EXPECT_EQ(CGebaeude::berechneKonfliktAufschlagProTag(1, 100, 10), aufschlag) << faktor;
  }
  // Drops the last factor so that it does not carry over into later tests.
  KKonstanten::zuruecksetzen();
}

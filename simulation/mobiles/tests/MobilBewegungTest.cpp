#include "simulation/mobiles/CMobil.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CBauFlaecheNachbarIterator.h"
#include "simulation/mobiles/CHochgenommeneMobile.h"
#include "simulation/mobiles/CMobilFabrikRegistratur.h"
#include "simulation/mobiles/CMobilQueue.h"
#include "simulation/mobiles/CSchwarzeListe.h"
#include "simulation/mobiles/tests/MobilTestUmgebung.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeSuchKnoten.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace wegetest;

namespace
{
std::vector<std::string> & bewegungsProtokoll()
{
  static std::vector<std::string> protokoll;
  return protokoll;
}

// A mobile that writes each arrival into the protocol and may recycle another one while it
// arrives.
class CBewegungsTestMobil : public CMobil
{
public:
  CBewegungsTestMobil(const CMobilTyp & typ, IWegeGraph & graph, bool imun = false)
    : CMobil(typ, graph), mImun(imun)
  {
  }
  explicit CBewegungsTestMobil(std::istream & ein) : CMobil(ein) {}

  void wennAngekommen() override
  {
    bewegungsProtokoll().push_back(getMobilID().getText() + (istAusgesetzt() ? " ausgesetzt" : ""));
    if (mpOpfer != nullptr)
    {
      delete mpOpfer;
      mpOpfer = nullptr;
    }
    if (mMitBasis)
      CMobil::wennAngekommen();
  }

  using CMobil::getKnotenVorGebaeude;
  using CMobil::setzeAus;
  using CMobil::sucheWeg;
  int mZuWarten = 0;
  bool mMitBasis = true;
  CMobil * mpOpfer = nullptr;

protected:
  void aendereZustandZuWarten() override { ++mZuWarten; }

private:
  bool istMobilImunGegenFluten() const override { return mImun; }
  bool mImun = false;
};

class MobilBewegungTest : public ::testing::Test
{
protected:
  MobilBewegungTest()
  {
    setzeZaehlerZurueck();
    bewegungsProtokoll().clear();
    mTyp.setGeschwindigkeit(3);
  }
  ~MobilBewegungTest() override { CMobil::setFlughafen(nullptr); }

  CWegeKnoten & knoten(float x, float y) { return mSystem.mUrlauber.erstelleKnoten(CFloatVektor2D(x, y)); }
  CWegeKante & kante(CWegeKnoten & a, CWegeKnoten & b)
  {
    auto * k = new CWegeKante(a, b);
    mSystem.mUrlauber.getKantenListe().push_back(k);
    return *k;
  }
  CMobilQueue & queue() { return mSystem.getMobilQueue(); }
  void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
    {
      mSimulation.getZeit().einSchritt();
      queue().schritt();
    }
  }

  CTestSimulation mSimulation;
  CMobilTestWegeSystem mSystem;
  CTestMobilTyp mTyp;
};
} // namespace

// ceil(length / speed) - 2, never below 0; a speed below 1 counts as 1.
TEST(MobilQueueRechnungTest, EintragAusLaengeUndGeschwindigkeit)
{
  const struct
  {
    int laenge, geschwindigkeit, eintrag;
  } faelle[] = {{10, 3, 2}, {10, 1, 8}, {6, 3, 0}, {7, 3, 1}, {4, 2, 0}, {1, 5, 0}, {0, 1, 0}, {10, 0, 8}, {10, -4, 8}};
  for (const auto & f : faelle)
    EXPECT_EQ(CMobilQueue::berechneEintrag(f.laenge, f.geschwindigkeit), f.eintrag) << f.laenge << "/" << f.geschwindigkeit;
}

// Stepping onto an edge files the mobile from the edge's length and its speed; on a car node it
// goes at 8; a type of speed 0 is filed as speed 1 with a log line instead of dividing by it.
TEST_F(MobilBewegungTest, EinordnenNachLaengeUndGeschwindigkeit)
{
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(10, 0);
  CWegeKante & ab = kante(a, b);
  CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
  mobil.setAufenthaltsort(a);
  mobil.geheAuf(ab);
  EXPECT_EQ(queue().woIstMobilEnthalten(mobil), 3);
  EXPECT_EQ(queue().getLaenge(), 3);

  b.setIstKFZKnoten();
  EXPECT_EQ(mobil.getEffektiveGeschwindigkeit(), 8);
  EXPECT_EQ(mobil.getEffektivesAussehen().getName(), "Bus_Pauschal");
  mobil.geheAuf(ab);
  EXPECT_EQ(queue().woIstMobilEnthalten(mobil), 1);
  EXPECT_EQ(queue().getLaenge(), 1) << "the trailing empty entries went";

  CLogMitschnitt log;
  CTestMobilTyp lahm("Lahm");
  lahm.setGeschwindigkeit(0);
  CWegeKnoten & c = knoten(20, 0);
  CWegeKante & bc = kante(a, c);
  CBewegungsTestMobil stehend(lahm, mSystem.mUrlauber);
  stehend.setAufenthaltsort(a);
  stehend.geheAuf(bc);
  EXPECT_EQ(queue().woIstMobilEnthalten(stehend), 19);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// An object that stands nowhere (just made, or waiting before it was ever set down, as a hired
// builder in his player's pool) shows its own look and speed, and findeAufenthaltsort says null;
// once set down and waiting at a car node, the node it waits at decides again.
TEST_F(MobilBewegungTest, OhneOrtEigenesAussehenUndKeinOrt)
{
  for (const bool wartend : {false, true})
  {
    CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
    if (wartend)
      mobil.wartenBeginnen();
    EXPECT_EQ(mobil.istWartend(), wartend);
    EXPECT_FALSE(mobil.hatAufenthaltsort()) << wartend;
    EXPECT_EQ(mobil.findeAufenthaltsort(), nullptr) << wartend;
    EXPECT_EQ(mobil.getEffektivesAussehen().getName(), mobil.getMobilTypAussehen().getName()) << wartend;
    EXPECT_EQ(mobil.getEffektiveGeschwindigkeit(), mTyp.getGeschwindigkeit()) << wartend;
    EXPECT_FALSE(mobil.hatWegeKante()) << wartend;
  }
  CWegeKnoten & a = knoten(0, 0);
  a.setIstKFZKnoten();
  CBewegungsTestMobil gesetzt(mTyp, mSystem.mUrlauber);
  gesetzt.setAufenthaltsort(a);
  gesetzt.wartenBeginnen();
  EXPECT_EQ(gesetzt.findeAufenthaltsort(), &a);
  EXPECT_EQ(gesetzt.getEffektivesAussehen().getName(), "Bus_Pauschal");
}

// The scheduler's own bookkeeping: filing beyond the end makes empty entries, removing trims the
// trailing empty ones but never the front, an object filed twice leaves both entries, and an
// object not filed is reported at the queue's length.
TEST_F(MobilBewegungTest, EintraegeUndStutzen)
{
  CBewegungsTestMobil a(mTyp, mSystem.mUrlauber), b(mTyp, mSystem.mUrlauber);
  queue().schritt();
  EXPECT_EQ(queue().getLaenge(), 0);
  queue().fuegeZu(a, 4);
  EXPECT_EQ(queue().getLaenge(), 5);
  EXPECT_EQ(queue().woIstMobilEnthalten(b), 5);
  queue().entferne(b);
  EXPECT_EQ(queue().getLaenge(), 5) << "removing what is not filed trims nothing";
  queue().fuegeZu(a, 1);
  queue().entferne(a);
  EXPECT_EQ(queue().getLaenge(), 1);
  EXPECT_FALSE(queue().istMobilEnthalten(a));
}

// A step calls the front entry's objects in filing order; a suspended one is un-suspended before
// its arrival; one that an earlier arrival of the same step destroyed is never called.
TEST_F(MobilBewegungTest, SchrittReihenfolgeAussetzenUndRecycelt)
{
  auto * a = new CBewegungsTestMobil(mTyp, mSystem.mUrlauber);
  auto * b = new CBewegungsTestMobil(mTyp, mSystem.mUrlauber);
  auto * c = new CBewegungsTestMobil(mTyp, mSystem.mUrlauber);
  for (CBewegungsTestMobil * m : {a, b, c})
    m->mMitBasis = false;
  queue().fuegeZu(*a, 0);
  queue().fuegeZu(*b, 0);
  c->setzeAus(1);
  EXPECT_TRUE(c->istAusgesetzt());
  a->mpOpfer = b;
  queue().schritt();
  EXPECT_EQ(bewegungsProtokoll(), (std::vector<std::string>{"#1"}));
  queue().schritt();
  EXPECT_EQ(bewegungsProtokoll(), (std::vector<std::string>{"#1", "#3"})) << "not suspended any more when it arrives";
  EXPECT_FALSE(c->istAusgesetzt());
  delete a;
  delete c;
}

// The save block: every entry with its index and its references; reading outside a save's checks
// ignores the indices, drops references to no live object and stops at the end of a cut-off block.
TEST_F(MobilBewegungTest, SpeicherBlock)
{
  CBewegungsTestMobil a(mTyp, mSystem.mUrlauber), b(mTyp, mSystem.mUrlauber);
  queue().fuegeZu(a, 0);
  queue().fuegeZu(b, 0);
  queue().fuegeZu(a, 2);
  std::ostringstream aus;
  aus << queue();
  EXPECT_EQ(aus.str(), "MobilQueue: { MobilQueueEintrag( 0 : {#1  #2  }\n)\nMobilQueueEintrag( 1 : {}\n)\n"
                       "MobilQueueEintrag( 2 : {#1  }\n)\n }");

  CLogMitschnitt log;
  std::istringstream ein("MobilQueue: { MobilQueueEintrag( 7 : {#2 #9 }\n)\nMobilQueueEintrag( 3 : {#1 }\n)\n }");
  ein >> queue();
  EXPECT_EQ(queue().getLaenge(), 2);
  EXPECT_EQ(queue().woIstMobilEnthalten(b), 1);
  EXPECT_EQ(queue().woIstMobilEnthalten(a), 2);
  EXPECT_EQ(queue().getMobilSchlange().front().getAnzahlMobile(), 1);

  std::istringstream abgeschnitten("MobilQueue: { MobilQueueEintrag( 0 : {#1 ");
  abgeschnitten >> queue();
  EXPECT_LE(queue().getLaenge(), 1);
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// A mobile placed at a node starts waiting on its wait edge at its first arrival; given a target
// it ends waiting, walks the route edge by edge on the scheduler's steps, and waits again there.
TEST_F(MobilBewegungTest, AnkunftWartenUndWeg)
{
  CLogMitschnitt log; // wait loops without a rail factory are logged
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(30, 0);
  CWegeKnoten & c = knoten(60, 0);
  kante(a, b);
  kante(b, c);
  CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
  mobil.setAufenthaltsort(a);
  mobil.wennAngekommen();
  EXPECT_TRUE(mobil.istWartend());
  ASSERT_NE(mobil.getWarteKante(), nullptr);
  EXPECT_EQ(&mobil.getWegeKante(), mobil.getWarteKante());
  EXPECT_EQ(&mobil.getAufenthaltsort(), &a);
  EXPECT_TRUE(a.hatStationaeresMobil(mobil));

  schritte(1);
  EXPECT_TRUE(mobil.istWartend()) << "no target: waiting on";
  mobil.setZiel(static_cast<const CWegeKnoten &>(c));
  schritte(1);
  EXPECT_FALSE(mobil.istWartend());
  EXPECT_EQ(&mobil.getWegeKante().getQuelle(), &a);
  EXPECT_FALSE(a.hatStationaeresMobil(mobil));
  schritte(9); // 30 / 3 - 2 = 8 entries before, the ninth step arrives
  EXPECT_EQ(&mobil.getWegeKante().getQuelle(), &b);
  schritte(9);
  EXPECT_TRUE(mobil.istWartend());
  EXPECT_EQ(&mobil.getAufenthaltsort(), &c);
  EXPECT_TRUE(mobil.istAmZiel());
}

// One who waits (a guest staying somewhere) and is then given a target he cannot reach says so,
// just as one who was walking would; a reachable target next ends the waiting and the report.
TEST_F(MobilBewegungTest, WartenderOhneWegMeldetEs)
{
  CLogMitschnitt log;
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(30, 0);
  CWegeKnoten & insel = knoten(90, 0);
  kante(a, b);
  CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
  mobil.setAufenthaltsort(a);
  mobil.wennAngekommen();
  schritte(1);
  ASSERT_TRUE(mobil.istWartend());
  EXPECT_FALSE(mobil.istWartendWeilWegNichtGefunden());

  mobil.setZiel(static_cast<const CWegeKnoten &>(insel));
  schritte(1);
  EXPECT_TRUE(mobil.istWartend());
  EXPECT_TRUE(mobil.istWartendWeilWegNichtGefunden());
  schritte(1);
  EXPECT_TRUE(mobil.istWartendWeilWegNichtGefunden()) << "the listed target is still out of reach";

  mobil.setZiel(static_cast<const CWegeKnoten &>(b));
  schritte(1);
  EXPECT_FALSE(mobil.istWartend());
  EXPECT_FALSE(mobil.istWartendWeilWegNichtGefunden());
}

// On a car node the next edge must itself be free; elsewhere only its cross edges count. A
// mobile whose next edge is taken waits for it and takes it once it is free.
TEST_F(MobilBewegungTest, AutoKnotenBrauchtFreieKante)
{
  CLogMitschnitt log;
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(30, 0);
  CWegeKante & ab = kante(a, b);
  CBewegungsTestMobil vorne(mTyp, mSystem.mUrlauber), hinten(mTyp, mSystem.mUrlauber);
  vorne.mMitBasis = false;
  vorne.setAufenthaltsort(a);
  vorne.geheAuf(ab);

  hinten.setAufenthaltsort(a);
  hinten.wennAngekommen(); // starts waiting
  hinten.setZiel(static_cast<const CWegeKnoten &>(b));
  schritte(1);
  EXPECT_EQ(&hinten.getWegeKante(), &ab) << "a footpath node lets it follow onto a taken edge";

  CBewegungsTestMobil auto1(mTyp, mSystem.mUrlauber);
  CWegeKnoten & p = mSystem.mFahrbahnen.erstelleKnoten(CFloatVektor2D(0, 100));
  CWegeKnoten & q = mSystem.mFahrbahnen.erstelleKnoten(CFloatVektor2D(30, 100));
  auto * pq = new CWegeKante(p, q);
  mSystem.mFahrbahnen.getKantenListe().push_back(pq);
  EXPECT_TRUE(p.istKFZKnoten());
  CBewegungsTestMobil blockierer(mTyp, mSystem.mFahrbahnen);
  blockierer.mMitBasis = false;
  blockierer.setAufenthaltsort(p);
  blockierer.geheAuf(*pq);
  CBewegungsTestMobil wagen(mTyp, mSystem.mFahrbahnen);
  wagen.setAufenthaltsort(p);
  wagen.wennAngekommen();
  wagen.setZiel(static_cast<const CWegeKnoten &>(q));
  wagen.wartenBeenden();
  wagen.verlasseKante();
  wagen.wennAngekommen();
  EXPECT_TRUE(wagen.wartetAufKante());
  EXPECT_TRUE(wagen.istWartend());
  blockierer.verlasseKante();
  schritte(1);
  EXPECT_FALSE(wagen.wartetAufKante());
  EXPECT_EQ(&wagen.getWegeKante(), pq);
}

// Edge costs of building exits and accesses: the own building's exit and an information office
// cost 120, the target building's access 0, any other -1; a rail whose name begins with "F" costs
// twice, and a cost of 0 in the table counts as the edge's length.
TEST_F(MobilBewegungTest, KostenAnGebaeuden)
{
  CLogMitschnitt log;
  CGebaeudeTestTyp hotelTyp("KostenHotel", 10, 10, 10);
  CGebaeudeTestTITyp tiTyp;
  CZugangsTestGebaeude eigenes(hotelTyp), fremdes(hotelTyp), ziel(hotelTyp), ti(tiTyp);
  auto ausgang = neuerSchienenTyp("GebaeudeAusgang", {{0.0f, 0.0f}, {20.0f, 0.0f}});
  auto zugang = neuerSchienenTyp("GebaeudeZugang", {{0.0f, 0.0f}, {20.0f, 0.0f}});
  auto warten = neuerSchienenTyp("FWarten_LU", {{0.0f, 0.0f}, {20.0f, 0.0f}});
  CSchiene ausgangsSchiene(*ausgang), zugangsSchiene(*zugang), warteSchiene(*warten);

  CWegeKnoten & imEigenen = knoten(0, 0);
  imEigenen.setGebaeude(&eigenes);
  CWegeKnoten & draussen = knoten(50, 0);
  CWegeKnoten & imFremden = knoten(100, 0);
  imFremden.setGebaeude(&fremdes);
  CWegeKnoten & imZiel = knoten(150, 0);
  imZiel.setGebaeude(&ziel);
  CWegeKnoten & imTI = knoten(200, 0);
  imTI.setGebaeude(&ti);
  ziel.mZugaenge["KfzZugang"] = &imZiel;

  const auto mitSchiene = [&](CWegeKante & k, CSchiene & s) -> CWegeKante & {
    k.setSchiene(s);
    return k;
  };
  CWegeKante & ausEigenem = mitSchiene(kante(imEigenen, draussen), ausgangsSchiene);
  CWegeKante & ausFremdem = mitSchiene(kante(imFremden, draussen), ausgangsSchiene);
  CWegeKante & ausTI = mitSchiene(kante(imTI, draussen), ausgangsSchiene);
  CWegeKante & inFremdes = mitSchiene(kante(draussen, imFremden), zugangsSchiene);
  CWegeKante & insZiel = mitSchiene(kante(draussen, imZiel), zugangsSchiene);
  CWegeKante & insTI = mitSchiene(kante(draussen, imTI), zugangsSchiene);
  CWegeKante & warte = mitSchiene(kante(draussen, draussen), warteSchiene);

  CBewegungsTestMobil gast(mTyp, mSystem.mUrlauber);
  gast.setAufenthaltsort(imEigenen);
  gast.setZiel(static_cast<const IGebaeude &>(ziel));
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(ausEigenem), 120.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(ausFremdem), -1.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(ausTI), 120.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(inFremdes), -1.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(insZiel), 0.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(insTI), 120.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(warte), 2.0f * static_cast<float>(warte.getLaenge()));
  mTyp.setKosten("FWarten_LU", 4.0f);
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(warte), 8.0f);

  // A building without an access of the kind keeps the old target.
  gast.setZiel(static_cast<const IGebaeude &>(fremdes));
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(insZiel), 0.0f);

  // Waiting, the own node is the remembered one: leaving the own building still costs 120.
  gast.wartenBeginnen();
  EXPECT_FLOAT_EQ(gast.getKostenFuerWegeKante(ausEigenem), 120.0f);
  gast.wartenBeenden();
  gast.verlasseKante();
}

// A target without route is listed for 100 steps: no search finds it meanwhile, even once a way
// exists; the first arrival at or after its step drops the entry and the way is found.
TEST_F(MobilBewegungTest, SchwarzeListeDauer)
{
  CLogMitschnitt log;
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(30, 0);
  CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
  mobil.setAufenthaltsort(a);
  mobil.setZiel(static_cast<const CWegeKnoten &>(b));
  EXPECT_EQ(mobil.sucheWeg(), nullptr);
  EXPECT_EQ(mobil.getSchwarzeListe().getAnzahl(), 1u);
  CWegeKante & ab = kante(a, b);
  EXPECT_EQ(mobil.sucheWeg(), nullptr) << "still listed";
  for (int i = 0; i < 99; ++i)
    mSimulation.getZeit().einSchritt();
  mobil.CMobil::wennAngekommen(); // the first arrival: it starts waiting, the entry stays
  EXPECT_TRUE(mobil.istWartend());
  EXPECT_EQ(mobil.sucheWeg(), nullptr) << "listed until step 100";
  mSimulation.getZeit().einSchritt();
  mobil.CMobil::wennAngekommen();
  EXPECT_FALSE(mobil.istWartend());
  EXPECT_EQ(&mobil.getWegeKante(), &ab);
}

// The black list keys a target by its field when it has one, else by its node; the first step
// stays; ageing drops entries at or below the step; a state with neither is never listed.
TEST(SchwarzeListeTest, SchluesselUndAltern)
{
  setzeZaehlerZurueck();
  CWegeGraphFusswegeUrlauber graph;
  CWegeKnoten & k = graph.erstelleKnoten(CFloatVektor2D(5, 5));
  CSchwarzeListe liste;
  CWegeSuchKnoten feld(CKoordinate(3, 5));
  CWegeSuchKnoten knotenZiel(k);
  knotenZiel.setIstZielSuchKnoten(true);
  CWegeSuchKnoten leer;
  liste.setzeZielAufSchwarzeListe(feld, 10);
  liste.setzeZielAufSchwarzeListe(feld, 50);
  liste.setzeZielAufSchwarzeListe(knotenZiel, 20);
  liste.setzeZielAufSchwarzeListe(leer, 20);
  EXPECT_EQ(liste.getAnzahl(), 2u);
  EXPECT_TRUE(liste.istZielAufSchwarzerListe(CWegeSuchKnoten(CKoordinate(3, 5))));
  EXPECT_FALSE(liste.istZielAufSchwarzerListe(leer));
  liste.aktualisiere(10);
  EXPECT_FALSE(liste.istZielAufSchwarzerListe(feld)) << "the earlier step stayed and has come";
  EXPECT_TRUE(liste.istZielAufSchwarzerListe(knotenZiel));
  liste.aktualisiere(20);
  EXPECT_EQ(liste.getAnzahl(), 0u);
}

// The pixel in the middle of a field: a node made there belongs to that field.
static CFloatVektor2D mitte(const CKoordinate & feld)
{
  return CFloatVektor2D(feld.getAlsAbsolutePixelKoordinateFlach()) + CFloatVektor2D(75.0f, 44.0f);
}

// The node in front of a building: a staff footpath node beside it comes before a road node,
// whatever the mobile's own graph, with the type's look; only roads give the car look. An object
// lifted where it cannot be set down heads for the node in front of the airport and waits.
TEST_F(MobilBewegungTest, KnotenVorGebaeudeUndFlughafen)
{
  CMap map(CIntvector2D(16, 16));
  mSimulation.mpMap = &map;
  CGebaeudeTestTyp typ("VorHotel", 10, 10, 10);
  CZugangsTestGebaeude hotel(typ);
  hotel.setKoordinaten(CKoordinate(6, 6));
  const CBauFlaeche flaeche(&map, hotel);
  std::vector<CKoordinate> ring;
  CBauFlaecheNachbarIterator it(&map, flaeche);
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    ring.push_back(it.getKoordinate());
  ASSERT_GE(ring.size(), 4u);

  CBewegungsTestMobil mobil(mTyp, mSystem.mUrlauber);
  const CAussehen * aussehen = nullptr;
  EXPECT_EQ(mobil.getKnotenVorGebaeude(hotel, &aussehen), nullptr);
  EXPECT_EQ(aussehen, nullptr);

  CWegeKnoten & strasse = mSystem.mFahrbahnen.erstelleKnoten(mitte(ring[0]));
  ASSERT_EQ(strasse.getFeldKoordinate(), ring[0]);
  EXPECT_EQ(mobil.getKnotenVorGebaeude(hotel, &aussehen), &strasse);
  EXPECT_EQ(aussehen->getName(), "Bus_Pauschal");
  CWegeKnoten & fussweg = mSystem.mAngestellte.erstelleKnoten(mitte(ring[2]));
  EXPECT_EQ(mobil.getKnotenVorGebaeude(hotel, &aussehen), &fussweg);
  EXPECT_EQ(aussehen->getName(), "Testgast");

  CMobil::setFlughafen(&hotel);
  CWegeKnoten & hier = knoten(900, 900);
  mobil.setAufenthaltsort(hier);
  mobil.teleportiereStationaeresMobilInSicherheit();
  EXPECT_EQ(mobil.getUrspruenglicherAufenthaltsOrt(), &fussweg);
  ASSERT_NE(mobil.getZielSuchKnoten(), nullptr);
  EXPECT_EQ(&mobil.getZielSuchKnoten()->getWegeKnoten(), &fussweg);
  EXPECT_EQ(mobil.mZuWarten, 1);

  CBewegungsTestMobil fahrend(mTyp, mSystem.mUrlauber);
  fahrend.setAufenthaltsort(hier);
  fahrend.teleportiereBewegendesMobilInSicherheit();
  EXPECT_EQ(&fahrend.getTatsaechlichenAufenthaltsort(), &fussweg);
  mobil.setUrspruenglicherAufenthaltsOrt(nullptr);
  mSimulation.mpMap = nullptr;
}

// A travelling mobile that sat out a stay (a guest in his hotel) and could not be put back after
// the ground changed is brought into safety: it is out of the scheduler, so its stay is over, and
// its arrival goes on from the safe node instead of returning for good.
TEST_F(MobilBewegungTest, InSicherheitGebrachtEndetDasAussetzen)
{
  CMap map(CIntvector2D(16, 16));
  mSimulation.mpMap = &map;
  CGebaeudeTestTyp typ("Flughafen", 10, 10, 10);
  CZugangsTestGebaeude flughafen(typ);
  flughafen.setKoordinaten(CKoordinate(6, 6));
  CBauFlaecheNachbarIterator ring(&map, CBauFlaeche(&map, flughafen));
  ring.Anfang();
  CWegeKnoten & vorFlughafen = mSystem.mAngestellte.erstelleKnoten(mitte(ring.getKoordinate()));
  CMobil::setFlughafen(&flughafen);

  CBewegungsTestMobil gast(mTyp, mSystem.mUrlauber);
  gast.setAufenthaltsort(knoten(900, 900));
  gast.setzeAus(500);
  ASSERT_TRUE(gast.istAusgesetzt());
  gast.teleportiereBewegendesMobilInSicherheit();
  EXPECT_FALSE(gast.istAusgesetzt());
  EXPECT_EQ(&gast.getTatsaechlichenAufenthaltsort(), &vorFlughafen);
  EXPECT_FALSE(queue().istMobilEnthalten(gast));
  gast.wennAngekommen();
  EXPECT_TRUE(queue().istMobilEnthalten(gast)) << "the mobile must be woken again";
  EXPECT_TRUE(gast.istWartend());
  mSimulation.mpMap = nullptr;
}

// A build area lifts the mobiles standing on its fields; set down, one whose node is still there
// goes back to it, one whose node went heads for the airport. The holder forgets what it set down:
// a second setting down moves nobody, and an area without mobiles lifts nothing.
TEST_F(MobilBewegungTest, HochnehmenUndAbsetzen)
{
  CMap map(CIntvector2D(16, 16));
  mSimulation.mpMap = &map;
  CGebaeudeTestTyp typ("Flughafen", 10, 10, 10);
  CZugangsTestGebaeude flughafen(typ);
  flughafen.setKoordinaten(CKoordinate(10, 10));
  const CBauFlaeche flughafenFlaeche(&map, flughafen);
  CBauFlaecheNachbarIterator ring(&map, flughafenFlaeche);
  ring.Anfang();
  CWegeKnoten & vorFlughafen = mSystem.mAngestellte.erstelleKnoten(mitte(ring.getKoordinate()));
  CMobil::setFlughafen(&flughafen);

  CWegeKnoten & bleibt = mSystem.mUrlauber.erstelleKnoten(mitte(CKoordinate(2, 2)));
  CWegeKnoten & geht = mSystem.mUrlauber.erstelleKnoten(mitte(CKoordinate(5, 5)));
  CBewegungsTestMobil zurueck(mTyp, mSystem.mUrlauber);
  zurueck.setAufenthaltsort(bleibt);
  zurueck.merkeUrpsruenglichenAufenthaltsort();
  CBewegungsTestMobil weg(mTyp, mSystem.mUrlauber);
  weg.setAufenthaltsort(geht);
  weg.merkeUrpsruenglichenAufenthaltsort();

  CBauFlaeche leer(&map, CKoordinate(12, 2), 1, 1);
  leer.nimmMobileHoch();
  leer.setzeMobileAb();
  EXPECT_EQ(bleibt.getAnzahlStationaereMobile(), 1);

  CBauFlaeche flaeche(&map, CKoordinate(0, 0), 8, 8);
  ASSERT_TRUE(flaeche.istKoordinateTeilDerBauflaeche(bleibt.getFeldKoordinate()));
  ASSERT_FALSE(flaeche.istKoordinateTeilDerBauflaeche(vorFlughafen.getFeldKoordinate()));
  ASSERT_TRUE(flaeche.istKoordinateTeilDerBauflaeche(geht.getFeldKoordinate()));
  flaeche.nimmMobileHoch();
  EXPECT_EQ(bleibt.getAnzahlStationaereMobile(), 0);
  EXPECT_EQ(geht.getAnzahlStationaereMobile(), 0);
  mSystem.mUrlauber.entferne(geht);
  flaeche.setzeMobileAb();
  EXPECT_EQ(zurueck.getUrspruenglicherAufenthaltsOrt(), &bleibt);
  EXPECT_EQ(zurueck.mZuWarten, 0);
  EXPECT_EQ(weg.getUrspruenglicherAufenthaltsOrt(), &vorFlughafen);
  EXPECT_EQ(weg.mZuWarten, 1);

  flaeche.setzeMobileAb();
  EXPECT_EQ(weg.mZuWarten, 1) << "set down twice";

  CHochgenommeneMobile halter;
  halter.nimmMobileHoch(bleibt.getFeldKoordinate());
  EXPECT_EQ(halter.getAnzahlHochgenommen(), 1u);
  halter.setzeMobileAb();
  EXPECT_EQ(halter.getAnzahlHochgenommen(), 0u);
  EXPECT_EQ(zurueck.getUrspruenglicherAufenthaltsOrt(), &bleibt);

  zurueck.setUrspruenglicherAufenthaltsOrt(nullptr);
  weg.setUrspruenglicherAufenthaltsOrt(nullptr);
  mSimulation.mpMap = nullptr;
}

// The save form writes every field in order; reading it back gives the same identity (raising the
// counter), type, factory, graph, flags, references and target.
TEST_F(MobilBewegungTest, TextFormHinUndZurueck)
{
  CTestMobilFabrik fabrik;
  CMobilFabrikRegistratur::registriereMobilFabrik("TestFabrik", &fabrik);
  CWegeKnoten & a = knoten(0, 0);
  CWegeKnoten & b = knoten(30, 0);
  CWegeKante & ab = kante(a, b);
  auto * mobil = new CBewegungsTestMobil(mTyp, mSystem.mUrlauber);
  mobil->setMobilFabrik(fabrik);
  mobil->setAufenthaltsort(a);
  mobil->geheAuf(ab);
  mobil->setZiel(CKoordinate(4, 6));
  mobil->setRecycleWillig(true);
  std::ostringstream aus;
  aus << *mobil;
  const std::string text = aus.str();
  EXPECT_EQ(text.rfind("#1 Testgast N J ", 0), 0u) << text;
  EXPECT_NE(text.find(" TestFabrik N J N "), std::string::npos) << text;
  EXPECT_NE(text.find("SuchKnoten( "), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - 15), "UrlauberZugang ");
  delete mobil;

  std::istringstream ein(text);
  CBewegungsTestMobil gelesen(ein);
  EXPECT_EQ(gelesen.getMobilID().getText(), "#1");
  EXPECT_EQ(CMobil::getMobil(std::string("#1")), &gelesen);
  EXPECT_EQ(&gelesen.getMobilTyp(), &mTyp);
  EXPECT_EQ(&gelesen.getMobilFabrik(), &fabrik);
  EXPECT_EQ(gelesen.getWegeGraph(), &mSystem.mUrlauber);
  EXPECT_TRUE(gelesen.istRecycleWillig());
  EXPECT_EQ(&gelesen.getWegeKante(), &ab);
  EXPECT_EQ(&gelesen.getTatsaechlichenAufenthaltsort(), &b);
  ASSERT_NE(gelesen.getZielSuchKnoten(), nullptr);
  EXPECT_EQ(gelesen.getZielSuchKnoten()->getZielKoordinate(), CKoordinate(4, 6));
  EXPECT_EQ(CMobil::entferneMobileMitOffenenVerweisen(), 0);
  CBewegungsTestMobil neu(mTyp, mSystem.mUrlauber);
  EXPECT_EQ(neu.getMobilID().getText(), "#3");
  std::istringstream hoch("#40 Testgast N N #0  #0  TestFabrik N N N #0 #0 #0 NULL UrlauberZugang ");
  CBewegungsTestMobil hochGelesen(hoch);
  CBewegungsTestMobil danach(mTyp, mSystem.mUrlauber);
  EXPECT_EQ(danach.getMobilID().getText(), "#41") << "an identity read raises the counter";
  CMobilFabrikRegistratur::zuruecksetzen();
}

// After a load, an object whose edge names an edge that never came is dropped through its factory
// with a log line, instead of stepping on it later.
TEST_F(MobilBewegungTest, OffeneVerweiseNachDemLaden)
{
  CTestMobilFabrik fabrik;
  CMobilFabrikRegistratur::registriereMobilFabrik("TestFabrik", &fabrik);
  CLogMitschnitt log;
  std::istringstream ein("#5 Testgast N N #77  #0  TestFabrik N N N #0 #0 #0 NULL UrlauberZugang ");
  auto * gelesen = new CBewegungsTestMobil(ein);
  EXPECT_EQ(CMobil::getMobil(std::string("#5")), gelesen);
  EXPECT_EQ(CMobil::entferneMobileMitOffenenVerweisen(), 1);
  EXPECT_EQ(fabrik.mRecycelt, 1);
  EXPECT_EQ(CMobil::getMobil(std::string("#5")), nullptr);
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
  CMobilFabrikRegistratur::zuruecksetzen();
}

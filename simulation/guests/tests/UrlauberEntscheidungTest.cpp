#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFlughafen.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSpass.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>
#include <map>

#include <sstream>
#include <string>
#include <vector>

namespace
{
// A hotel or attraction type with every demand level and the length of a stay given.
class CEntscheidungsTestTyp : public CGebaeudeTestTyp
{
public:
  CEntscheidungsTestTyp(const std::string & name, const AGebaeudeTypStrategie & art, int kapazitaet, int komfort,
                        int anspruch = 5, std::uint32_t aufenthalt = 100)
    : CGebaeudeTestTyp(name, kapazitaet, 0, 10, komfort)
  {
    setStrategie(art);
    for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
      mAnsprueche.set(i, anspruch);
    mAufenthaltszeit = aufenthalt;
  }
};

// Counts one of the guests' events.
class CEntscheidungsZeuge : public CEreignisVerbindung1<CUrlauber *>
{
public:
  void aufrufen(CUrlauber *) override { ++mAnzahl; }
  int mAnzahl = 0;
};

CUrlauberPool leererEntscheidungsPool()
{
  std::istringstream text("{ }");
  return CUrlauberPool(text);
}
} // namespace

// A building factory and an empty guest pool around the guests; hotels of comfort 3 and 4 (10
// places), attractions of comfort 3, 4 and 5 and an airport type.
class UrlauberEntscheidungTest : public CUrlauberTest
{
protected:
  UrlauberEntscheidungTest()
    : mHotel3("EntscheidungHotel3", CGebaeudeTypStrategieTypHotel(), 10, 3),
      mHotel4("EntscheidungHotel4", CGebaeudeTypStrategieTypHotel(), 10, 4),
      mKino3("EntscheidungKino3", CGebaeudeTypStrategieTypSpass(), 10, 3),
      mKino4("EntscheidungKino4", CGebaeudeTypStrategieTypSpass(), 10, 4),
      mKino5("EntscheidungKino5", CGebaeudeTypStrategieTypSpass(), 10, 5),
      mSchlicht("EntscheidungSchlicht", CGebaeudeTypStrategieTypHotel(), 10, 3, 0),
      mFlughafenTyp("EntscheidungFlughafen", 10, 0, 0), mPool(leererEntscheidungsPool())
  {
    mFlughafenTyp.setStrategie(CGebaeudeTypStrategieTypFlughafen());
    mSimulation.mpGebaeudeFabrik = &mGebaeudeFabrik;
    mSimulation.mpUrlauberPool = &mPool;
  }
  ~UrlauberEntscheidungTest() override
  {
    mGebaeudeFabrik.recycleAlles();
    mSimulation.mpGebaeudeFabrik = nullptr;
    mSimulation.mpUrlauberPool = nullptr;
  }

  IGebaeude & baue(const CGebaeudeTyp & typ) { return mGebaeudeFabrik.produziereMitAddons(typ); }

  CEntscheidungsTestTyp mHotel3, mHotel4, mKino3, mKino4, mKino5, mSchlicht;
  CGebaeudeTestTyp mFlughafenTyp;
  CGebaeudeTestTITyp mTiTyp;
  CGebaeudeFabrik mGebaeudeFabrik;
  CUrlauberPool mPool;
};

TEST_F(UrlauberEntscheidungTest, EinzelneKriterien)
{
  CUrlauber & u = neuerUrlauber();
  struct SAnspruch
  {
    int urlauber, gebaeude;
    float erwartet;
  };
  for (const SAnspruch & fall : std::vector<SAnspruch>{{3, 5, 100}, {3, 3, 100}, {3, 2, 50}, {3, 1, 0}, {3, 0, -1}, {0, 0, 100}})
    EXPECT_FLOAT_EQ(u.ermittleKriteriumEinzelnenAnspruch(fall.urlauber, fall.gebaeude), fall.erwartet)
      << fall.urlauber << " " << fall.gebaeude;
  struct SBeduerfnis
  {
    float beduerfnis, befriedigung, erwartet;
  };
  for (const SBeduerfnis & fall : std::vector<SBeduerfnis>{{2, 2, 100}, {1, 2, 100}, {3, 2, 50}, {4, 2, 0}, {2.5f, 2, 0}})
    EXPECT_FLOAT_EQ(u.ermittleKriteriumEinzelnesBeduerfnis(fall.beduerfnis, fall.befriedigung), fall.erwartet)
      << fall.beduerfnis << " " << fall.befriedigung;

  // Full means the type's capacity exactly.
  IGebaeude & hotel = baue(mHotel3);
  hotel.setAuslastung(10);
  EXPECT_FLOAT_EQ(u.ermittleKriteriumBelegung(&hotel), -1.0f);
  EXPECT_LT(u.ermittleHotelBewertung(&hotel), 0.0f);
  hotel.setAuslastung(9);
  EXPECT_FLOAT_EQ(u.ermittleKriteriumBelegung(&hotel), 100.0f);

  // A type three levels below a demand rules the building out, whatever its advertising.
  IGebaeude & einfach = baue(mSchlicht);
  bool hoheAnsprueche = false;
  for (int i = 0; i < TAnsprueche<int>::mcAnzahl; ++i)
    hoheAnsprueche = hoheAnsprueche || u.getAnsprueche().get(i) >= 3;
  EXPECT_EQ(u.ermittleKriteriumAnsprueche(&einfach) < 0.0f, hoheAnsprueche);
  // A guest on no path yet is near to everything.
  EXPECT_FLOAT_EQ(u.ermittleKriteriumErreichbarkeit(&hotel), 100.0f);
}

// The comfort gate of hotels is 25: a luxury guest takes no class-4 hotel and goes back to the pool,
// once, however often he looks; the event fires at every decision. A package guest takes the class-4
// hotel (comfort 50).
TEST_F(UrlauberEntscheidungTest, KomfortTorUndKeinHotel)
{
  baue(mHotel4);
  CEntscheidungsZeuge entschieden;
  CUrlauber::anmeldenAnFuerEinHotelEntschieden(&entschieden);
  CUrlauber & taucher = neuerUrlauber("Taucher");
  EXPECT_EQ(taucher.entscheideDichFuerEinHotel(), 10);
  EXPECT_EQ(taucher.getHotel(), nullptr);
  EXPECT_EQ(entschieden.mAnzahl, 1);
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1);
  EXPECT_EQ(taucher.entscheideDichFuerEinHotel(), 10);
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1) << "back in the pool once only";

  CUrlauber & familie = neuerUrlauber("Familie");
  EXPECT_EQ(familie.entscheideDichFuerEinHotel(), 0);
  ASSERT_NE(familie.getHotel(), nullptr);
  EXPECT_FLOAT_EQ(familie.ermittleKriteriumKomfort(familie.getHotelNichtConst()), 50.0f);
  EXPECT_EQ(entschieden.mAnzahl, 3);
  CUrlauber::abmeldenVonFuerEinHotelEntschieden(&entschieden);
}

// Equal hotels share the guests, whatever their place in the factory's list; a better one draws
// more of them, a worse one still some. Shut-down, frightened and full hotels are passed over.
TEST_F(UrlauberEntscheidungTest, GleicheHotelsTeilenSichDieGaeste)
{
  IGebaeude & geschlossen = baue(mHotel3);
  IGebaeude & voll = baue(mHotel3);
  IGebaeude & erstes = baue(mHotel3);
  IGebaeude & zweites = baue(mHotel3);
  geschlossen.Stillegen();
  voll.setAuslastung(10);
  const auto verteile = [&](int gaeste) {
    std::map<const IGebaeude *, int> wahl;
    for (int i = 0; i < gaeste; ++i)
    {
      CUrlauber & u = neuerUrlauber();
      EXPECT_EQ(u.entscheideDichFuerEinHotel(), 0);
      EXPECT_FLOAT_EQ(u.getHotelZufriedenheit(), u.ermittleHotelBewertung(u.getHotelNichtConst()));
      ++wahl[u.getHotel()];
    }
    return wahl;
  };
  std::map<const IGebaeude *, int> wahl = verteile(60);
  EXPECT_EQ(wahl.count(&geschlossen) + wahl.count(&voll), 0u);
  EXPECT_GE(wahl[&erstes], 15);
  EXPECT_GE(wahl[&zweites], 15);

  // Reputation makes the second better: it draws more guests, the first still some.
  zweites.setRuf(60.0f);
  wahl = verteile(60);
  EXPECT_GT(wahl[&zweites], wahl[&erstes]);
  EXPECT_GE(wahl[&erstes], 3);

  CGebaeudeTestSpieler spieler;
  erstes.setVerschrecktVon(&spieler);
  wahl = verteile(10);
  EXPECT_EQ(wahl[&zweites], 10);
}

// Checking out before the vacation is over costs the hotel a tenth of its reputation; after it,
// nothing.
TEST_F(UrlauberEntscheidungTest, FruehesAuschecken)
{
  IGebaeude & hotel = baue(mHotel3);
  hotel.setRuf(50.0f);
  CUrlauber & frueh = neuerUrlauber();
  ASSERT_EQ(frueh.entscheideDichFuerEinHotel(), 0);
  frueh.reserviereDeinHotel();
  frueh.checkeInDeinHotelEin();
  EXPECT_EQ(hotel.getAuslastung(), 1);
  frueh.checkeAusDeinemHotelAus();
  EXPECT_EQ(hotel.getAuslastung(), 0);
  EXPECT_FLOAT_EQ(hotel.getRuf(), 45.0f);
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1);

  CUrlauber & spaet = neuerUrlauber();
  ASSERT_EQ(spaet.entscheideDichFuerEinHotel(), 0);
  spaet.reserviereDeinHotel();
  spaet.checkeInDeinHotelEin();
  spaet.setzeUrlaubsDauer(0);
  spaet.checkeAusDeinemHotelAus();
  EXPECT_FLOAT_EQ(hotel.getRuf(), 45.0f);
}

TEST_F(UrlauberEntscheidungTest, FuenfFavoriten)
{
  std::vector<IGebaeude *> g;
  for (int i = 0; i < 7; ++i)
    g.push_back(&baue(mTiTyp));
  auto liste = [&](std::vector<float> bewertungen) {
    CUrlauber::TFavoriten favoriten;
    for (std::size_t i = 0; i < bewertungen.size(); ++i)
      favoriten.emplace_back(g[i], bewertungen[i]);
    return favoriten;
  };
  auto bewertungen = [](const CUrlauber::TFavoriten & favoriten) {
    std::vector<float> werte;
    for (const auto & favorit : favoriten)
      werte.push_back(favorit.second);
    return werte;
  };
  struct SFall
  {
    std::vector<float> eingabe, erwartet;
  };
  const std::vector<SFall> faelle = {
    {{10, 20, 30, 40, 50, 60}, {20, 30, 40, 50, 60}},
    {{60, 10, 50, 20, 40, 30}, {60, 50, 20, 40, 30}},
    {{20, 20, 30, 40, 50, 60}, {20, 20, 30, 40, 50, 60}},
    {{5, 1, 3}, {5, 1, 3}},
    {{}, {}},
  };
  for (const SFall & fall : faelle)
    EXPECT_EQ(bewertungen(CUrlauber::kuerzeAufFuenfFavoriten(liste(fall.eingabe))), fall.erwartet);
}

// Comfort gate 0 for attractions (a class-5 guest rates a class-4 attraction, never a class-3 one);
// price factors; the lottery skips black-listed buildings, and with all of them listed there is no
// choice. Listing again keeps the first expiry, and a recycled building leaves the list.
TEST_F(UrlauberEntscheidungTest, AttraktionenUndSchwarzeListe)
{
  CUrlauber & taucher = neuerUrlauber("Taucher");
  IGebaeude & kino3 = baue(mKino3);
  IGebaeude & kino4 = baue(mKino4);
  EXPECT_LT(taucher.ermittleAttraktionBewertungOhneErreichbarkeit(&kino3), 0.0f);
  const float normal = taucher.ermittleAttraktionBewertungOhneErreichbarkeit(&kino4);
  EXPECT_GT(normal, 0.0f);
  kino4.senkePreisNiveau();
  EXPECT_NEAR(taucher.ermittleAttraktionBewertungOhneErreichbarkeit(&kino4), normal * 1.15f, 0.01f);
  kino4.erhoehePreisNiveau();
  kino4.erhoehePreisNiveau();
  EXPECT_NEAR(taucher.ermittleAttraktionBewertungOhneErreichbarkeit(&kino4), normal * 0.7f, 0.01f);
  kino4.setAuslastung(10);
  EXPECT_LT(taucher.ermittleAttraktionBewertungOhneErreichbarkeit(&kino4), 0.0f);
  kino4.setAuslastung(0);

  IGebaeude & kino5 = baue(mKino5);
  taucher.setzeAufSchwarzeListe(kino5);
  for (int i = 0; i < 20; ++i)
    EXPECT_EQ(taucher.entscheideDichFuerEineAttraktion(), &kino4) << "the listed one draws no ticket";
  taucher.setzeAufSchwarzeListe(kino4);
  EXPECT_EQ(taucher.entscheideDichFuerEineAttraktion(), nullptr);

  schritte(2000);
  taucher.setzeAufSchwarzeListe(kino4);
  schritte(1000);
  taucher.aktualisiereSchwarzeListe();
  EXPECT_FALSE(taucher.istAufSchwarzerListe(kino4)) << "the first expiry holds";
  EXPECT_FALSE(taucher.istAufSchwarzerListe(kino5));
  taucher.setzeAufSchwarzeListe(kino5);
  mGebaeudeFabrik.recycleGebaeudeKompositum(kino5);
  EXPECT_EQ(taucher.getSchwarzeListenLaenge(), 0u) << "a recycled building leaves the list";
}

// The next target: attractions until the return-to-hotel step (1500 steps after setting off for the
// hotel), then the hotel; a shut-down hotel or an ended vacation sends the guest to the airport.
TEST_F(UrlauberEntscheidungTest, NaechstesZiel)
{
  IGebaeude & flughafen = baue(mFlughafenTyp);
  IGebaeude & hotel = baue(mHotel3);
  IGebaeude & kino = baue(mKino3);
  CUrlauber & u = neuerUrlauber();
  ASSERT_EQ(u.entscheideDichFuerEinHotel(), 0);
  u.reserviereDeinHotel();
  u.checkeInDeinHotelEin();
  schritte(100);
  u.geheZuDeinemHotel();
  EXPECT_EQ(u.getAktuellesZielGebaeude(), &hotel);
  schritte(1499);
  EXPECT_EQ(u.entscheideDichFuerEinNeuesZiel(), &kino);
  schritte(1);
  EXPECT_EQ(u.entscheideDichFuerEinNeuesZiel(), &hotel);
  hotel.Stillegen();
  EXPECT_EQ(u.entscheideDichFuerEinNeuesZiel(), &CMobil::getFlughafen());
  EXPECT_EQ(&CMobil::getFlughafen(), &flughafen);
  hotel.StillegenAufheben();
  u.setzeUrlaubsDauer(0);
  EXPECT_EQ(u.entscheideDichFuerEinNeuesZiel(), &flughafen);

  // A stay in his own hotel moves its reputation a hundredth towards his satisfaction.
  u.setzeUrlaubsDauer(100000);
  hotel.setRuf(50.0f);
  u.geheZuDeinemHotel();
  const int zufriedenheit = u.getZufriedenheit();
  u.halteDichImGebaeudeAuf();
  EXPECT_NEAR(hotel.getRuf(), (static_cast<float>(zufriedenheit) + 99.0f * 50.0f) / 100.0f, 0.001f);
  EXPECT_FALSE(u.istUnterwegs());
  EXPECT_FALSE(u.istAufenthaltsZeitImGebaeudeAbgelaufen());
  schritte(100);
  EXPECT_TRUE(u.istAufenthaltsZeitImGebaeudeAbgelaufen());

  // Recycling the airport clears the guest's pointer to it.
  mGebaeudeFabrik.recycleGebaeudeKompositum(flughafen);
  EXPECT_EQ(u.getFlughafen(), nullptr);
}

// The states: a full attraction (own capacity) makes the guest choose again without entering; in
// the attraction the stay ends into the next choice; leaving checks out once and the pool takes
// him back once, also when the office he walks to is recycled and he plans again.
TEST_F(UrlauberEntscheidungTest, ZustaendeSchrittFuerSchritt)
{
  baue(mFlughafenTyp);
  IGebaeude & hotel = baue(mHotel3);
  IGebaeude & voll = baue(mKino3);
  IGebaeude & ti = baue(mTiTyp);
  IGebaeude & zweiteTI = baue(mTiTyp);
  CUrlauber & u = neuerUrlauber();
  ASSERT_EQ(u.entscheideDichFuerEinHotel(), 0);
  u.reserviereDeinHotel();
  u.checkeInDeinHotelEin();

  u.geheZuAttraktion(&voll);
  EXPECT_TRUE(u.istAufDemWegZuEinerAttraktion());
  voll.setAuslastung(10);
  u.entscheideDich(); // no path target in this test: he counts as arrived
  EXPECT_EQ(voll.getAuslastung(), 10) << "did not enter";
  EXPECT_FALSE(u.istInEinemGebaeude());

  voll.setAuslastung(0);
  u.geheZuAttraktion(&voll);
  u.entscheideDich();
  EXPECT_TRUE(u.istInEinemGebaeude());
  EXPECT_EQ(voll.getAuslastung(), 1);
  schritte(100);
  u.setzeUrlaubsDauer(0);
  u.entscheideDich();
  EXPECT_EQ(voll.getAuslastung(), 0);
  EXPECT_EQ(u.getZustand(), &UZAufDemWegZumHotel::getInstanz()) << "to the hotel first, also on the way out";
  EXPECT_EQ(u.getAktuellesZielGebaeude(), &hotel);

  u.entscheideDich();
  EXPECT_EQ(u.getZustand(), &UZImHotel::getInstanz());
  schritte(100);
  u.entscheideDich();
  EXPECT_TRUE(u.istAufDemWegZumFlughafen());
  EXPECT_EQ(u.getHotel(), nullptr);
  EXPECT_EQ(hotel.getAuslastung(), 0);
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1);
  EXPECT_EQ(u.getAktuellesZielGebaeude(), &ti);
  mGebaeudeFabrik.recycleGebaeudeKompositum(ti);
  EXPECT_EQ(u.getAktuellesZielGebaeude(), &zweiteTI);
  EXPECT_TRUE(u.istAufDemWegZumFlughafen());
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1) << "back in the pool once only";

  // No bus in this test: he is put at the airport and waits for his flight.
  CLogMitschnitt log;
  u.entscheideDich();
  EXPECT_TRUE(u.istAufDemFlughafenUndWartetAufFlieger());
  EXPECT_TRUE(u.istRecycleWillig());
  EXPECT_TRUE(u.verlaesstDasUrlaubsgebiet());
}

// A guest's state is saved as its identity; one the save names but no state has makes him wait for
// his flight, logged. A record without the black list after the state, as older saves hold it, reads.
TEST_F(UrlauberEntscheidungTest, ZustandImSpielstand)
{
  CUrlauber & u = neuerUrlauber();
  std::ostringstream aus;
  aus << u;
  const std::string text = aus.str();
  const std::size_t zustand = text.rfind(" #5 ");
  ASSERT_NE(zustand, std::string::npos);
  // After the state only the (empty) black list, which older saves leave out.
  const std::size_t danach = text.find_first_not_of(' ', zustand + 4);
  ASSERT_NE(danach, std::string::npos);
  EXPECT_EQ(text.substr(danach), "{ } ");
  {
    std::istringstream ein(text);
    CLogMitschnitt log;
    CUrlauber gelesen(ein);
    EXPECT_EQ(gelesen.getZustand(), &UZHotelSuchen::getInstanz());
  }
  const std::string kaputt = text.substr(0, zustand) + " #77 ";
  std::istringstream ein(kaputt);
  CLogMitschnitt log;
  CUrlauber gelesen(ein);
  EXPECT_EQ(gelesen.getZustand(), &UZWartenAufFlieger::getInstanz());
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "unbekannter Zustand"));

  struct SFall
  {
    AUrlauberZustand * zustand;
    bool bus, einchecken, gebaeude;
  };
  for (const SFall & fall : std::vector<SFall>{{&UZImBusZurTI::getInstanz(), true, true, false},
                                               {&UZImBusZumFlughafen::getInstanz(), true, false, false},
                                               {&UZImHotel::getInstanz(), false, false, true}})
  {
    u.aendereZustand(fall.zustand);
    EXPECT_EQ(u.istImBus(), fall.bus);
    EXPECT_EQ(u.istMitDemBusAufDemWegZumEinchecken(), fall.einchecken);
    EXPECT_EQ(u.istInEinemGebaeude(), fall.gebaeude);
    EXPECT_FALSE(u.istAufDemWegZumFlughafen());
  }
}

// Without information office and airport a leaving guest finds neither office nor bus: he is
// sent off at once and waits for his flight, logged, instead of walking to nowhere.
TEST_F(UrlauberEntscheidungTest, OhneBueroUndFlughafen)
{
  baue(mHotel3);
  CUrlauber & u = neuerUrlauber();
  ASSERT_EQ(u.entscheideDichFuerEinHotel(), 0);
  u.reserviereDeinHotel();
  u.checkeInDeinHotelEin();
  u.aendereZustand(&UZImHotel::getInstanz());
  u.setzeUrlaubsDauer(0);
  EXPECT_EQ(u.getTI(), nullptr);
  CLogMitschnitt log;
  u.entscheideDich();
  EXPECT_TRUE(u.istAufDemWegZumFlughafen());
  EXPECT_EQ(u.getAktuellesZielGebaeude(), nullptr);
  u.entscheideDich();
  EXPECT_TRUE(u.istAufDemFlughafenUndWartetAufFlieger());
  EXPECT_EQ(u.getHotel(), nullptr);
  EXPECT_EQ(mPool.getAnzahlUrlauber(), 1);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "keinen"));
}

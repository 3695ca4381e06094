/*
 * Checks a single guest from production to recycling: drawn demands and needs, need values that
 * sink with the clock, vacation length, payments, visits to attractions, and saving and loading.
 * Guests come from the fixture's factory, and time passes only when a test runs simulation steps.
 * Change events are registered on the guest class rather than on one guest, so a test signs its
 * local witness on, counts firings and signs it off before the witness goes. Where chance matters,
 * a test sets the seed or the next draw first, or derives its expectation from the values drawn.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypFlughafen.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberReferenz.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Counts the firings of one of the guests' change events.
class CUrlauberZeuge : public CEreignisVerbindung1<CUrlauber *>
{
public:
  // The guest passed in is ignored, so a firing for another guest would count as well; tests that
  // check the count keep to a single guest.
  void aufrufen(CUrlauber *) override { ++mAnzahl; }
  int mAnzahl = 0;
};

class UrlauberTest : public CUrlauberTest
{
protected:
  // A guest of a type with these base demands and needs whose demands came out as the type's: the
  // demand draws of the first seed that leaves them so cancel out. The needs keep their draws (with
  // the generator's step no seed leaves all five needs alone).
  CUrlauber & urlauberMitGrundAnspruechen(const std::string & ansprueche, const std::string & beduerfnisse)
  {
    // The demands and needs go into the type's text as they are, so callers must pass four demand
    // levels and five need levels separated by spaces.
    std::istringstream text("Probe J N N 1  { }  { " + ansprueche + "  } { " + beduerfnisse + " } $100 3 Rad ");
    const CUrlauberTyp * typ = mFabrik.fuegePrototypHinzu(new CUrlauberTyp(text));
    for (int saat = 1;; ++saat)
    {
      // Resetting the generator before each production makes the outcome depend on the seed alone,
      // so the search ends at the same seed on every run.
      setzeZurueckZufallSimu(saat);
      CUrlauber * urlauber = mFabrik.produziere(*typ);
      // The search gives up after seed 1000 and returns the next guest even if its demands differ.
      // A test that relies on equal demands must therefore check them itself.
      if (urlauber->getAnsprueche() == typ->getGrundAnsprueche() || saat > 1000)
        return *urlauber;
      // A guest that does not fit goes back to the factory, so that just the returned one remains
      // from the search.
      mFabrik.recycle(static_cast<CMobil &>(*urlauber));
    }
  }

  // The written form stands in for a comparison of all saved members at once.
  static std::string alsText(const CUrlauber & urlauber)
  {
    std::ostringstream aus;
    aus << urlauber;
    return aus.str();
  }
};

TEST_F(UrlauberTest, NeuerUrlauber)
{
  CUrlauber & u = neuerUrlauber();
  // Identities must start afresh for each test: the first guest made is #1, which the saving test
  // also relies on.
  EXPECT_EQ(u.getObjektID(), "#1");
  EXPECT_EQ(CUrlauber::getUrlauber(u.getUrlauberID()), &u);
  EXPECT_EQ(u.getName(), "Familie");
  EXPECT_EQ(u.getTypNamen(), "Familie");
  EXPECT_EQ(u.getKontostand(), 450);
  for (int i = 0; i < 5; ++i)
    EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(i), 50.0f) << i;
  EXPECT_TRUE(u.istUnterwegs());
  EXPECT_FALSE(u.istEingecheckt());
  // The end of the vacation stays 0 until a duration is set.
  EXPECT_EQ(u.getUrlaubsEnde(), 0u);
  EXPECT_EQ(u.getZustand(), &UZHotelSuchen::getInstanz());
  EXPECT_EQ(UZHotelSuchen::getInstanz().getID().getText(), "#5");
  EXPECT_EQ(u.getKomfortKlasseAlsString(), "Pauschalurlauber");
  EXPECT_EQ(neuerUrlauber("Taucher").getKomfortKlasseAlsString(), "Luxusurlauber");
  EXPECT_EQ(u.getKfzAussehen().getName(), "Kombi");
  EXPECT_TRUE(u.istUrlauber());
}

TEST_F(UrlauberTest, AnspruchsGewichte)
{
  struct SFall
  {
    std::string ansprueche;
    std::vector<float> gewichte;
    float summe;
  };
  // The expected weights are 3 minus the number of strictly stronger demands, but at least 1. In 4
  // 4 0 1 both fours get 3, while the 1 has two above it and the 0 has three, so both get 1. In 5
  // 0 0 0 each zero has just one above it and gets 2, which makes the sum 3 + 2 + 2 + 2 = 9.
  for (const SFall & fall : {SFall{"2 2 2 2", {3, 3, 3, 3}, 12}, SFall{"3 1 2 2", {3, 1, 2, 2}, 8},
                             SFall{"4 4 0 1", {3, 3, 1, 1}, 8}, SFall{"5 0 0 0", {3, 2, 2, 2}, 9}})
  {
    CUrlauber & u = urlauberMitGrundAnspruechen(fall.ansprueche, "1 1 1 1 1");
    // The helper may return a guest with other demands after its last seed; the weights below
    // would then be meaningless.
    ASSERT_TRUE(u.getAnsprueche() == u.getUrlauberTyp().getGrundAnsprueche()) << fall.ansprueche;
    for (int i = 0; i < 4; ++i)
      EXPECT_FLOAT_EQ(u.getAnspruchGewichtungen().get(i), fall.gewichte[static_cast<std::size_t>(i)]) << fall.ansprueche;
    EXPECT_FLOAT_EQ(u.getAnspruchGewichtungsSumme(), fall.summe) << fall.ansprueche;
  }
}

// Each need moves at most one level from the type's, within 0 to 5; the strongest needs weigh 2.
TEST_F(UrlauberTest, BeduerfnisseUndIhreGewichte)
{
  // The base levels 0 and 5 lie on the limits, so a draw that moves them outwards has to be held
  // back.
  CUrlauber & u = urlauberMitGrundAnspruechen("2 2 2 2", "0 4 4 5 2");
  // The strongest level is taken from the drawn needs, since any of them may differ from the
  // type's. Several needs can tie for it, and then each of them weighs 2.
  float staerkstes = 0.0f, summe = 0.0f;
  for (int i = 0; i < 5; ++i)
  {
    const float grund = u.getUrlauberTyp().getGrundBeduerfnisse().get(i);
    EXPECT_LE(std::abs(u.getBeduerfnisse().get(i) - grund), 1.0f) << i;
    EXPECT_GE(u.getBeduerfnisse().get(i), 0.0f);
    EXPECT_LE(u.getBeduerfnisse().get(i), 5.0f);
    staerkstes = std::max(staerkstes, u.getBeduerfnisse().get(i));
  }
  for (int i = 0; i < 5; ++i)
  {
    EXPECT_FLOAT_EQ(u.getBeduerfnisGewichtungen().get(i), u.getBeduerfnisse().get(i) == staerkstes ? 2.0f : 1.0f);
    summe += u.getBeduerfnisGewichtungen().get(i);
  }
  EXPECT_FLOAT_EQ(u.getBeduerfnisGewichtungsSumme(), summe);
}

// A need of level L loses 3 L points a day; the first clock tick only starts the measurement, and
// no value falls below 0.
TEST_F(UrlauberTest, BeduerfnisseSinkenUeberDieTage)
{
  // The need of base level 5 is drawn as 4 or 5 and so loses 12 or 15 points a day. Over the five
  // days below that is at least 60, more than the 50 it starts with, so it reaches 0 either way.
  CUrlauber & u = urlauberMitGrundAnspruechen("1 1 1 1", "5 0 1 2 3");
  CUrlauberZeuge zeuge;
  CUrlauber::anmeldenAnVeraenderungBeduerfnisWerte(&zeuge);
  schritte(20);
  EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(0), 50.0f);
  // The event fires on this first tick although no value has changed yet.
  EXPECT_EQ(zeuge.mAnzahl, 1);
  schritte(static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(u.getBeduerfnisWerte().get(i), 50.0f - 3.0f * u.getBeduerfnisse().get(i), 0.01f) << i;
  schritte(static_cast<std::uint32_t>(CZeit::getSchritteProTag()) * 4);
  EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(0), 0.0f);
  // The registration belongs to the class and would outlast the local witness, leaving later
  // firings with a dead pointer.
  CUrlauber::abmeldenVonVeraenderungBeduerfnisWerte(&zeuge);
}

TEST_F(UrlauberTest, EinflussUndBefriedigungBegrenzen)
{
  CUrlauber & u = neuerUrlauber();
  TBeduerfnisse<float> aenderung(0.0f, 100.0f);
  aenderung.set(0, 70.0f);
  aenderung.set(1, -80.0f);
  // The change is added and the result kept within 0 to 100: 50 + 70 stops at 100, and 50 - 80
  // stops at 0.
  u.BeduerfnisseWerdenBeeinflusst(aenderung);
  EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(0), 100.0f);
  EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(1), 0.0f);
  // Index 3 is the fun need, so 50 + 15 gives 65.
  u.beeinflussteSpassBeduerfnisWert(15.0f);
  EXPECT_FLOAT_EQ(u.getBeduerfnisWerte().get(3), 65.0f);

  TBeduerfnisse<float> werte(0.0f, 100.0f), befriedigung;
  werte.set(3, 80.0f);
  werte.set(2, 10.0f);
  befriedigung.set(3, 3.0f);
  befriedigung.set(2, -2.0f);
  // Each satisfaction level counts ten points: 80 + 3 * 10 is capped at the upper limit of 100,
  // but 10 - 2 * 10 stays at -10. Unlike the influence on a guest above, this static function sets
  // no lower limit.
  CUrlauber::befriedigeBeduerfnisWerte(werte, befriedigung);
  EXPECT_FLOAT_EQ(werte.get(3), 100.0f);
  EXPECT_FLOAT_EQ(werte.get(2), -10.0f);
}

TEST_F(UrlauberTest, UrlaubsDauer)
{
  CUrlauber & u = neuerUrlauber();
  CUrlauberZeuge zeuge;
  CUrlauber::anmeldenAnVeraenderungUrlaubsTage(&zeuge);
  // Moving the clock away from its start shows that a duration counts from the current step.
  schritte(100);
  u.setzeUrlaubsDauer(50);
  EXPECT_EQ(u.getVerbleibendeUrlaubsZeit(), 50u);
  EXPECT_FALSE(u.istUrlaubsZeitAbgelaufen());
  // Ten steps past the end, the remaining time must read 0; the value is unsigned, and a plain
  // subtraction would wrap to a huge number.
  schritte(60);
  EXPECT_EQ(u.getVerbleibendeUrlaubsZeit(), 0u);
  EXPECT_TRUE(u.istUrlaubsZeitAbgelaufen());
  setzeNaechstenZufall(4);
  // Without an argument the duration is drawn in whole days, which is why the next random number
  // is set first.
  u.setzeUrlaubsDauer();
  EXPECT_EQ(u.getVerbleibendeUrlaubsZeit(), static_cast<std::uint32_t>(6 * CZeit::getSchritteProTag()));
  setzeNaechstenZufall(7);
  u.setzeUrlaubsDauer();
  EXPECT_EQ(u.getVerbleibendeUrlaubsZeit(), static_cast<std::uint32_t>(13 * CZeit::getSchritteProTag()));
  // Three calls set a duration and three events came, so the expiry in between announced nothing.
  EXPECT_EQ(zeuge.mAnzahl, 3);
  CUrlauber::abmeldenVonVeraenderungUrlaubsTage(&zeuge);
}

// The hotel is paid once per new day while the guest is booked in; a payment that empties the purse
// ends the vacation at once.
TEST_F(UrlauberTest, BezahlenUndUrlaubsEnde)
{
  CGebaeudeTestTyp hotelTyp("TestHotel", 10, 0, 200);
  CGebaeude hotel(hotelTyp);
  CUrlauber & u = neuerUrlauber();
  CUrlauberZeuge konto, tage;
  CUrlauber::anmeldenAnVeraenderungKonto(&konto);
  CUrlauber::anmeldenAnVeraenderungUrlaubsTage(&tage);
  u.setHotel(&hotel);
  // A whole day passes with a hotel assigned but without check-in; no payment may happen.
  schritte(static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
  EXPECT_EQ(konto.mAnzahl, 0);
  u.setEingecheckt(true);
  // The vacation is made long so that the empty purse ends it and not the clock.
  u.setzeUrlaubsDauer(100000);
  const int preis = hotel.getEintrittsPreis();
  // A price of 0 would keep the balance from ever falling, and the loop below would not end.
  ASSERT_GT(preis, 0);
  schritte(static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
  EXPECT_EQ(konto.mAnzahl, 1);
  EXPECT_EQ(u.getKontostand(), 450 - preis);
  // What the guest pays arrives in full in the hotel's account.
  EXPECT_EQ(hotel.getGebaeudeKontoConst().getSaldo(), preis);
  while (u.getKontostand() >= 0)
    schritte(static_cast<std::uint32_t>(CZeit::getSchritteProTag()));
  // The loop advances by whole days and stops after the payment that takes the balance below 0, so
  // the end must equal the current step.
  EXPECT_EQ(u.getUrlaubsEnde(), mSimulation.getZeitInSchritten());
  // One event comes from setting the duration, the other from the forced end.
  EXPECT_EQ(tage.mAnzahl, 2);
  CUrlauber::abmeldenVonVeraenderungKonto(&konto);
  CUrlauber::abmeldenVonVeraenderungUrlaubsTage(&tage);
}

// Entering an attraction pays, fills it and changes the satisfactions (their event fires); leaving
// feeds the guest's satisfaction into the reputation with a weight of one in a hundred.
TEST_F(UrlauberTest, AttraktionBetretenUndVerlassen)
{
  CGebaeudeTestTyp kinoTyp("TestKino", 10, 0, 30, 3);
  CGebaeude kino(kinoTyp);
  kino.setRuf(50.0f);
  CUrlauber & u = neuerUrlauber();
  CUrlauberZeuge zufriedenheit;
  CUrlauber::anmeldenAnVeraenderungZufriedenheit(&zufriedenheit);
  // Entering takes no building as argument; it uses the current target, which must be set first.
  u.setAktuellesZielGebaeude(&kino);
  u.betreteAttraktion();
  EXPECT_EQ(kino.getAuslastung(), 1);
  EXPECT_EQ(u.getKontostand(), 450 - kino.getEintrittsPreis());
  EXPECT_EQ(zufriedenheit.mAnzahl, 1);
  // Comfort 3 for a guest of class 3: the quality satisfaction moves a third of the way to 100.
  EXPECT_NEAR(u.getQualitaetsZufriedenheit(), 100.0f / 3.0f, 0.001f);
  // Read before leaving, because this is the value that enters the reputation.
  const int s = u.getZufriedenheit();
  u.verlasseAttraktion();
  EXPECT_EQ(kino.getAuslastung(), 0);
  // The old reputation of 50 counts 99 times and the guest once: a satisfaction of 100 would raise
  // it to (100 + 4950) / 100 = 50.5.
  EXPECT_NEAR(kino.getRuf(), (static_cast<float>(s) + 50.0f * 99.0f) / 100.0f, 0.001f);
  CUrlauber::abmeldenVonVeraenderungZufriedenheit(&zufriedenheit);
}

TEST_F(UrlauberTest, KomfortKriterium)
{
  CUrlauber & pauschal = neuerUrlauber("Familie");
  CUrlauber & luxus = neuerUrlauber("Taucher");
  // The arrays run in parallel, one entry per comfort class. The guest's own class scores 100 and
  // two classes away scores -1. One class away depends on the direction: 50 for a better building,
  // 20 for a poorer one.
  const int klassen[] = {3, 4, 5};
  const float erwartetPauschal[] = {100, 50, -1}, erwartetLuxus[] = {-1, 20, 100};
  for (int i = 0; i < 3; ++i)
  {
    CGebaeudeTestTyp typ("TestKomfort", 10, 0, 10, klassen[i]);
    CGebaeude gebaeude(typ);
    EXPECT_FLOAT_EQ(pauschal.ermittleKriteriumKomfort(&gebaeude), erwartetPauschal[i]) << klassen[i];
    EXPECT_FLOAT_EQ(luxus.ermittleKriteriumKomfort(&gebaeude), erwartetLuxus[i]) << klassen[i];
  }
}

// The guest's airport is the last one of the building list; a demolished hotel or target is
// forgotten.
TEST_F(UrlauberTest, FlughafenUndAbgerisseneGebaeude)
{
  // The types outlive the factory's buildings.
  CGebaeudeTestTyp flughafenTyp("TestFlughafen", 10, 0, 0);
  flughafenTyp.setStrategie(CGebaeudeTypStrategieTypFlughafen());
  CGebaeudeTestTyp hotelTyp("TestHotel", 10, 0, 40);
  CGebaeudeFabrik gebaeudeFabrik;
  // The guest finds airports and buildings through this pointer. It refers to a local factory and
  // has to be cleared before that factory is destroyed at the end of the test.
  mSimulation.mpGebaeudeFabrik = &gebaeudeFabrik;
  IGebaeude & ersterFlughafen = gebaeudeFabrik.produziereMitAddons(flughafenTyp);
  IGebaeude & hotel = gebaeudeFabrik.produziereMitAddons(hotelTyp);
  // The target is of the hotel type too; what matters here is that it is a different building from
  // the guest's hotel.
  IGebaeude & kino = gebaeudeFabrik.produziereMitAddons(hotelTyp);
  IGebaeude & zweiterFlughafen = gebaeudeFabrik.produziereMitAddons(flughafenTyp);
  CUrlauber & u = neuerUrlauber();
  EXPECT_EQ(u.getFlughafen(), &zweiterFlughafen);
  EXPECT_NE(u.getFlughafen(), &ersterFlughafen);

  u.setHotel(&hotel);
  u.setAktuellesZielGebaeude(&kino);
  // The two are pulled down one after the other, to show that losing the hotel leaves the target
  // alone.
  gebaeudeFabrik.recycleGebaeudeKompositum(hotel);
  EXPECT_EQ(u.getHotel(), nullptr);
  EXPECT_EQ(u.getAktuellesZielGebaeude(), &kino);
  gebaeudeFabrik.recycleGebaeudeKompositum(kino);
  EXPECT_EQ(u.getAktuellesZielGebaeude(), nullptr);
  mSimulation.mpGebaeudeFabrik = nullptr;
}

// Written and read back (as the guest factory's block), a guest has the same members; guest
// references bind to it, and a guest read twice under one identity leaves the first untouched.
TEST_F(UrlauberTest, SpeichernUndLaden)
{
  CUrlauber & u = neuerUrlauber();
  neuerUrlauber("Taucher");
  // Hunger, vacation end and clock are moved off their starting values, so that a member lost in
  // saving would show up in the text.
  u.beeinflussteHungerBeduerfnisWert(-20.0f);
  u.setzeUrlaubsDauer(300);
  schritte(40);
  // Taken before loading, which replaces the factory's guests; from then on the test works with
  // the guest read back and no longer with u.
  const std::string urlauberText = alsText(u);
  std::ostringstream block;
  block << mFabrik;
  EXPECT_EQ(block.str().substr(0, 17), "UrlauberFabrik \n{");

  // #1 and #2 are the two guests made above, while #0 stands for no guest.
  std::istringstream wartend("#1 #2 #0 ");
  CUrlauberReferenz erste, zweite, keine;
  wartend >> erste >> zweite >> keine;
  EXPECT_EQ(erste.get(), &u);

  std::istringstream ein(block.str());
  // Loading replaces guests and types instead of adding to them, so both lists hold two entries
  // and not four. The references read earlier follow their identity to the new guests.
  ein >> mFabrik;
  ASSERT_FALSE(ein.fail());
  ASSERT_EQ(mFabrik.getProduktListe().size(), 2u);
  ASSERT_EQ(mFabrik.getPrototypListe().size(), 2u);
  CUrlauber & gelesen = *mFabrik.getProduktListe().front();
  EXPECT_EQ(alsText(gelesen), urlauberText);
  EXPECT_EQ(erste.get(), &gelesen);
  EXPECT_EQ(zweite.get(), mFabrik.getProduktListe().back());
  EXPECT_EQ(keine.get(), nullptr);
  EXPECT_EQ(keine.getUrlauberIDText(), "#0");
  // Without the upper limit restored, later gains would no longer stop at 100.
  EXPECT_FLOAT_EQ(gelesen.getBeduerfnisWerte().getObereGrenze(), 100.0f);
  // Reading raised the counter past the identities read.
  EXPECT_GT(neuerUrlauber().getUrlauberID().getWert(), 2u);

  {
    CLogMitschnitt log;
    std::istringstream nochmal(urlauberText);
    // The second guest with identity #1 lives in this block only. Neither its construction nor its
    // destruction may disturb the entry of the first, hence the same lookup inside and after the
    // block.
    CUrlauber doppelt(nochmal);
    EXPECT_FALSE(nochmal.fail());
    EXPECT_EQ(CUrlauber::getObjekt("#1"), &gelesen);
  }
  EXPECT_EQ(CUrlauber::getObjekt("#1"), &gelesen);
  EXPECT_EQ(erste.get(), &gelesen);

  // A copied reference must be released along with its source when the guest is recycled. It still
  // keeps the identity text, so #1 can be written after the guest is gone.
  const CUrlauberReferenz kopie(erste);
  mFabrik.recycle(static_cast<CMobil &>(gelesen));
  EXPECT_EQ(CUrlauber::getObjekt("#1"), nullptr);
  EXPECT_EQ(erste.get(), nullptr);
  EXPECT_EQ(kopie.get(), nullptr);
  EXPECT_EQ(kopie.getUrlauberIDText(), "#1");
}

TEST_F(UrlauberTest, LeererFabrikBlock)
{
  // A guest exists beforehand, so the empty lists below show that reading an empty block clears
  // the factory.
  neuerUrlauber();
  std::istringstream ein("UrlauberFabrik\n{\n}\n{\n}\n");
  ein >> mFabrik;
  EXPECT_FALSE(ein.fail());
  EXPECT_TRUE(mFabrik.getProduktListe().empty());
  EXPECT_TRUE(mFabrik.getPrototypListe().empty());

  CLogMitschnitt log;
  const std::string typen = urlauberTestTypen();
  // The type block loses its last two characters. Both types were complete before the break and
  // stay in the factory, but the stream fails, so that the caller notices the broken block.
  std::istringstream abgebrochen("UrlauberFabrik\n" + typen.substr(0, typen.size() - 2));
  abgebrochen >> mFabrik;
  EXPECT_TRUE(abgebrochen.fail());
  EXPECT_EQ(mFabrik.getPrototypListe().size(), 2u);
  EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u);
}
} // namespace

// The building statistics fed by a running game over the shipped data: a guest comes by aircraft and
// takes a room in a player's hotel, and the weekly utilisation values move and are saved with the
// game. The guests go on choosing and leaving on their own, so the hotel's occupancy is watched at
// each statistic's own samples.

#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/CSimulation.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/tests/EchtesSpielTestHilfen.h"
#include "simulation/guests/AUrlauberZustand.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/guests/CUrlauberQuelle.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/ASpieler.h"
#include "simulation/statistics/CStatistikFlughafen.h"
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
class GebaeudeStatistikAufDerKarteTest : public AEchtesSpielTest
{
protected:
  // The generator as the process starts: whether the later guests leave at once or stay a while
  // must not depend on what the tests before drew.
  GebaeudeStatistikAufDerKarteTest() { setzeZufallSimuAufAnfang(); }
};
} // namespace

TEST_F(GebaeudeStatistikAufDerKarteTest, AuslastungBewegtSichUndKommtMitDemSpielstandZurueck)
{
  starte(40);
  ASpieler & spieler = *dynamic_cast<ASpieler *>(*ASpieler::getSpielerListe().begin());
  stelleAuf("Flughafen", CKoordinate(20, 20), true);
  IGebaeude & hotel = stelleAuf("Strandhotel", CKoordinate(8, 8), true);
  hotel.setBesitzer(spieler);
  ASSERT_NE(simulation().getStatistikFlughafen(), nullptr);

  // The first aircraft unloads at the airport's guest source, which lets its first guest out; he is
  // given a room in the hotel and stays in it for a month. Every later guest finds no office from
  // which to reach the hotel, books nothing and leaves.
  CUrlauberFabrik & gaeste = simulation().getWegeSystem().getUrlauberFabrik();
  int schritte = 0;
  while (gaeste.getProduktListe().empty() && schritte < 3 * CZeit::getSchritteProTag())
  {
    simulation().schritt();
    ++schritte;
  }
  ASSERT_FALSE(gaeste.getProduktListe().empty()) << "guests arrived by air within " << schritte << " steps";
  for (CUrlauber * gast : gaeste.getProduktListe())
  {
    gast->setHotel(&hotel);
    gast->reserviereDeinHotel();
    gast->checkeInDeinHotelEin();
    gast->aendereZustand(&UZImHotel::getInstanz());
    gast->setzeUrlaubsDauer(30 * CZeit::getSchritteProTag());
  }
  const int belegt = hotel.getAuslastung();
  ASSERT_GT(belegt, 0);
  const int prozent = belegt * 100 / hotel.getGebaeudeTyp().getKapazitaet();

  const CStatistikWertHotelAuslastung & hotels = spieler.getStatistikWertHotelAuslastung();
  const CStatistikWertGebaeudeAuslastungEinzeln & einzeln = *hotel.getAuslastungsStatistik();
  const auto komfort = static_cast<std::size_t>(hotel.getGebaeudeTyp().getKomfortKlasse() - 3);
  // Through the next whole week: each mean is that of the hotel's percentages at the statistic's own
  // samples of the week (each statistic samples at its own phase), never below the kept room. The
  // hotel is the player's only building with beds, so it alone makes the player's means.
  const AStatistik * const beobachtet[] = {&hotels, &spieler.getStatistikWertGesamtAuslastung(), &einzeln};
  struct SProben
  {
    int zaehler = 0;
    std::vector<int> dieseWoche, letzteWoche;
  } proben[3];
  const std::uint32_t proWoche = 7u * static_cast<std::uint32_t>(CZeit::getSchritteProTag());
  const std::uint32_t naechsteWoche = (simulation().getZeitInSchritten() / proWoche + 1) * proWoche;
  int wenigstens = 100;
  while (simulation().getZeitInSchritten() < naechsteWoche + proWoche + 30)
  {
    simulation().schritt();
    const int jetzt = hotel.getAuslastung() * 100 / hotel.getGebaeudeTyp().getKapazitaet();
    if (simulation().getZeitInSchritten() > naechsteWoche && simulation().getZeitInSchritten() < naechsteWoche + proWoche)
      wenigstens = std::min(wenigstens, jetzt);
    for (std::size_t i = 0; i < 3; ++i)
    {
      const int zaehler = beobachtet[i]->getBisherigeTakteDieserWoche();
      if (zaehler < proben[i].zaehler)
        proben[i].letzteWoche = std::exchange(proben[i].dieseWoche, {});
      if (zaehler != proben[i].zaehler && zaehler > 0)
        proben[i].dieseWoche.push_back(jetzt);
      proben[i].zaehler = zaehler;
    }
  }
  EXPECT_EQ(wenigstens, prozent) << "the kept room, all week long";
  EXPECT_GE(hotels.getBisherigeTakteDieserWoche(), 1) << "the week started anew";
  EXPECT_LE(hotels.getBisherigeTakteDieserWoche(), 2);
  float mittel[3] = {};
  for (std::size_t i = 0; i < 3; ++i)
  {
    ASSERT_GT(proben[i].letzteWoche.size(), 500u) << "a whole week of samples";
    mittel[i] = static_cast<float>(std::accumulate(proben[i].letzteWoche.begin(), proben[i].letzteWoche.end(), 0.0) /
                                   static_cast<double>(proben[i].letzteWoche.size()));
  }
  EXPECT_GE(mittel[0], static_cast<float>(prozent));
  EXPECT_NEAR(hotels.mWochenDurchschnitte[3][1], mittel[0], 1e-3f) << "all comfort classes";
  EXPECT_NEAR(hotels.mWochenDurchschnitte[komfort][1], mittel[0], 1e-3f);
  EXPECT_NEAR(spieler.getStatistikWertGesamtAuslastung().mWochenDurchschnitte[3][1], mittel[1], 1e-3f);
  EXPECT_NEAR(einzeln.mWochenDurchschnitte[0][1], mittel[2], 1e-3f);
  EXPECT_GT(hotels.mWochenDurchschnitte[3][2], 0.0f) << "the week the guest came";
  EXPECT_LT(hotels.mWochenDurchschnitte[3][2], static_cast<float>(prozent));

  // The game's save carries the building's value in the building's text, the player's values in
  // the player list and the airport statistics, which counted the guests who flew home, after the
  // end-of-game conditions; the player's values read back from the player's text and sample on.
  std::ostringstream hausText, wertText, spielstand;
  hausText << *einzeln.getGebaeude();
  wertText << einzeln;
  EXPECT_NE(hausText.str().find(wertText.str()), std::string::npos);
  spielstand << CSLSimulation::getSimulationsObjekt();
  // The save writes floats with all the digits that read back as the same float.
  std::ostringstream hotelText;
  hotelText.precision(std::numeric_limits<float>::max_digits10);
  hotelText << hotels;
  EXPECT_NE(spielstand.str().find(hotelText.str()), std::string::npos);
  ASSERT_FALSE(simulation().getStatistikFlughafen()->getAbreiseUrlauberGesammt().empty());
  std::ostringstream flughafenText;
  flughafenText.precision(std::numeric_limits<float>::max_digits10);
  flughafenText << *simulation().getStatistikFlughafen();
  EXPECT_NE(spielstand.str().find(flughafenText.str() + "\nKonflikte {"), std::string::npos);

  std::ostringstream gespeichert;
  spieler.speichern(gespeichert);
  const auto tabelle = hotels.mWochenDurchschnitte;
  const int takte = hotels.getBisherigeTakteDieserWoche();
  for (schritte = 0; schritte < 20; ++schritte)
    simulation().schritt();
  ASSERT_EQ(hotels.getBisherigeTakteDieserWoche(), takte + 1);
  std::istringstream ein(gespeichert.str());
  std::string art; // the kind word, which the player list reads before the body
  ein >> art;
  spieler.laden(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(hotels.getBisherigeTakteDieserWoche(), takte);
  for (std::size_t kategorie = 0; kategorie < 4; ++kategorie)
    for (std::size_t woche = 0; woche < 4; ++woche)
      EXPECT_NEAR(hotels.mWochenDurchschnitte[kategorie][woche], tabelle[kategorie][woche], 1e-4f);
  for (schritte = 0; schritte < 20; ++schritte)
    simulation().schritt();
  EXPECT_EQ(hotels.getBisherigeTakteDieserWoche(), takte + 1);
}

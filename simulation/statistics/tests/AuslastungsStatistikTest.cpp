#include "simulation/statistics/CStatistikWertAttraktionenAuslastung.h"
#include "simulation/statistics/CStatistikWertGebaeudeAuslastungEinzeln.h"
#include "simulation/statistics/CStatistikWertGesamtAuslastung.h"
#include "simulation/statistics/CStatistikWertHotelAuslastung.h"

#include "foundation/CEreignisVerbindung1.h"
#include "simulation/buildings/AGebaeudeDekorierer.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSport.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// A building type of one kind and comfort class with that many places.
class CAuslastungsTyp : public CGebaeudeTestTyp
{
public:
  CAuslastungsTyp(const std::string & name, const AGebaeudeTypStrategie & art, int kapazitaet, int komfort)
    : CGebaeudeTestTyp(name, kapazitaet, 0, 0, komfort)
  {
    setStrategie(art);
  }
};

// A building of that type with that owner (none for nullptr) and that many guests inside.
std::unique_ptr<CGebaeude> auslastungsHaus(const CGebaeudeTyp & typ, ASpieler * besitzer, int gaeste)
{
  auto haus = std::make_unique<CGebaeude>(typ);
  if (besitzer != nullptr)
    haus->setBesitzer(*besitzer);
  haus->setAuslastung(gaeste);
  return haus;
}

// Wraps an add-on around the building as the factory does.
struct CAuslastungsWickler : AGebaeudeDekorierer
{
  static void wickle(IGebaeudeDekorierer & addOn, IGebaeude & schicht)
  {
    (static_cast<AGebaeudeDekorierer &>(addOn).*(&CAuslastungsWickler::dekoriere))(schicht);
  }
};

class AuslastungsStatistikTest : public ::testing::Test
{
protected:
  CStatistikUmgebung mUmgebung;
  CGebaeudeTestSpieler mSpieler, mAnderer;
  CAuslastungsTyp mHotel3{"AHotel3", CGebaeudeTypStrategieTypHotel(), 40, 3};
  CAuslastungsTyp mHotel4{"AHotel4", CGebaeudeTypStrategieTypHotel(), 3, 4};
  CAuslastungsTyp mSport5{"ASport5", CGebaeudeTypStrategieTypSport(), 40, 5};
  CGebaeudeTestTITyp mBuero;
};
} // namespace

// Per comfort category the mean of the buildings' whole percentages: two comfort-3 hotels at 10 and
// 30 of 40 give 50, one comfort-4 hotel at 1 of 3 gives 33; category 3 is the mean over all hotels.
// Only the player's own buildings count; the overall value counts attractions too and skips the
// office without capacity; the attraction value splits by the need served.
TEST_F(AuslastungsStatistikTest, MittelDerProzenteJeKomfortKlasse)
{
  std::vector<std::unique_ptr<CGebaeude>> haeuser;
  haeuser.push_back(auslastungsHaus(mHotel3, &mSpieler, 10));
  haeuser.push_back(auslastungsHaus(mHotel3, &mSpieler, 30));
  haeuser.push_back(auslastungsHaus(mHotel4, &mSpieler, 1));
  haeuser.push_back(auslastungsHaus(mSport5, &mSpieler, 20));
  haeuser.push_back(auslastungsHaus(mBuero, &mSpieler, 0));
  haeuser.push_back(auslastungsHaus(mHotel3, &mAnderer, 40));
  haeuser.push_back(auslastungsHaus(mHotel3, nullptr, 40));

  CStatistikWertHotelAuslastung hotels(mSpieler);
  CStatistikWertGesamtAuslastung gesamt(mSpieler);
  CStatistikWertAttraktionenAuslastung attraktionen(mSpieler);
  const std::vector<std::tuple<int, int, int>> erwartet = {
    // category, hotels, all buildings
    {0, 50, 50},
    {1, 33, 33},
    {2, 0, 50},
    {3, (25 + 75 + 33) / 3, (25 + 75 + 33 + 50) / 4},
  };
  for (const auto & [kategorie, hotel, alle] : erwartet)
  {
    EXPECT_EQ(hotels.getAktuellenWert(kategorie), hotel) << kategorie;
    EXPECT_EQ(gesamt.getAktuellenWert(kategorie), alle) << kategorie;
  }
  const TBeduerfnisse<int> sport = attraktionen.getAktuellenWert(2);
  for (int beduerfnis = 0; beduerfnis < 5; ++beduerfnis)
    EXPECT_EQ(sport.get(beduerfnis), beduerfnis == 1 ? 50 : 0) << beduerfnis;
  for (int kategorie : {0, 3})
    EXPECT_EQ(attraktionen.getAktuellenWert(kategorie), TBeduerfnisse<int>(0, 100)) << kategorie;

  CStatistikWertHotelAuslastung fremde(mAnderer);
  EXPECT_EQ(fremde.getAktuellenWert(0), 100);
}

// The values sample on the clock and announce each sample; at the start of a week the history moves
// back one week. The attraction value averages a record per need.
TEST_F(AuslastungsStatistikTest, WochenmittelAufDemTakt)
{
  std::unique_ptr<CGebaeude> hotel = auslastungsHaus(mHotel3, &mSpieler, 40);
  std::unique_ptr<CGebaeude> sport = auslastungsHaus(mSport5, &mSpieler, 40);
  CStatistikWertHotelAuslastung hotels(mSpieler);
  CStatistikWertAttraktionenAuslastung attraktionen(mSpieler);
  // The players' own values announce on the same event; it names the value that sampled.
  struct CHotelZeuge : CEreignisVerbindung1<const CStatistikWertHotelAuslastung *>
  {
    void aufrufen(const CStatistikWertHotelAuslastung * wert) override { mAnzahl += wert == mpWert ? 1 : 0; }
    const CStatistikWertHotelAuslastung * mpWert = nullptr;
    int mAnzahl = 0;
  } zeuge;
  zeuge.mpWert = &hotels;
  CStatistikWertHotelAuslastung::anmeldenAnEreignisAenderung(&zeuge);

  mUmgebung.schritte(20);
  EXPECT_EQ(zeuge.mAnzahl, 1) << "one sample in 20 ticks";
  EXPECT_FLOAT_EQ(hotels.mWochenDurchschnitte[0][0], 100.0f);
  EXPECT_FLOAT_EQ(attraktionen.mWochenDurchschnitte[2][0].get(1), 100.0f);
  hotel->setAuslastung(0);
  sport->setAuslastung(0);
  mUmgebung.schritte(20);
  EXPECT_FLOAT_EQ(hotels.mWochenDurchschnitte[0][0], 50.0f);
  EXPECT_FLOAT_EQ(attraktionen.mWochenDurchschnitte[2][0].get(1), 50.0f);

  mUmgebung.bisZumWochenAnfang();
  EXPECT_LT(hotels.mWochenDurchschnitte[0][1], 50.0f) << "last week's mean";
  EXPECT_GT(hotels.mWochenDurchschnitte[0][1], 0.0f);
  EXPECT_FLOAT_EQ(hotels.mWochenDurchschnitte[0][2], 0.0f);
  CStatistikWertHotelAuslastung::abmeldenVonEreignisAenderung(&zeuge);
}

// One building: its own capacity, which an add-on may double, 0 without capacity; a fresh value's
// text, and a table read back; a copy is a new value for the same building.
TEST_F(AuslastungsStatistikTest, EinzelnesGebaeude)
{
  std::unique_ptr<CGebaeude> hotel = auslastungsHaus(mHotel3, &mSpieler, 10);
  std::unique_ptr<CGebaeude> buero = auslastungsHaus(mBuero, &mSpieler, 0);
  ASSERT_NE(hotel->getAuslastungsStatistik(), nullptr);
  auto & einzeln = const_cast<CStatistikWertGebaeudeAuslastungEinzeln &>(*hotel->getAuslastungsStatistik());
  EXPECT_EQ(einzeln.getGebaeude(), hotel.get());
  EXPECT_EQ(einzeln.getAktuellenWert(0), 25);
  EXPECT_EQ(const_cast<CStatistikWertGebaeudeAuslastungEinzeln &>(*buero->getAuslastungsStatistik()).getAktuellenWert(0), 0);

  std::unique_ptr<IGebaeudeDekorierer> doppelt(AGebaeudeDekorierer::newGebaeudeDekorierer("DoppelteKapazitaet"));
  ASSERT_NE(doppelt, nullptr);
  CAuslastungsWickler::wickle(*doppelt, *hotel);
  hotel->setKompositum(*doppelt);
  EXPECT_EQ(einzeln.getAktuellenWert(0), 12) << "10 of 80";

  std::ostringstream frisch;
  frisch << einzeln;
  // Before its first sample it names the step that one is due in, so that a load keeps its phase.
  const std::string geschrieben = frisch.str();
  EXPECT_EQ(geschrieben.substr(0, 2), "0;") << geschrieben;
  EXPECT_EQ(geschrieben.substr(geschrieben.find(" ")), " 1 20 [ [ 0 0 0 0  ]  ] ");

  std::istringstream text("3 1 20 [ [ 45.5 40 0 0  ]  ] ");
  CStatistikWertGebaeudeAuslastungEinzeln gelesen(text, hotel.get());
  ASSERT_TRUE(text);
  EXPECT_EQ(gelesen.getGebaeude(), hotel.get());
  EXPECT_EQ(gelesen.mWochenDurchschnitte, (std::vector<std::vector<float>>{{45.5f, 40.0f, 0.0f, 0.0f}}));
  std::ostringstream wieder;
  wieder << gelesen;
  EXPECT_EQ(wieder.str(), "3 1 20 [ [ 45.5 40 0 0  ]  ] ");

  CStatistikWertGebaeudeAuslastungEinzeln kopie(gelesen);
  EXPECT_EQ(kopie.getGebaeude(), hotel.get());
  EXPECT_EQ(kopie.mWochenDurchschnitte, (std::vector<std::vector<float>>{{0.0f, 0.0f, 0.0f, 0.0f}}));
  hotel->setKompositum(*hotel);
}

// The player's text carries the hotel and overall values; a damaged table is refused as a whole.
TEST_F(AuslastungsStatistikTest, SpielerTextTraegtDieWerte)
{
  std::unique_ptr<CGebaeude> hotel = auslastungsHaus(mHotel3, &mSpieler, 30);
  mUmgebung.schritte(40);
  std::ostringstream aus;
  mSpieler.speichern(aus);
  CGebaeudeTestSpieler gelesen;
  std::istringstream ein(aus.str());
  gelesen.laden(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(gelesen.getStatistikWertHotelAuslastung().mWochenDurchschnitte,
            mSpieler.getStatistikWertHotelAuslastung().mWochenDurchschnitte);
  EXPECT_FLOAT_EQ(gelesen.getStatistikWertGesamtAuslastung().mWochenDurchschnitte[0][0], 75.0f);
  EXPECT_EQ(gelesen.getStatistikWertHotelAuslastung().getBisherigeTakteDieserWoche(),
            mSpieler.getStatistikWertHotelAuslastung().getBisherigeTakteDieserWoche());

  CStatistikWertHotelAuslastung wert(mSpieler);
  for (const char * kaputt : {"0 4 20 [ [ 1 2 3 4  ]  ]  ", "0 1 20 [ [ 1 2 3  ]  ]  ", "0 1 20 [ [ 1 2"})
  {
    std::istringstream text(kaputt);
    text >> wert;
    EXPECT_FALSE(text) << kaputt;
    EXPECT_EQ(wert.getAnzahlKategorien(), 4) << kaputt;
  }
}

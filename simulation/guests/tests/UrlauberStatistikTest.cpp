#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/guests/CUrlauberStatistik.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CSiegBedingungUrlauber.h"
#include "simulation/players/CSiegBedingungen.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Counts the change events per statistics.
class CStatistikZeuge : public CUrlauberStatistik::TVerbindung
{
public:
  void aufrufen(const CUrlauberStatistik * statistik) override { ++mAnzahl[statistik]; }
  std::map<const CUrlauberStatistik *, int> mAnzahl;
};

std::string statistikText(const CUrlauberStatistik & statistik)
{
  std::ostringstream aus;
  aus << statistik;
  return aus.str();
}
} // namespace

// Two players, a hotel each, and guests of class 3 (family) and 5 (diver) from the guest factory.
class UrlauberStatistikTest : public CUrlauberTest
{
protected:
  UrlauberStatistikTest()
    : mHotelTyp("TestHotel", 10, 0, 40), mGebaeudeFabrik(), mHotelA(mGebaeudeFabrik.produziereMitAddons(mHotelTyp)),
      mHotelB(mGebaeudeFabrik.produziereMitAddons(mHotelTyp))
  {
    mSimulation.mpGebaeudeFabrik = &mGebaeudeFabrik;
    mHotelA.setBesitzer(mSpielerA);
    mHotelB.setBesitzer(mSpielerB);
    CUrlauberStatistik::anmeldenAnEreignisAenderung(&mZeuge);
  }
  ~UrlauberStatistikTest() override
  {
    CUrlauberStatistik::abmeldenVonEreignisAenderung(&mZeuge);
    mSimulation.mpGebaeudeFabrik = nullptr;
  }

  CUrlauber & bucht(IGebaeude & hotel, const std::string & typ = "Familie")
  {
    CUrlauber & urlauber = neuerUrlauber(typ);
    urlauber.setHotel(&hotel);
    urlauber.reserviereDeinHotel();
    return urlauber;
  }
  const CUrlauberStatistik & statistikA() const { return mSpielerA.getUrlauberStatistik(); }

  CDummySpieler mSpielerA;
  CDummySpieler mSpielerB;
  CGebaeudeTestTyp mHotelTyp;
  CGebaeudeFabrik mGebaeudeFabrik;
  IGebaeude & mHotelA;
  IGebaeude & mHotelB;
  CStatistikZeuge mZeuge;
};

// Booking: only the owner's statistics count it, a guest who books twice stands once in the sets but
// counts twice, the all-guests counter counts the classes; checking out removes the guest everywhere
// and every player's statistics announce it.
TEST_F(UrlauberStatistikTest, BuchenUndAuschecken)
{
  CUrlauber & familie = bucht(mHotelB);
  EXPECT_EQ(mZeuge.mAnzahl.count(&statistikA()), 0u) << "another player's hotel leaves A silent";
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauber(), 0);
  EXPECT_EQ(mHotelB.getAuslastung(), 1);

  familie.setHotel(&mHotelA);
  familie.reserviereDeinHotel();
  familie.reserviereDeinHotel();
  CUrlauber & taucher = bucht(mHotelA, "Taucher");
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauber(), 2);
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauberKomfort3(), 1);
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauberKomfort5(), 1);
  EXPECT_EQ(statistikA().getAnzahlUrlauberDieImHotelWarenKomfort3(), 2);
  EXPECT_EQ(statistikA().getAnzahlUrlauberDieImHotelWarenKomfort5(), 1);
  EXPECT_EQ(statistikA().getAnzahlUrlauberDieImHotelWaren(), 3);
  EXPECT_EQ(mZeuge.mAnzahl[&statistikA()], 3);
  EXPECT_EQ(mHotelA.getAuslastung(), 3);

  // The victory condition and the score read the statistics.
  CSiegBedingungUrlauber gleichzeitig(false, -1, false, 2);
  EXPECT_TRUE(gleichzeitig.istErfuellt(&mSpielerA));
  EXPECT_FALSE(gleichzeitig.istErfuellt(&mSpielerB));
  EXPECT_EQ(CSiegBedingungen().getPunktzahl(&mSpielerA), 300);

  mZeuge.mAnzahl.clear();
  taucher.checkeAusDeinemHotelAus();
  EXPECT_EQ(taucher.getHotel(), nullptr);
  EXPECT_EQ(mHotelA.getAuslastung(), 2);
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauber(), 1);
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauberKomfort5(), 0);
  EXPECT_EQ(statistikA().getAnzahlUrlauberDieImHotelWaren(), 3) << "check-ins stay counted";
  EXPECT_EQ(mZeuge.mAnzahl[&statistikA()], 1);
  EXPECT_EQ(mZeuge.mAnzahl[&mSpielerB.getUrlauberStatistik()], 1);

  // A guest that goes leaves the sets as well.
  mFabrik.recycle(static_cast<CMobil &>(familie));
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauber(), 0);
  EXPECT_EQ(statistikA().getAktuelleZufriedenheit(), 0) << "nobody booked in";
}

// A hotel that was pulled down is forgotten on reserving, and the vacation ends at once.
TEST_F(UrlauberStatistikTest, AbgerissenesHotel)
{
  CUrlauber & urlauber = neuerUrlauber();
  urlauber.setHotel(&mHotelA);
  EXPECT_TRUE(urlauber.existiertHotel());
  EXPECT_EQ(urlauber.getBesitzer(), &mSpielerA);
  urlauber.setzeUrlaubsDauer(1000);
  mGebaeudeFabrik.recycleGebaeudeKompositum(mHotelA);
  EXPECT_FALSE(urlauber.existiertHotel());
  urlauber.reserviereDeinHotel();
  EXPECT_TRUE(urlauber.istUrlaubsZeitAbgelaufen());
  EXPECT_EQ(statistikA().getAktuellEingecheckteUrlauber(), 0);
}

// The week's mean weighs every sample alike; at the week start the weeks move on and the current
// value stands in entry 0 until the first sample replaces it. The means are read from the text,
// where a float a hair below a whole number prints as that number.
TEST_F(UrlauberStatistikTest, WochenMittel)
{
  const int proWoche = 7 * CZeit::getSchritteProTag();
  const auto schritteBis = [&](int rest) {
    schritte(static_cast<std::uint32_t>((rest - static_cast<int>(mSimulation.getZeit().getSchritte() % proWoche) +
                                         proWoche) % proWoche));
  };
  // The first list of means after the counters and the four sets: the booked-in guests of all classes.
  const auto eingecheckt = [this]() {
    std::istringstream ein(statistikText(statistikA()).substr(statistikText(statistikA()).find("[ ") + 1));
    std::vector<float> werte(4);
    for (float & wert : werte)
      ein >> wert;
    return werte;
  };
  // Samples are taken every 20 steps, 525 a week: a third of them with one guest, the rest with four.
  schritteBis(proWoche - 1);
  bucht(mHotelA);
  schritte(20 * 175);
  for (int i = 0; i < 3; ++i)
    bucht(mHotelA);
  schritte(20 * 350); // to the last step before the next week starts
  EXPECT_NEAR(eingecheckt()[0], 3.0f, 1e-4f);

  schritte(1); // the week starts
  EXPECT_NEAR(eingecheckt()[1], 3.0f, 1e-4f);
  EXPECT_EQ(statistikA().getDurchschnittlichEingecheckteUrlauber(0), 4);
  schritte(static_cast<std::uint32_t>(2 * proWoche));
  EXPECT_NEAR(eingecheckt()[3], 3.0f, 1e-4f);
  schritte(static_cast<std::uint32_t>(proWoche));
  EXPECT_EQ(statistikA().getDurchschnittlichEingecheckteUrlauber(3), 4) << "the oldest week is gone";
  EXPECT_EQ(statistikA().getDurchschnittlichEingecheckteUrlauber(4), 0);
}

// The text: counters (5, 4, 3, all) before the sets; read back it gives the same text, and a list of
// another length than four weeks is refused and leaves the statistics as they were.
TEST_F(UrlauberStatistikTest, TextForm)
{
  bucht(mHotelA, "Taucher");
  bucht(mHotelA);
  schritte(40);
  const std::string text = statistikText(statistikA());
  EXPECT_EQ(text.substr(0, 10), "1 0 1 2 { ");

  CUrlauberStatistik & b = const_cast<CUrlauberStatistik &>(mSpielerB.getUrlauberStatistik());
  std::istringstream ein(text);
  ASSERT_TRUE(ein >> b);
  EXPECT_EQ(statistikText(b), text);
  EXPECT_EQ(b.getAktuellEingecheckteUrlauber(), 2) << "the references bind to the guests";

  const std::string vorher = statistikText(b);
  std::string kurz = text;
  kurz.replace(kurz.find("[ "), 2, "[ 7 ");
  std::istringstream falsch(kurz);
  EXPECT_FALSE(falsch >> b);
  EXPECT_EQ(statistikText(b), vorher);
}

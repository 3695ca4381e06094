#include "simulation/statistics/CAngestelltenStatistik.h"

#include "foundation/CDateiName.h"
#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypAbenteuer.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHunger.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypSport.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/ASimulationsTaktKlient.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{
// A building type of one kind, as a type file would give it.
class CFinanzGebaeudeTyp : public CGebaeudeTestTyp
{
public:
  CFinanzGebaeudeTyp(const std::string & name, const AGebaeudeTypStrategie & art, int komfort, int unterhalt,
                     int eintritt)
    : CGebaeudeTestTyp(name, 20, unterhalt, eintritt, komfort)
  {
    setStrategie(art);
  }
};

// What the statistics of one player must show of its buildings' running-week accounts at the
// moment it announces a change, checked there, before any later step can move an account.
class CFinanzGebaeudePruefer : public CEreignisVerbindung1<const CAngestelltenStatistik *>
{
public:
  CFinanzGebaeudePruefer(const ISpieler & spieler, std::vector<const CGebaeude *> hotels4,
                         std::vector<const CGebaeude *> sonstige)
    : mSpieler(spieler), mHotels4(std::move(hotels4)), mSonstige(std::move(sonstige))
  {
    CAngestelltenStatistik::anmeldenAnEreignisAenderung(this);
  }
  ~CFinanzGebaeudePruefer() override { CAngestelltenStatistik::abmeldenVonEreignisAenderung(this); }

  void aufrufen(const CAngestelltenStatistik * statistik) override
  {
    if (statistik != &mSpieler.getAngestelltenStatistik())
      return;
    ++mPruefungen;
    int einnahmenHotels = 0, unterhalt = 0, bilanzHotels4 = 0;
    for (const CGebaeude * hotel : mHotels4)
    {
      einnahmenHotels += static_cast<int>(hotel->getGebaeudeKontoConst().getEinnahmen());
      bilanzHotels4 += hotel->getGebaeudeKontoConst().getSaldo();
    }
    for (const auto * liste : {&mHotels4, &mSonstige})
      for (const CGebaeude * gebaeude : *liste)
        unterhalt -= static_cast<int>(gebaeude->getGebaeudeKontoConst().getAusgaben());
    EXPECT_EQ(statistik->getEinnahmenHotels(0), einnahmenHotels);
    EXPECT_EQ(statistik->getBilanzHotelsKomfort4(0), bilanzHotels4);
    EXPECT_EQ(statistik->getAusgabenUnterhalt(0), unterhalt);
    mEinnahmenHotels = einnahmenHotels;
    mUnterhalt = unterhalt;
  }

  int mPruefungen = 0;
  int mEinnahmenHotels = 0;
  int mUnterhalt = 0;

private:
  const ISpieler & mSpieler;
  std::vector<const CGebaeude *> mHotels4;
  std::vector<const CGebaeude *> mSonstige;
};

// The shipped data set, the start-up's beach map, the calendar and the simulation clock stepped
// in the order of the simulation step.
class FinanzGebaeudeTest : public ::testing::Test, public ASimulationsTaktKlient
{
protected:
  FinanzGebaeudeTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    setzeZufallSimuAufAnfang();
    mParameter = std::make_unique<CSimulationsParameter>();
    mSimulation.mpMap = mParameter->getMap();
  }
  ~FinanzGebaeudeTest() override
  {
    mParameter.reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
    setzeZufallSimuAufAnfang();
  }

  void schritte(int anzahl)
  {
    for (int i = 0; i < anzahl; ++i)
    {
      mSimulation.getZeit().einSchritt();
      ASimulationsTaktKlient::schritt();
    }
  }

  std::filesystem::path mVorher;
  CTestSimulation mSimulation;
  CSimulationsTakt mTakt;
  std::unique_ptr<CSimulationsParameter> mParameter;
};
} // namespace

// A player's hotels and attractions of three comfort classes, an information office and a rival's
// hotel earn and pay on the beach map; the player's finance statistics re-read its own buildings'
// running-week accounts on the clock: hotel and attraction income, upkeep of every building, the
// hotel balance per comfort class and the attraction balance per class and need.
TEST_F(FinanzGebaeudeTest, LaufendeWocheAusDenKontenDerEigenenGebaeude)
{
  ASSERT_NE(mParameter->getMap(), nullptr);
  CGebaeudeTestSpieler spieler, konkurrent;
  CGebaeudeTestTITyp tiTyp(30);
  CFinanzGebaeudeTyp hotelTyp("FinanzHotel", CGebaeudeTypStrategieTypHotel(), 4, 80, 60);
  CFinanzGebaeudeTyp gaststaetteTyp("FinanzImbiss", CGebaeudeTypStrategieTypHunger(), 3, 20, 15);
  CFinanzGebaeudeTyp sportTyp("FinanzTennis", CGebaeudeTypStrategieTypSport(), 5, 40, 25);
  CFinanzGebaeudeTyp abenteuerTyp("FinanzKletterwand", CGebaeudeTypStrategieTypAbenteuer(), 5, 10, 35);

  CGebaeude ti(tiTyp);
  ti.setKoordinaten(CKoordinate(30, 30));
  ti.setBesitzer(spieler);
  spieler.fuegeFeriantenInformationZu(ti);
  CGebaeude hotel(hotelTyp), gaststaette(gaststaetteTyp), sport(sportTyp), abenteuer(abenteuerTyp),
    fremdesHotel(hotelTyp);
  hotel.setKoordinaten(CKoordinate(32, 32));
  gaststaette.setKoordinaten(CKoordinate(34, 30));
  sport.setKoordinaten(CKoordinate(28, 34));
  abenteuer.setKoordinaten(CKoordinate(34, 34));
  fremdesHotel.setKoordinaten(CKoordinate(36, 36));
  for (CGebaeude * eigenes : {&hotel, &gaststaette, &sport, &abenteuer})
    eigenes->setBesitzer(spieler);
  fremdesHotel.setBesitzer(konkurrent);

  CFinanzGebaeudePruefer pruefer(spieler, {&hotel}, {&ti, &gaststaette, &sport, &abenteuer});
  CGeld gaeste;
  for (int tag = 0; tag < 3; ++tag)
  {
    for (CGebaeude * gebaeude : {&hotel, &hotel, &gaststaette, &sport, &sport, &abenteuer, &fremdesHotel})
      gebaeude->bezahle(gaeste, nullptr);
    schritte(CZeit::getSchritteProTag());
  }
  ASSERT_GT(pruefer.mPruefungen, 0) << "the clock updates the statistics";
  schritte(20);

  const CAngestelltenStatistik & finanzen = spieler.getAngestelltenStatistik();
  const auto konto = [](const CGebaeude & gebaeude) -> const CGeld & { return gebaeude.getGebaeudeKontoConst(); };
  EXPECT_EQ(finanzen.getEinnahmenHotels(0), 6 * 60);
  EXPECT_EQ(finanzen.getEinnahmenAttraktionen(0), 3 * (15 + 2 * 25 + 35));
  EXPECT_EQ(finanzen.getAusgabenUnterhalt(0), pruefer.mUnterhalt);
  EXPECT_LT(finanzen.getAusgabenUnterhalt(0), 0) << "the buildings have paid upkeep";
  EXPECT_EQ(finanzen.getBilanzHotelsKomfort4(0), konto(hotel).getSaldo());
  EXPECT_EQ(finanzen.getBilanzHotelsKomfort3(0), 0);
  EXPECT_EQ(finanzen.getBilanzHotelsKomfort5(0), 0);
  CAngestelltenStatistik::TBedarf klasse3 = finanzen.getBilanzAttraktionenKomfort3(0);
  CAngestelltenStatistik::TBedarf klasse5 = finanzen.getBilanzAttraktionenKomfort5(0);
  EXPECT_EQ(klasse3.get(0), konto(gaststaette).getSaldo());
  EXPECT_EQ(klasse5.get(1), konto(sport).getSaldo());
  EXPECT_EQ(klasse5.get(4), konto(abenteuer).getSaldo());
  for (int beduerfnis : {1, 2, 3, 4})
    EXPECT_EQ(klasse3.get(beduerfnis), 0) << beduerfnis;
  for (int beduerfnis : {0, 2, 3})
    EXPECT_EQ(klasse5.get(beduerfnis), 0) << beduerfnis;
  EXPECT_EQ(finanzen.getBilanzAttraktionenKomfort4(0), CAngestelltenStatistik::TBedarf());
  // The information office is neither hotel nor attraction: its upkeep alone counts.
  EXPECT_EQ(finanzen.getBilanzKomfort3(0) + finanzen.getBilanzKomfort4(0) + finanzen.getBilanzKomfort5(0) +
              static_cast<int>(konto(ti).getSaldo()),
            finanzen.getEinnahmen(0) + finanzen.getAusgabenUnterhalt(0));
  // The rival's hotel is the rival's alone.
  EXPECT_EQ(konkurrent.getAngestelltenStatistik().getEinnahmenHotels(0), 3 * 60);
  EXPECT_EQ(konkurrent.getAngestelltenStatistik().getBilanzHotelsKomfort4(0), konto(fremdesHotel).getSaldo());
  EXPECT_EQ(konkurrent.getAngestelltenStatistik().getEinnahmenAttraktionen(0), 0);

  // A re-read replaces the running week instead of adding to it.
  const int vorher = finanzen.getEinnahmenHotels(0);
  schritte(40);
  EXPECT_EQ(finanzen.getEinnahmenHotels(0), vorher);
}

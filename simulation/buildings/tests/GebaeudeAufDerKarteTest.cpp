#include "simulation/buildings/CGebaeude.h"

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/ZufallSimu.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/IUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <vector>

namespace
{
// The shipped data set as the data root, and the start-up's random beach map as the game's map.
class GebaeudeAufDerKarteTest : public ::testing::Test
{
protected:
  GebaeudeAufDerKarteTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    mParameter = std::make_unique<CSimulationsParameter>();
    mSimulation.mpMap = mParameter->getMap();
  }
  ~GebaeudeAufDerKarteTest() override
  {
    mParameter.reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
    setzeZufallSimuAufAnfang();
  }

  void tage(int anzahl)
  {
    for (int i = 0; i < anzahl * CZeit::getSchritteProTag(); ++i)
      mSimulation.getZeit().einSchritt();
  }

  std::filesystem::path mVorher;
  CTestSimulation mSimulation;
  std::unique_ptr<CSimulationsParameter> mParameter;
};
} // namespace

// Buildings of types made here stand on the beach map for three weeks: they pay upkeep every day,
// take the entrance fees of paying guests, close each week's account, and a scared one loses its
// reputation; one is saved and read back and goes on paying.
TEST_F(GebaeudeAufDerKarteTest, DreiWochenAufDerStrandKarte)
{
  ASSERT_NE(mParameter->getMap(), nullptr);
  ASSERT_NE(mParameter->getUrlaubsWelt(), nullptr);
  EXPECT_EQ(mParameter->getUrlaubsWelt()->getWeltName(), "StrandWelt");

  CGebaeudeTestSpieler spieler, konkurrent;
  CGebaeudeTestTITyp tiTyp(120);
  CGebaeudeTestTyp hotelTyp("KartenHotel", 20, 80, 60);
  CGebaeudeTestTierTyp strandTyp(8);

  CGebaeude ti(tiTyp);
  ti.setKoordinaten(CKoordinate(30, 30));
  ti.setBesitzer(spieler);
  spieler.fuegeFeriantenInformationZu(ti);
  CGebaeude hotel(hotelTyp);
  hotel.setKoordinaten(CKoordinate(32, 32));
  hotel.setBesitzer(spieler);
  CGebaeude strand(strandTyp);
  strand.setKoordinaten(CKoordinate(28, 34));
  strand.setBesitzer(spieler);
  strand.setVerschrecktVon(&konkurrent);

  EXPECT_EQ(hotel.getNaechsteTI(), &ti);
  const float strandQuote = strand.getStrandGebaeudeZufriedenheitsQuote();
  EXPECT_GE(strandQuote, 10.0f);
  EXPECT_LE(strandQuote, 20.0f);

  const int startGeld = spieler.getKonto().getSaldo();
  CGeld gaeste;
  for (int woche = 0; woche < 3; ++woche)
    for (int tag = 0; tag < 7; ++tag)
    {
      hotel.bezahle(gaeste, nullptr);
      hotel.bezahle(gaeste, nullptr);
      tage(1);
    }

  // 21 days of upkeep, 42 fees of 60; the running week is the fourth week's first day.
  const int unterhaltTI = 120 * 2;
  EXPECT_EQ(ti.getAktuellenUnterhaltProTag(), unterhaltTI);
  EXPECT_EQ(static_cast<int>(hotel.getGebaeudeKontoSeitEroeffnung().getEinnahmen() +
                             hotel.getGebaeudeKonto().getEinnahmen()),
            42 * 60);
  EXPECT_EQ(static_cast<int>(hotel.getGebaeudeKontoSeitEroeffnung().getAusgaben() +
                             hotel.getGebaeudeKonto().getAusgaben()),
            21 * 80);
  EXPECT_GT(hotel.getGebaeudeKontoLetzteWoche().getEinnahmen(), 0u);
  EXPECT_EQ(spieler.getKonto().getSaldo(), startGeld + 42 * 60 - 21 * (80 + 50 + unterhaltTI));
  EXPECT_FLOAT_EQ(hotel.getRuf(), 50.0f);
  EXPECT_FLOAT_EQ(strand.getRuf(), 0.0f);

  // Saved and read back under a fresh identifier: the building goes on paying where it stands.
  std::ostringstream aus;
  aus << hotel;
  std::string gespeichert = aus.str();
  gespeichert.replace(0, hotel.getGebaeudeID().getText().size(), "#900");
  std::istringstream ein(gespeichert);
  CGebaeude geladen(ein);
  ASSERT_FALSE(ein.fail());
  EXPECT_EQ(geladen.getKoordinate(), CKoordinate(32, 32));
  EXPECT_EQ(geladen.getBesitzer(), &spieler);
  const std::uint32_t ausgaben = geladen.getGebaeudeKonto().getAusgaben();
  tage(1);
  EXPECT_EQ(geladen.getGebaeudeKonto().getAusgaben(), ausgaben + 80);
  spieler.entferneFeriantenInformation(ti);
}

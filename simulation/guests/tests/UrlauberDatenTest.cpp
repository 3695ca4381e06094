#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/map/CMap.h"
#include "simulation/guests/CUrlauberPool.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// The shipped data set as the data root, with its meta types and guest types read as the game
// reads them.
class UrlauberDatenTest : public ::testing::Test
{
protected:
  UrlauberDatenTest() : mVorher(std::filesystem::current_path())
  {
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CUrlauberID::reset();
    setzeZufallSimuAufAnfang();
  }
  ~UrlauberDatenTest() override
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  std::filesystem::path mVorher;
  CTestSimulation mSimulation;
  CSimulationsTakt mTakt;
  CWegeGraphFusswegeUrlauber mGraph;
  CUrlauberFabrik mFabrik;
};

TEST_F(UrlauberDatenTest, SzenarioMixturPoolUrlauberBezahlenSpeichernLaden)
{
  CLogMitschnitt log;
  EXPECT_EQ(CUrlauberMetaTyp::leseUrlauberMetaTypenDatei(), 9);
  CDatei typen{CDateiName("%UrlauberFabrikDatei%")};
  ASSERT_TRUE(mFabrik.leseUrlauberTypen(typen));
  EXPECT_EQ(mFabrik.getPrototypListe().size(), 12u);
  std::set<std::string> typNamen;
  for (const CUrlauberTyp * typ : mFabrik.getPrototypListe())
  {
    typNamen.insert(typ->getName());
    EXPECT_TRUE(typ->getKomfortKlasse() >= 3 && typ->getKomfortKlasse() <= 5) << typ->getName();
  }
  // Every meta type names guest types of the factory, of its own comfort class.
  for (const auto & [name, metaTyp] : CUrlauberMetaTyp::getMap())
    for (const std::string & typName : metaTyp->getUrlauberTypNamen())
    {
      ASSERT_EQ(typNamen.count(typName), 1u) << name << " " << typName;
      EXPECT_EQ(mFabrik.getUrlauberTyp(typName).getKomfortKlasse(), metaTyp->getKomfortKlasse()) << name;
    }

  const std::vector<std::pair<std::string, std::string>> szenarien = {
    {"freiesspiel_strand.dat", "StrandWelt"}, {"freiesspiel_safari.dat", "SafariWelt"}, {"freiesspiel_tiefsee.dat", "TiefseeWelt"}};
  CGebaeudeTestTyp hotelTyp("TestHotel", 50, 0, 60, 4);
  // A guest's hotel is one by its type: the save names it, and a reader holds it to a hotel.
  hotelTyp.setStrategie(CGebaeudeTypStrategieTypHotel());
  CGebaeude hotel(hotelTyp);
  std::size_t gelesen = 0;
  for (const auto & [datei, welt] : szenarien)
  {
    CDatei text{CDateiName("%Szenarien%" + datei)};
    ASSERT_TRUE(text.is_open()) << datei;
    const CSzenarioBeschreibung szenario(text);
    EXPECT_FALSE(text.fail()) << datei;
    EXPECT_EQ(szenario.getUrlaubsWelt(), welt);
    EXPECT_EQ(szenario.getStartGeld(0), 50000) << datei;
    EXPECT_EQ(szenario.getStartGeld(3), 50000) << "every seat starts with the money: " << datei;
    ASSERT_NE(szenario.getWeitereUrlauberMixtur(), nullptr) << datei;
    // The map file goes on with the map in scenario form.
    CDatei mapDatei(szenario.getMapDateiName());
    std::string weltName;
    int spieler = 0;
    mapDatei >> weltName >> spieler;
    CMap map(CIntvector2D(2, 2));
    map.ladeSzenarioMap(mapDatei);
    EXPECT_FALSE(mapDatei.fail()) << datei;
    EXPECT_EQ(map.getGroesse(), CIntvector2D(40, 40)) << datei;

    // The mixture fills a pool with guest types of the factory, as many as its classes bring.
    const CUrlauberMixtur & mixtur = *szenario.getUrlauberMixtur();
    CUrlauberPool pool(mixtur);
    const float gesamt = mixtur.getUrlauberKomfort3() + mixtur.getUrlauberKomfort4() + mixtur.getUrlauberKomfort5();
    EXPECT_LE(static_cast<float>(pool.getAnzahlUrlauber()), gesamt) << datei;
    EXPECT_GE(static_cast<float>(pool.getAnzahlUrlauber()), gesamt - 9.0f) << datei;
    for (const auto & urlauber : pool.getPoolUrlauber())
      EXPECT_EQ(typNamen.count(urlauber->getUrlauberTypName()), 1u) << datei;

    // Guests from the pool book a hotel and pay it day by day while their needs fall.
    std::vector<CUrlauber *> gaeste;
    for (int i = 0; i < 8; ++i)
    {
      CUrlauber * gast = mFabrik.produziere(mFabrik.getUrlauberTyp(pool.popZufaelligenUrlauber().getUrlauberTypName()));
      gast->setHotel(&hotel);
      gast->setEingecheckt(true);
      gast->setzeUrlaubsDauer();
      gaeste.push_back(gast);
    }
    std::vector<int> vorher;
    for (CUrlauber * gast : gaeste)
      vorher.push_back(gast->getKontostand());
    CUrlauberTestTakt::schritte(mSimulation, static_cast<std::uint32_t>(3 * CZeit::getSchritteProTag()));
    for (std::size_t i = 0; i < gaeste.size(); ++i)
    {
      EXPECT_EQ(gaeste[i]->getKontostand(), vorher[i] - 3 * hotel.getEintrittsPreis()) << datei << i;
      float summe = 0.0f;
      for (int b = 0; b < 5; ++b)
        summe += gaeste[i]->getBeduerfnisWerte().get(b);
      EXPECT_LT(summe, 250.0f) << datei << i;
    }

    // Saved and loaded with the guest factory's block, the guests are the same.
    std::ostringstream gespeichert;
    gespeichert << mFabrik;
    std::istringstream laden(gespeichert.str());
    laden >> mFabrik;
    ASSERT_FALSE(laden.fail()) << datei;
    std::ostringstream nochmal;
    nochmal << mFabrik;
    EXPECT_EQ(nochmal.str(), gespeichert.str()) << datei;
    gelesen += gaeste.size();
    EXPECT_EQ(mFabrik.getProduktListe().size(), gelesen);
  }
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
}
} // namespace

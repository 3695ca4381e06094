#include "simulation/core/CSimulationsTakt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/mobiles/CBus.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CLFZQuelle.h"
#include "simulation/mobiles/CLFZSenke.h"
#include "simulation/paths/tests/CTestWegeSystem.h"
#include "simulation/paths/tests/CWegeTestUmgebung.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
class LuftfahrzeugeTest : public ::testing::Test
{
protected:
  LuftfahrzeugeTest()
  {
    wegetest::setzeZaehlerZurueck();
    mSimulation.mpMap = &mMap;
    mWegeSystem.mpLFZFabrik = std::make_unique<CLFZFabrik>();
    auto * typ = new CMobilTyp();
    typ->setName("Flugzeug_Klein");
    typ->setAussehen(CAussehen("Flugzeug_Klein"));
    mWegeSystem.mpLFZFabrik->fuegePrototypHinzu(typ);
  }
  ~LuftfahrzeugeTest() override
  {
    CLFZQuelle::loescheAlle();
    CLFZSenke::loescheAlle();
  }

  CLFZFabrik & fabrik() { return *mWegeSystem.mpLFZFabrik; }
  CLFZ & flugzeug() { return *fabrik().produziere(fabrik().getPrototyp("Flugzeug_Klein")); }

  CSimulationsTakt mTakt;
  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
  CTestWegeSystem mWegeSystem;
};

std::string flugzeugFabrikAlsText(const CLFZFabrik & fabrik)
{
  std::ostringstream aus;
  aus << fabrik;
  return aus.str();
}
} // namespace

// An empty factory writes its frame only; written aircraft read back with airport reference,
// approach flag and passengers, and replace those the factory held.
TEST_F(LuftfahrzeugeTest, FabrikSpeichertIhreFlugzeuge)
{
  EXPECT_EQ(flugzeugFabrikAlsText(fabrik()), "LFZ {\n}\n");
  CLFZ & erstes = flugzeug();
  erstes.setAnzahlPassagiere(12);
  EXPECT_TRUE(erstes.istImAnflug());
  EXPECT_TRUE(erstes.istLuftfahrzeug());
  flugzeug();
  const std::string text = flugzeugFabrikAlsText(fabrik());
  EXPECT_NE(text.find(" #0  J 12 \n"), std::string::npos) << text;

  flugzeug(); // goes when the block is read
  std::istringstream ein(text);
  ein >> fabrik();
  EXPECT_TRUE(ein);
  EXPECT_EQ(fabrik().getProduktListe().size(), 2u);
  EXPECT_EQ(flugzeugFabrikAlsText(fabrik()), text);
}

// Sources and sinks keep node, airport, name and count through their blocks; reading the sources
// replaces them, reading the sinks adds to them; a block cut short ends the reading.
TEST_F(LuftfahrzeugeTest, QuellenUndSenkenImSpielstand)
{
  CWegeKnoten & a = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(10, 20));
  CWegeKnoten & b = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(30, 40));
  CLFZQuelle::erstelle(&a, nullptr);
  CLFZQuelle::erstelle(&b, nullptr);
  CLFZSenke::erstelle(&b, nullptr);
  std::ostringstream aus;
  CLFZSenke::speicherAlle(aus);
  CLFZQuelle::speicherAlle(aus);
  EXPECT_EQ(aus.str(), "LfzSenken {\n #0  k#2  \n}\nLfzQuellen {\n #0  k#1  Quelle 0 \n #0  k#2  Quelle 0 \n}\n");

  std::istringstream ein(aus.str());
  CLFZSenke::ladeAlle(ein);
  CLFZQuelle::ladeAlle(ein);
  EXPECT_TRUE(ein);
  EXPECT_EQ(CLFZSenke::getListe().size(), 2u) << "read sinks join those there are";
  ASSERT_EQ(CLFZQuelle::getListe().size(), 2u);
  EXPECT_EQ(CLFZQuelle::getListe().front()->getKnoten(), &a);
  EXPECT_EQ(CLFZQuelle::getListe().back()->getStartKnoten(), &b);

  std::istringstream abgebrochen("LfzQuellen {\n #0  k#1  Quelle");
  CLFZQuelle::ladeAlle(abgebrochen);
  EXPECT_FALSE(abgebrochen);
  EXPECT_TRUE(CLFZQuelle::getListe().empty());
}

// On every tick of the path system a sink destroys the aircraft that rest on its node; other
// mobiles stay.
TEST_F(LuftfahrzeugeTest, SenkeNimmtFlugzeugeAuf)
{
  CWegeKnoten & knoten = mWegeSystem.mLuftwege.erstelleKnoten(CFloatVektor2D(10, 20));
  CLFZSenke::erstelle(&knoten, nullptr);
  CLFZ & flieger = flugzeug();
  wegetest::CTestMobilTyp fremdTyp;
  wegetest::CTestMobil fremd(fremdTyp, mWegeSystem.mLuftwege);
  knoten.fuegeZuStationaeresMobil(flieger);
  knoten.fuegeZuStationaeresMobil(fremd);
  mTakt.schritt();
  EXPECT_TRUE(fabrik().getProduktListe().empty());
  EXPECT_EQ(knoten.getStationaereMobile(), (CWegeKnoten::TMobilListe{&fremd}));
  knoten.entferneStationaeresMobil(fremd);
}

// The bus list block: an empty list writes its frame; buses read back join the list of all buses.
TEST_F(LuftfahrzeugeTest, BusListe)
{
  std::ostringstream aus;
  CBus::SpeicherAlleBusse(aus);
  EXPECT_EQ(aus.str(), "BusListe { } \n");
  std::istringstream ein("BusListe {#4 #0  #0 J  #0 3 #0  N 17 } \n");
  const std::list<CBus *> gelesen = CBus::LadeAlleBusse(ein);
  ASSERT_EQ(gelesen.size(), 1u);
  std::ostringstream nochmal;
  CBus::SpeicherAlleBusse(nochmal);
  EXPECT_EQ(nochmal.str(), "BusListe {#4  #0   #0  J  #0  3 #0  N 17  } \n");
  for (CBus * bus : gelesen)
    delete bus;
}

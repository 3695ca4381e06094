#include "simulation/map/CAbrissstelle.h"
#include "simulation/map/CBaustelle.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/tests/GebaeudeFabrikTestHilfen.h"
#include "simulation/core/CSimulationsTakt.h"
#include "simulation/map/CBauFlaecheSpieler.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
// A factory with a house type of the given build time and the site types of its size, on a small map.
class BaustellenTest : public ABauFlaechenTest
{
protected:
  BaustellenTest()
  {
    mWurzel.schreibeTypen("{\n" + typ("Haus4", 4) + typ("Haus3", 3) + typ("Haus0", 0)
                          + CGebaeudeFabrikTestWurzel::record("baustelle_2x2", 2, "", "TypKeiner")
                          + CGebaeudeFabrikTestWurzel::record("abriss_2x2", 2, "", "TypKeiner")
                          + CGebaeudeFabrikTestWurzel::record("Tor", 1, "AngestelltenZugang KfzZugang")
                          + CGebaeudeFabrikTestWurzel::record("abriss_1x1", 1, "", "TypKeiner") + "}\n");
    setzeAlleHoehen(mMap, 5);
    mSimulation.mpMap = &mMap;
    mpFabrik = std::make_unique<CGebaeudeFabrik>();
    mSimulation.mpGebaeudeFabrik = mpFabrik.get();
    CBaustelleID::reset();
  }
  ~BaustellenTest() override
  {
    CBaustelle::loescheAlleBaustellen();
    mpFabrik.reset();
  }

  static std::string typ(const std::string & name, int bauzeit)
  {
    return "\"" + name + "\" 2 2 1 { 0 0 0 0 } { 0 0 0 0 0 } 10 500 10 10 " + std::to_string(bauzeit)
           + " 3 10 { } { } { }\n";
  }
  const CGebaeudeTyp & prototyp(const std::string & name) { return mpFabrik->getPrototyp(name); }

  // First made, last gone: the player's statistics and the sites connect to this clock and leave it
  // before it goes. A clock of the test body would take the process clock's place only for a while,
  // and once it went they would find no clock to leave and stay on the process clock after their end.
  CSimulationsTakt mTakt;
  CGebaeudeFabrikTestWurzel mWurzel;
  CMap mMap{CIntvector2D(20, 20)};
  CTestSimulation mSimulation;
  std::unique_ptr<CGebaeudeFabrik> mpFabrik;
  CTestSpieler mSpieler;
};
} // namespace

// Progress per step in integers; steps past the end keep 100 and still hand it to the placeholder.
TEST_F(BaustellenTest, FortschrittJeSchritt)
{
  struct SFall
  {
    const char * typ;
    std::vector<int> fortschritt;
  };
  for (const SFall & fall : {SFall{"Haus4", {0, 25, 50, 75, 100, 100}}, SFall{"Haus3", {0, 34, 67, 100}},
                             SFall{"Haus0", {100, 100}}})
  {
    CBaustelle & stelle = mpFabrik->produziereBaustelle(prototyp(fall.typ), CKoordinate(4, 4), mSpieler);
    EXPECT_TRUE(stelle.liegtBrach());
    EXPECT_EQ(stelle.getGebaeude()->getGebaeudeTyp().getName(), "baustelle_2x2");
    EXPECT_FLOAT_EQ(stelle.getGebaeude()->getRuf(), 0.0f);
    for (std::size_t schritt = 0; schritt < fall.fortschritt.size(); ++schritt)
    {
      EXPECT_EQ(stelle.getFortschritt(), fall.fortschritt[schritt]) << fall.typ << " " << schritt;
      EXPECT_EQ(stelle.nochNichtFertig(), fall.fortschritt[schritt] < 100);
      stelle.bauSchritt();
      EXPECT_EQ(stelle.getGebaeude()->getAuslastung(), stelle.getFortschritt());
    }
    EXPECT_EQ(stelle.getVerbleibendeSchritte(), 0);
    stelle.beginneArbeit(nullptr);
    EXPECT_FALSE(stelle.liegtBrach());
    delete &stelle;
  }
}

// Look-ups by field and identity, references while the site lives and after, deleting by field.
TEST_F(BaustellenTest, SuchenVerweiseUndLoeschen)
{
  CBaustelle & erste = mpFabrik->produziereBaustelle(prototyp("Haus4"), CKoordinate(4, 4), mSpieler);
  CBaustelle & zweite = mpFabrik->produziereBaustelle(prototyp("Haus4"), CKoordinate(4, 4), mSpieler);
  CBaustelle & dritte = mpFabrik->produziereBaustelle(prototyp("Haus4"), CKoordinate(10, 10), mSpieler);
  EXPECT_EQ(CBaustelle::getBaustelle(CKoordinate(5, 5)), &erste);
  EXPECT_EQ(CBaustelle::getBaustelle(CKoordinate(11, 11)), &dritte);
  EXPECT_EQ(CBaustelle::getBaustelle(CKoordinate(1, 1)), nullptr);
  EXPECT_EQ(CBaustelle::getBaustelle(zweite.getObjektID()), &zweite);
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 3);

  std::ostringstream verweis;
  verweis << static_cast<const CBaustelle *>(&zweite);
  std::istringstream ein(verweis.str() + "#0 ");
  CBaustelle * gelesen = nullptr;
  CBaustelle * keiner = &erste;
  ASSERT_TRUE(ein >> gelesen >> keiner);
  EXPECT_EQ(gelesen, &zweite);
  EXPECT_EQ(keiner, nullptr);

  CBaustelle::loescheBaustelleAnStelle(CKoordinate(5, 5));
  EXPECT_FALSE(CBaustelle::existiertBaustelle(&erste));
  std::ostringstream weg;
  weg << static_cast<const CBaustelle *>(&erste);
  EXPECT_EQ(weg.str(), "#0 ");
  EXPECT_EQ(CBaustelle::getBaustelle(CKoordinate(5, 5)), &zweite);
  CBaustelle::loescheAlleBaustellen();
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);
}

// The block round trip: sites come back with their fields, the identifiers read raise the counter,
// and broken or cut-off blocks stop with a log line.
TEST_F(BaustellenTest, SpeicherBlockHinUndZurueck)
{
  std::ostringstream leer;
  CBaustelle::speicherAlleBaustellen(leer);
  EXPECT_EQ(leer.str(), "Baustellen {\n}\n");
  std::istringstream leerEin(leer.str());
  EXPECT_TRUE(CBaustelle::ladeAlleBaustellen(leerEin));
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 0);

  CBaustelle & stelle = mpFabrik->produziereBaustelle(prototyp("Haus4"), CKoordinate(6, 6), mSpieler);
  stelle.bauSchritt();
  stelle.beginneArbeit(nullptr);
  IGebaeude * platzhalter = stelle.getGebaeude();
  std::ostringstream block;
  CBaustelle::speicherAlleBaustellen(block);
  const std::string text = block.str();
  CBaustelle::loescheAlleBaustellen();
  CBaustelleID::reset();

  std::istringstream ein(text);
  ASSERT_TRUE(CBaustelle::ladeAlleBaustellen(ein));
  ASSERT_EQ(CBaustelle::getAnzahlBaustellen(), 1);
  CBaustelle & gelesen = *CBaustelle::getBaustellenListe().front();
  EXPECT_EQ(gelesen.getVerbleibendeSchritte(), 3);
  EXPECT_FALSE(gelesen.liegtBrach());
  EXPECT_EQ(gelesen.getGebaeude(), platzhalter);
  EXPECT_EQ(gelesen.getGebaeudeTyp(), &prototyp("Haus4"));
  EXPECT_EQ(gelesen.getBesitzer(), nullptr); // the placeholder has no owner in this test
  std::ostringstream wieder;
  CBaustelle::speicherAlleBaustellen(wieder);
  EXPECT_EQ(wieder.str(), text);
  EXPECT_TRUE(gelesen.getBauFlaeche().istKoordinateTeilDerBauflaeche(CKoordinate(7, 7)));
  CBaustelle & neu = mpFabrik->produziereBaustelle(prototyp("Haus4"), CKoordinate(12, 12), mSpieler);
  EXPECT_GT(neu.getObjektID().getWert(), gelesen.getObjektID().getWert());

  // Cut off after the last complete site: that site is kept, the missing brace is reported.
  CLogMitschnitt log;
  std::istringstream abgeschnitten(text.substr(0, text.size() - 3));
  EXPECT_FALSE(CBaustelle::ladeAlleBaustellen(abgeschnitten));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Baustelle"));
  std::istringstream ohneEnde("Baustellen {\n");
  EXPECT_FALSE(CBaustelle::ladeAlleBaustellen(ohneEnde));
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 3);
  CLogMitschnitt kaputtLog;
  std::istringstream kaputt("Baustellen { #4 (6,6) kaputt }\n");
  EXPECT_FALSE(CBaustelle::ladeAlleBaustellen(kaputt));
  EXPECT_EQ(CBaustelle::getAnzahlBaustellen(), 3);
  EXPECT_TRUE(kaputtLog.enthaelt(CLog::EStufe::Fehler, "unlesbar"));
}

// A demolition site counts 32 ticks down to 0 and stays there; when it goes, its clock and registry
// entries go with it; a reference read back finds it while it lives.
TEST_F(BaustellenTest, AbrissZaehltHerunter)
{
  CSimulationsTakt & takt = mTakt;
  CAbrissstelle & abriss = mpFabrik->produziereAbrissstelle(prototyp("Haus4"), CKoordinate(8, 8), mSpieler);
  EXPECT_EQ(abriss.getAbrissGebaeude().getGebaeudeTyp().getName(), "abriss_2x2");
  EXPECT_EQ(abriss.getAbzureissenderGebaeudeTyp().getName(), "Haus4");
  EXPECT_EQ(abriss.getVerbleibendeAbrissZeit(), 32);
  EXPECT_EQ(CAbrissstelle::getAbrissstelle(abriss.getObjektID()), &abriss);
  const int vorher = CAbrissstelle::getAnzahlAbrissstellen();
  for (int i = 0; i < 40; ++i)
    takt.schritt();
  EXPECT_EQ(abriss.getVerbleibendeAbrissZeit(), 0);

  std::ostringstream verweis;
  verweis << static_cast<const CAbrissstelle *>(&abriss) << static_cast<const CAbrissstelle *>(nullptr);
  std::istringstream ein(verweis.str());
  CAbrissstelle * a = nullptr;
  CAbrissstelle * b = &abriss;
  ASSERT_TRUE(ein >> a >> b);
  EXPECT_EQ(a, &abriss);
  EXPECT_EQ(b, nullptr);

  const CID id = abriss.getObjektID();
  mpFabrik->recycleAbrissstelle(abriss);
  EXPECT_EQ(CAbrissstelle::getAbrissstelle(id), nullptr);
  EXPECT_EQ(CAbrissstelle::getAnzahlAbrissstellen(), vorher - 1);
  takt.schritt();
}

// Access pieces point from each ring field at the building; a piece of another kind across the axis
// keeps the footpath off; the map road wins over the player's road. Clearing a demolition site
// takes away every piece pointing at the area.
TEST_F(BaustellenTest, ZugaengeAufAnschlussfeldern)
{
  CLogMitschnitt log; // the access add-ons are not registered here
  const unsigned int fuss = KTestArten::mcSA_Fussweg, karte = KTestArten::mcSA_KartenStrasse, spieler = 1;
  CFeld & nw = *mMap.getFeld(CKoordinate(9, 9));   // towards the building: direction 3, bit 2
  CFeld & so = *mMap.getFeld(CKoordinate(11, 11)); // direction 7, bit 8
  CFeld & sw = *mMap.getFeld(CKoordinate(9, 11));  // direction 5, bit 4
  CFeld & no = *mMap.getFeld(CKoordinate(11, 9));  // direction 1, bit 1
  nw.addStrasse(fuss, 1);
  so.addStrasse(fuss, 1);
  so.addStrasse(spieler, 2);
  sw.addStrasse(spieler, 2);
  sw.addStrasse(karte, 1);
  mpFabrik->erstelleZugaengeAufAnschlussfeldern(prototyp("Tor"), CKoordinate(10, 10));
  EXPECT_EQ(nw.getStrassenStueck(fuss), 1u | 2u);
  EXPECT_EQ(so.getStrassenStueck(fuss), 1u);
  EXPECT_EQ(so.getStrassenStueck(spieler), 2u | 8u);
  EXPECT_EQ(sw.getStrassenStueck(karte), 1u | 4u);
  EXPECT_EQ(sw.getStrassenStueck(spieler), 2u);
  EXPECT_FALSE(no.hatStrasse());

  no.addStrasse(fuss, 1);
  CAbrissstelle & abriss = mpFabrik->produziereAbrissstelle(prototyp("Tor"), CKoordinate(10, 10), mSpieler);
  mpFabrik->recycleAbrissstelle(abriss);
  EXPECT_EQ(nw.getStrassenStueck(fuss), 1u);
  EXPECT_EQ(so.getStrassenStueck(spieler), 2u);
  EXPECT_EQ(sw.getStrassenStueck(karte), 1u);
  EXPECT_EQ(no.getStrassenStueck(fuss), 0u);
}

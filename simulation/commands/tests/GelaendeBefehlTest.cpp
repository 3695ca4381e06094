#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"
#include "simulation/commands/CSimulationsBefehlEinebnen.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
class GelaendeBefehlTest : public ABefehlsTest
{
protected:
  int anzahlFelderMitUntergrund(const CBauFlaeche & flaeche, unsigned int untergrund)
  {
    return flaeche.getAnzahlFelderMitUntergrund(static_cast<unsigned char>(untergrund));
  }
};
} // namespace

// Six grass fields to beach cost six times the beach price: one unit short is refused; the order
// travels with its ground kind as one byte and changes every field.
TEST_F(GelaendeBefehlTest, StrandPreisUndZuWenigGeld)
{
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 3, 2);
  CBauFlaechenIterator it = flaeche.getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
    it.getFeldNichtConst().setUntergrund(KTestArten::mcUA_Gras);

  CSimulationsBefehlBauarbeiterAendertUntergrund befehl(flaeche, KTestArten::mcUA_Strand, &mBauarbeiter);
  EXPECT_EQ(befehl.getPreis(), 6 * 5000);
  setzeGeld(mSpieler, 29999);
  EXPECT_FALSE(befehl.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "Nicht genug Geld");

  setzeGeld(mSpieler, 30000);
  ASSERT_TRUE(befehl.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "");
  EXPECT_NE(befehl.getAlsString().find(std::string(" ") + char(KTestArten::mcUA_Strand) + ' '), std::string::npos);
  befehl.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  EXPECT_EQ(anzahlFelderMitUntergrund(flaeche, KTestArten::mcUA_Strand), 6);

  // Upper beach and rock cost nothing, sea the price of earth.
  for (const auto & [untergrund, preis] :
       {std::pair{KTestArten::mcUA_TopStrand, 0}, std::pair{KTestArten::mcUA_Fels, 0},
        std::pair{KTestArten::mcUA_Meer, 6 * 100}})
    EXPECT_EQ(CSimulationsBefehlBauarbeiterAendertUntergrund(flaeche, untergrund, &mBauarbeiter).getPreis(), preis);
}

// Clearing travels as the character with code 0 and costs only the fields that carry vegetation;
// planting where every field has the kind costs nothing, also with an empty account.
TEST_F(GelaendeBefehlTest, BaeumeFaellenUndPflanzen)
{
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 2, 2);
  feld({6, 6}).setBaumArt(KTestArten::mcBA_Baum);
  feld({7, 5}).setBaumArt(KTestArten::mcBA_Palme);

  setzeGeld(mSpieler, 1000);
  CSimulationsBefehlBauarbeiterAendertBaeume faellen(flaeche, KTestArten::mcBA_Keine, &mBauarbeiter);
  ASSERT_TRUE(faellen.istAusfuehrbar());
  const std::string text = faellen.getAlsString();
  EXPECT_NE(text.find(std::string(" ") + '\0' + ' '), std::string::npos);
  faellen.schickeAb();
  EXPECT_EQ(geld(mSpieler), 1000 - 2 * KTestArten::mcPreisAbholzen);
  EXPECT_EQ(feld({6, 6}).getBaumArt(), KTestArten::mcBA_Keine);
  EXPECT_EQ(feld({7, 5}).getBaumArt(), KTestArten::mcBA_Keine);

  setzeGeld(mSpieler, 4 * KTestArten::mcPreisPalme);
  CSimulationsBefehlBauarbeiterAendertBaeume(flaeche, KTestArten::mcBA_Palme, &mBauarbeiter).schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  CSimulationsBefehlBauarbeiterAendertBaeume nochmal(flaeche, KTestArten::mcBA_Palme, &mBauarbeiter);
  EXPECT_TRUE(nochmal.istAusfuehrbar());
  nochmal.schickeAb();
  EXPECT_EQ(geld(mSpieler), 0);
  EXPECT_EQ(feld({6, 6}).getBaumArt(), KTestArten::mcBA_Palme);
}

// One flat price per raise, whatever the size; the money test comes first and leaves the area
// unprepared. A second execution of the same order moves nothing and charges nothing.
TEST_F(GelaendeBefehlTest, HebenKostetEinmalProAuftrag)
{
  CBauFlaeche gross(&mMap, CKoordinate(6, 6), 5, 5);
  setzeGeld(mSpieler, 149);
  CSimulationsBefehlBauarbeiterHebtLand arm(&mBauarbeiter, gross);
  EXPECT_FALSE(arm.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "Nicht genug Geld");
  setzeGeld(mSpieler, 1000);
  arm.fuehreAus();
  EXPECT_EQ(gross.getMaxHoehe(), 1);
  EXPECT_EQ(geld(mSpieler), 1000);

  setzeGeld(mSpieler, 300);
  CSimulationsBefehlBauarbeiterHebtLand heben(&mBauarbeiter, gross);
  ASSERT_TRUE(heben.istAusfuehrbar());
  heben.fuehreAus();
  EXPECT_EQ(gross.getMinHoehe(), 2);
  EXPECT_EQ(geld(mSpieler), 150);
  heben.fuehreAus();
  EXPECT_EQ(gross.getMaxHoehe(), 2);
  EXPECT_EQ(geld(mSpieler), 150);

  // A single field costs the same, through the broker's text.
  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CBauFlaeche eins(&mMap, CKoordinate(14, 14), 1, 1);
  CSimulationsBefehlBauarbeiterHebtLand einzeln(&mBauarbeiter, eins);
  ASSERT_TRUE(einzeln.istAusfuehrbar());
  einzeln.schickeAb();
  EXPECT_EQ(eins.getMaxHoehe(), 2);
  EXPECT_EQ(geld(mSpieler), 0);
}

// Land at the lowest land height cannot be lowered; raised land can.
TEST_F(GelaendeBefehlTest, SenkenNurWoEsGeht)
{
  setzeGeld(mSpieler, 1000);
  CBauFlaeche flaeche(&mMap, CKoordinate(8, 8), 2, 2);
  CSimulationsBefehlBauarbeiterSenktLand senken(&mBauarbeiter, flaeche);
  EXPECT_FALSE(senken.istAusfuehrbar());
  EXPECT_EQ(fehlerText(), "Nicht senkbar");

  CTestBefehlsVermittlerSchleife schleife(&mSpieler);
  CSimulationsBefehlBauarbeiterHebtLand(&mBauarbeiter, flaeche).schickeAb();
  CSimulationsBefehlBauarbeiterHebtLand(&mBauarbeiter, flaeche).schickeAb();
  EXPECT_EQ(flaeche.getMinHoehe(), 3);
  CSimulationsBefehlBauarbeiterSenktLand wieder(&mBauarbeiter, flaeche);
  ASSERT_TRUE(wieder.istAusfuehrbar());
  wieder.schickeAb();
  EXPECT_EQ(flaeche.getMaxHoehe(), 2);
  EXPECT_EQ(geld(mSpieler), 1000 - 3 * 150);
}

// Levelling raises towards the target a prepared step at a time, then levels; with a target below
// the highest corner it only levels. It charges nothing.
TEST_F(GelaendeBefehlTest, EinebnenHebtZumZielUndEbnetEin)
{
  setzeGeld(mSpieler, 0);
  CBauFlaeche flaeche(&mMap, CKoordinate(6, 6), 3, 3);
  CSimulationsBefehlEinebnen einebnen(flaeche);
  einebnen.setZielHoehe(3);
  einebnen.fuehreAus();
  EXPECT_EQ(flaeche.getMaxHoehe(), 3);
  EXPECT_EQ(flaeche.getMinHoehe(), 3);

  CBauFlaeche buckel(&mMap, CKoordinate(12, 12), 1, 1);
  ASSERT_TRUE(buckel.istHebbar());
  ASSERT_TRUE(buckel.heben());
  CBauFlaeche ungleich(&mMap, CKoordinate(12, 12), 2, 2);
  ASSERT_EQ(ungleich.getMaxHoehe(), 2);
  ASSERT_EQ(ungleich.getMinHoehe(), 1);
  CSimulationsBefehlEinebnen nurEbnen(ungleich);
  nurEbnen.fuehreAus();
  EXPECT_EQ(ungleich.getMaxHoehe(), ungleich.getMinHoehe());
  EXPECT_LE(ungleich.getMaxHoehe(), 2);
  EXPECT_EQ(geld(mSpieler), 0);
}

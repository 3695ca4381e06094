#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertBaeume.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterAendertUntergrund.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterHebtLand.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterSenktLand.h"
#include "simulation/commands/CSimulationsBefehlEinebnen.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CNullGebaeude.h"
#include "simulation/commands/tests/BefehlsTestHilfen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <random>
#include <string>
#include <vector>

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

// A rich builder whose employer's office stands off the map's west edge, so that the map holds land
// in and out of its reach, and a house of one field to put where a rule needs a building.
struct SFernerBauherr
{
  explicit SFernerBauherr(const CAngestelltenTestTyp & bauarbeiterTyp) : bauarbeiter{bauarbeiterTyp}
  {
    fern.stelleInformationAuf({-10, 10});
    fern.getKonto().setStartGeld(1000000);
    bauarbeiter.setArbeitgeber(&fern);
  }

  CTestSpieler fern;
  CBauarbeiter bauarbeiter;
  CTestTyp typ{"Haus", 1, 1};
  CGebaeude haus{typ};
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
  EXPECT_EQ(fehlerText(), "Tiefer l\xE4sst sich das Land nicht senken: Es l\xE4ge im Meer");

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

// Every rule that refuses raising or lowering names itself, for the field the player clicked and for
// the slope the change drags along. The situations are drawn: a random field of the map, one cause
// put on it or on a random neighbour (a building, a path, rock, the sea, the catchment's border), a
// random direction where both refuse alike. The reason comes back from the check to the one who asked
// it, whatever text an earlier check left; with the cause taken away the same order passes.
TEST_F(GelaendeBefehlTest, JedeHoehenRegelNenntSichSelbst)
{
  SFernerBauherr bauherr(mBauarbeiterTyp);
  CTestSpieler & fern = bauherr.fern;
  CBauarbeiter & bauarbeiter = bauherr.bauarbeiter;
  CGebaeude & haus = bauherr.haus;
  enum EUrsache { GebaeudeDarauf, GebaeudeAmHang, WegDarauf, WegAmHang, FelsDarauf, FelsAmHang, Draussen,
                  DraussenAmHang, ImMeer, MeerAmHang, TiefsteStufe, AnzahlUrsachen };
  const std::array<const char *, AnzahlUrsachen> worte{
    "Unter einem Geb\xE4ude", "bis unter ein Geb\xE4ude", "Unter einem Weg", "bis unter einen Weg",
    "Fels l\xE4sst sich", "bis in den Fels", "au\xDF" "erhalb des Einzugsgebiets",
    "\xFC" "ber das Einzugsgebiet", "Aus dem Meer", "bis ins Meer", "Tiefer l\xE4sst sich"};
  // The eight fields around a field, whose corners move with it, and the corners a step beyond its own.
  const std::array<CKoordinate, 8> nachbarn{CKoordinate(2, 0),  CKoordinate(-2, 0), CKoordinate(0, 2),
                                            CKoordinate(0, -2), CKoordinate(1, 1),  CKoordinate(1, -1),
                                            CKoordinate(-1, 1), CKoordinate(-1, -1)};
  const std::array<CKoordinate, 4> ecken{CKoordinate(-1, 0), CKoordinate(1, 0), CKoordinate(0, 1), CKoordinate(0, -1)};
  const std::array<CKoordinate, 8> jenseits{CKoordinate(-2, 1), CKoordinate(-2, -1), CKoordinate(2, 1),
                                            CKoordinate(2, -1), CKoordinate(1, 2),   CKoordinate(-1, 2),
                                            CKoordinate(1, -2), CKoordinate(-1, -2)};
  auto imGebiet = [&](const CKoordinate & k) { return fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(k); };
  // Fields whose neighbours lie on the map: outside the catchment, and inside it beside its border.
  std::vector<CKoordinate> draussen, amRand, drinnen;
  for (int y = 3; y <= 16; ++y)
    for (int x = 3; x <= 16; ++x)
    {
      const CKoordinate f(x, y);
      if (!f.istGueltig())
        continue;
      if (!imGebiet(f))
        draussen.push_back(f);
      else if (std::any_of(nachbarn.begin(), nachbarn.end(), [&](const CKoordinate & d) { return !imGebiet(f + d); }))
        amRand.push_back(f);
      else
        drinnen.push_back(f);
    }
  ASSERT_FALSE(draussen.empty());
  ASSERT_FALSE(amRand.empty());
  ASSERT_FALSE(drinnen.empty());

  std::mt19937 zufall(20261217);
  auto ziehe = [&zufall](const auto & liste) { return liste[std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(zufall)]; };
  for (int fall = 0; fall < 3 * AnzahlUrsachen; ++fall)
  {
    const auto ursache = static_cast<EUrsache>(fall % AnzahlUrsachen);
    const CKoordinate f = ursache == Draussen ? ziehe(draussen) : ursache == DraussenAmHang ? ziehe(amRand) : ziehe(drinnen);
    const CKoordinate nachbar = f + ziehe(nachbarn);
    // Rock and the catchment refuse both ways; the sea only its own direction.
    const bool heben = ursache == ImMeer || ursache == MeerAmHang || (ursache != TiefsteStufe && zufall() % 2 == 0);
    SCOPED_TRACE("Fall " + std::to_string(fall) + " bei " + f.alsString() + (heben ? " heben" : " senken"));
    setzeAlleHoehen(mMap, ursache == ImMeer || ursache == MeerAmHang || ursache == TiefsteStufe ? 1 : 5);
    auto raeume = [&] {
      CMapIterator it = mMap.getIterator();
      for (it.Anfang(); !it.istFertig(); it.Weiter())
      {
        it.getFeldNichtConst().setGebaeude(CNullGebaeude::getExemplar(), 0);
        it.getFeldNichtConst().abreissenStrasse();
        it.getFeldNichtConst().setUntergrund(KTestArten::mcUA_Erde);
      }
    };
    raeume();
    switch (ursache)
    {
      case GebaeudeDarauf: feld(f).setGebaeude(haus, 0); break;
      case GebaeudeAmHang: feld(nachbar).setGebaeude(haus, 0); break;
      case WegDarauf: feld(f).addStrasse(KTestArten::mcSA_Fussweg, 5); break;
      case WegAmHang: feld(nachbar).addStrasse(KTestArten::mcSA_Fussweg, 5); break;
      case FelsDarauf: feld(f).setUntergrund(KTestArten::mcUA_Fels); break;
      case FelsAmHang: feld(nachbar).setUntergrund(KTestArten::mcUA_Fels); break;
      case ImMeer:
        for (const CKoordinate & e : ecken)
          mMap.setHoehe(f + e, 0);
        break;
      case MeerAmHang: mMap.setHoehe(f + ziehe(jenseits), 0); break;
      default: break;
    }
    // What an earlier check left must not stand for this one.
    ASimulationsBefehl::setLetzterFehlerAlsString("ein alter Grund");
    const CBauFlaeche flaeche(&mMap, f, 1, 1);
    ASimulationsBefehl::SAblehnung warum;
    const auto pruefe = [&] {
      if (heben)
      {
        CSimulationsBefehlBauarbeiterHebtLand befehl(&bauarbeiter, flaeche);
        return ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum);
      }
      CSimulationsBefehlBauarbeiterSenktLand befehl(&bauarbeiter, flaeche);
      return ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum);
    };
    EXPECT_FALSE(pruefe());
    EXPECT_NE(warum.grund.find(worte[ursache]), std::string::npos) << warum.grund;
    // The field's own rule says so without the slope, the slope's with it.
    const bool amHang = ursache == GebaeudeAmHang || ursache == WegAmHang || ursache == FelsAmHang ||
                        ursache == DraussenAmHang || ursache == MeerAmHang;
    EXPECT_EQ(warum.grund.find("Hang") != std::string::npos, amHang) << warum.grund;
    // Without the cause (on land a step up, inside the catchment) the same click passes.
    if (ursache == Draussen || ursache == DraussenAmHang)
      continue;
    raeume();
    setzeAlleHoehen(mMap, 5);
    EXPECT_TRUE(pruefe()) << warum.grund;
    EXPECT_TRUE(warum.grund.empty());
  }
}

// Which rule answers where several would refuse: on land one step above the sea (where lowering
// would also sink it into the sea) and at the highest step (where raising would also be too high),
// what stands on the clicked field answers, and land beyond the catchment answers for the catchment;
// the field's own height answers before what stands on the slope. Each case in both directions
// where it applies, on several fields of the map.
TEST_F(GelaendeBefehlTest, WasAufDemFeldStehtAntwortetVorDerHoehe)
{
  SFernerBauherr bauherr(mBauarbeiterTyp);
  CTestSpieler & fern = bauherr.fern;
  CBauarbeiter & bauarbeiter = bauherr.bauarbeiter;
  CGebaeude & haus = bauherr.haus;
  enum EStelle { Nichts, Gebaeude, Weg, Fels, Draussen, GebaeudeDaneben };
  struct SFall
  {
    EStelle stelle;
    int hoehe;
    bool heben;
    const char * wort; // null: the change passes
  };
  const SFall faelle[] = {
    {Nichts, 1, false, "Es l\xE4ge im Meer"},
    {Gebaeude, 1, false, "Unter einem Geb\xE4ude"},
    {Weg, 1, false, "Unter einem Weg"},
    {Fels, 1, false, "Fels l\xE4sst sich"},
    {Draussen, 1, false, "au\xDF" "erhalb des Einzugsgebiets"},
    {GebaeudeDaneben, 1, false, "Es l\xE4ge im Meer"},
    {Nichts, 1, true, nullptr},
    {Gebaeude, 1, true, "Unter einem Geb\xE4ude"},
    {Weg, 1, true, "Unter einem Weg"},
    {Draussen, 1, true, "au\xDF" "erhalb des Einzugsgebiets"},
    {Nichts, 29, true, "H\xF6her l\xE4sst sich"},
    {Gebaeude, 29, true, "Unter einem Geb\xE4ude"},
    {Weg, 29, true, "Unter einem Weg"},
    {Fels, 29, true, "Fels l\xE4sst sich"},
    {Draussen, 29, true, "au\xDF" "erhalb des Einzugsgebiets"},
    {GebaeudeDaneben, 29, true, "H\xF6her l\xE4sst sich"},
    {Gebaeude, 29, false, "Unter einem Geb\xE4ude"},
  };
  std::vector<CKoordinate> drinnen, draussen;
  for (int y = 4; y <= 15; ++y)
    for (int x = 4; x <= 15; ++x)
    {
      const CKoordinate f(x, y);
      if (!f.istGueltig())
        continue;
      const bool ganzDrinnen = fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f) &&
                               fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f + CKoordinate(2, 0)) &&
                               fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f + CKoordinate(-2, 0)) &&
                               fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f + CKoordinate(0, 2)) &&
                               fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f + CKoordinate(0, -2));
      if (ganzDrinnen)
        drinnen.push_back(f);
      else if (!fern.istKoordinateImEinzugsgebietDerFeriantenInformationen(f))
        draussen.push_back(f);
    }
  ASSERT_FALSE(drinnen.empty());
  ASSERT_FALSE(draussen.empty());
  std::mt19937 zufall(129);
  auto ziehe = [&zufall](const auto & liste) { return liste[std::uniform_int_distribution<std::size_t>(0, liste.size() - 1)(zufall)]; };
  for (int runde = 0; runde < 3; ++runde)
    for (const SFall & fall : faelle)
    {
      const CKoordinate f = fall.stelle == Draussen ? ziehe(draussen) : ziehe(drinnen);
      SCOPED_TRACE("Runde " + std::to_string(runde) + " bei " + f.alsString() + ", Stelle " +
                   std::to_string(fall.stelle) + ", Hoehe " + std::to_string(fall.hoehe) +
                   (fall.heben ? " heben" : " senken"));
      setzeAlleHoehen(mMap, fall.hoehe);
      CMapIterator it = mMap.getIterator();
      for (it.Anfang(); !it.istFertig(); it.Weiter())
      {
        it.getFeldNichtConst().setGebaeude(CNullGebaeude::getExemplar(), 0);
        it.getFeldNichtConst().abreissenStrasse();
        it.getFeldNichtConst().setUntergrund(KTestArten::mcUA_Erde);
      }
      switch (fall.stelle)
      {
        case Gebaeude: feld(f).setGebaeude(haus, 0); break;
        case GebaeudeDaneben: feld(f + CKoordinate(1, 1)).setGebaeude(haus, 0); break;
        case Weg: feld(f).addStrasse(KTestArten::mcSA_Fussweg, 5); break;
        case Fels: feld(f).setUntergrund(KTestArten::mcUA_Fels); break;
        default: break;
      }
      const CBauFlaeche flaeche(&mMap, f, 1, 1);
      ASimulationsBefehl::SAblehnung warum;
      bool ausfuehrbar = false;
      if (fall.heben)
      {
        CSimulationsBefehlBauarbeiterHebtLand befehl(&bauarbeiter, flaeche);
        ausfuehrbar = ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum);
      }
      else
      {
        CSimulationsBefehlBauarbeiterSenktLand befehl(&bauarbeiter, flaeche);
        ausfuehrbar = ASimulationsBefehl::pruefe([&] { return befehl.istAusfuehrbar(); }, warum);
      }
      EXPECT_EQ(ausfuehrbar, fall.wort == nullptr) << warum.grund;
      if (fall.wort != nullptr)
      {
        EXPECT_NE(warum.grund.find(fall.wort), std::string::npos) << warum.grund;
      }
    }
}

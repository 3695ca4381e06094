#include "simulation/core/CZufallsMap.h"
#include "simulation/map/tests/MapTestHilfen.h"

#include "foundation/CKoordinate.h"
#include "foundation/ZufallSimu.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/CZufallsmapGenerator.h"
#include "simulation/map/CFeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace
{
// Ground and tree kinds of the map.
constexpr unsigned int ckErde = 0, ckStrand = 1, ckGras = 2, ckMeer = 3;
constexpr unsigned int ckBaum = 1, ckPalme = 2;

// Where the patches fall, drawn from the global stream the way the generator draws them: per patch,
// triples of numbers until the 2nd mod C and the 3rd mod R form a field position, then one number
// for the ground (odd: earth). Later patches cover earlier ones.
std::map<CKoordinate, unsigned int> erwarteteFlecken(int seed, int spalten, int zeilen, unsigned int anzahl)
{
  setzeZurueckZufallSimu(seed);
  std::map<CKoordinate, unsigned int> flecken;
  for (unsigned int i = 0; i < anzahl; ++i)
  {
    CKoordinate mitte(1, 2);
    while (!mitte.istGueltig())
    {
      getNaechsterZufallSimu();
      const int x = getNaechsterZufallSimu() % spalten;
      const int y = getNaechsterZufallSimu() % zeilen;
      mitte = CKoordinate(x, y);
    }
    const unsigned int boden = getNaechsterZufallSimu() % 2 == 1 ? ckErde : ckGras;
    for (const CKoordinate & versatz : {CKoordinate(0, 0), CKoordinate(-1, -1), CKoordinate(1, -1), CKoordinate(-1, 1),
                                        CKoordinate(1, 1)})
      flecken[mitte + versatz] = boden;
  }
  return flecken;
}

unsigned int anzahlFlecken(const CMap & map) { return map.getAnzahlFelder() / 100; }

// The tree density of a field: 75 * (sin(x / 2.5) * sin(y / 2.5) + 1), cut towards zero.
int baumDichte(const CKoordinate & k)
{
  return static_cast<int>(75 * (std::sin(k.getSpalte() / 2.5) * std::sin(k.getZeile() / 2.5) + 1.0));
}

template <typename TFunktion>
void fuerJedesFeld(const CMap & map, TFunktion funktion)
{
  for (int y = 0; y < map.getAnzahlZeilen(); ++y)
    for (int x = y % 2; x < map.getAnzahlSpalten(); x += 2)
      funktion(CKoordinate(x, y), *map.getFeld(CKoordinate(x, y)));
}
} // namespace

class ZufallsMapTest : public ::testing::Test
{
protected:
  ~ZufallsMapTest() override { setzeZufallSimuAufAnfang(); }
};

// The same seed gives the same map, and a copy of a random map is the finished map.
TEST_F(ZufallsMapTest, GleicherSeedGleicheMap)
{
  setzeZurueckZufallSimu(42);
  CZufallsMap erste(CIntvector2D(70, 70));
  setzeZurueckZufallSimu(42);
  CZufallsMap zweite(CIntvector2D(70, 70));
  EXPECT_EQ(mapText(erste), mapText(zweite));
  EXPECT_EQ(mapText(CZufallsMap(erste)), mapText(erste));
  setzeZurueckZufallSimu(7);
  EXPECT_NE(mapText(CZufallsMap(CIntvector2D(70, 70))), mapText(erste));
}

// Inner corner points rise to 1, the edge stays at 0: the outer fields become beach, the fields no
// raised corner touches become sea, the rest grass or, under a patch, earth. The patches fall where
// the global stream puts them, 24 on 70 x 70 and 4 on 31 x 31, and skip the border and the beach.
TEST_F(ZufallsMapTest, HoehenBodenUndFlecken)
{
  struct SFall
  {
    int spalten, zeilen, seed;
    unsigned int felder, flecken;
    std::set<CKoordinate> meer;
  };
  const SFall faelle[] = {
    {70, 70, 42, 2485, 24, {{0, 0}, {69, 69}}},
    {70, 70, 1234, 2485, 24, {{0, 0}, {69, 69}}},
    {31, 31, 42, 481, 4, {{0, 0}, {30, 0}, {0, 30}, {30, 30}}},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(std::to_string(fall.spalten) + "x" + std::to_string(fall.zeilen) + " seed " + std::to_string(fall.seed));
    const std::map<CKoordinate, unsigned int> flecken =
      erwarteteFlecken(fall.seed, fall.spalten, fall.zeilen, fall.flecken);
    const int zustandNachFlecken = getAktuellerZufallSimu();
    setzeZurueckZufallSimu(fall.seed);
    CZufallsMap map(CIntvector2D(fall.spalten, fall.zeilen));
    ASSERT_EQ(map.getAnzahlFelder(), fall.felder);
    EXPECT_EQ(anzahlFlecken(map), fall.flecken);
    EXPECT_EQ(getAktuellerZufallSimu(), zustandNachFlecken);

    for (int y = -1; y <= fall.zeilen; ++y)
      for (int x = -1; x <= fall.spalten; ++x)
      {
        const CKoordinate ecke(x, y);
        if (ecke.istGueltig())
          continue;
        const bool innen = x >= 1 && y >= 1 && x <= fall.spalten - 2 && y <= fall.zeilen - 2;
        ASSERT_EQ(map.getHoehe(ecke), innen ? 1 : 0) << ecke.alsString();
      }

    unsigned int land = 0;
    fuerJedesFeld(map, [&](const CKoordinate & k, const CFeld & feld) {
      const int x = k.getSpalte(), y = k.getZeile();
      const bool rand = x <= 1 || y <= 1 || x >= fall.spalten - 2 || y >= fall.zeilen - 2;
      unsigned int erwartet = rand ? ckStrand : ckGras;
      if (fall.meer.count(k))
        erwartet = ckMeer;
      else if (!rand && flecken.count(k))
        erwartet = flecken.at(k);
      land += rand ? 0 : 1;
      EXPECT_EQ(feld.getUntergrund(), erwartet) << k.alsString();
    });
    if (fall.spalten == 70)
    {
      EXPECT_EQ(land, 2178u);
    }
  }
}

// Trees follow the wave: above density 30 a tree on grass, a palm on earth, none on beach and sea,
// one variation step for every 15 of density from 40 on. Field (2, 2) has density 113.
TEST_F(ZufallsMapTest, BaeumeNachDerWelle)
{
  setzeZurueckZufallSimu(42);
  CZufallsMap map(CIntvector2D(70, 70));
  EXPECT_EQ(baumDichte(CKoordinate(2, 2)), 113);
  bool dreissigGesehen = false;
  fuerJedesFeld(map, [&](const CKoordinate & k, const CFeld & feld) {
    const int dichte = baumDichte(k);
    unsigned int art = 0;
    if (dichte > 30 && feld.getUntergrund() == ckGras)
      art = ckBaum;
    else if (dichte > 30 && feld.getUntergrund() == ckErde)
      art = ckPalme;
    int stufen = 0;
    for (int v = 40; art != 0 && v < dichte; v += 15)
      ++stufen;
    dreissigGesehen = dreissigGesehen || dichte == 30;
    EXPECT_EQ(feld.getBaumByte(), art + 4 * stufen) << k.alsString();
  });
  EXPECT_TRUE(dreissigGesehen);
  const CFeld & feld22 = *map.getFeld(CKoordinate(2, 2));
  EXPECT_EQ(feld22.getBaumByte(), feld22.getUntergrund() == ckGras ? 21 : 22);
}

// Maps of fewer than 100 fields get no patch and draw nothing from the global stream; a generator
// without a map says so and does nothing.
TEST_F(ZufallsMapTest, KleineMapOhneFleckenUndGeneratorOhneMap)
{
  setzeZurueckZufallSimu(42);
  const int vorher = getAktuellerZufallSimu();
  CZufallsMap klein(CIntvector2D(13, 13));
  EXPECT_LT(klein.getAnzahlFelder(), 100u);
  EXPECT_EQ(getAktuellerZufallSimu(), vorher);
  CZufallsMap leer(CIntvector2D(0, 0));
  EXPECT_EQ(leer.getAnzahlFelder(), 0u);

  CLogMitschnitt log;
  CZufallsmapGenerator generator;
  generator.generiereZufallsmap();
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// The settings a caller stores travel with copies; the defaults are those of a fresh generator.
TEST_F(ZufallsMapTest, GeneratorEinstellungenWerdenKopiert)
{
  CZufallsmapGenerator generator;
  EXPECT_EQ(generator.getGebaeudeDichte().getWert(), 0);
  EXPECT_EQ(generator.getProfilAuspraegung().getWert(), 100);
  EXPECT_EQ(generator.getMaxHoehe(), 2);
  generator.setGebaeudeDichte(30);
  generator.setStrassenDichte(40);
  generator.setAnzahlFluesse(3);
  generator.setProfilAuspraegung(CIntProzentWert(55));
  generator.setMaxHoehe(9);
  CZufallsmapGenerator kopie(generator);
  CZufallsmapGenerator zugewiesen;
  zugewiesen = generator;
  for (const CZufallsmapGenerator * g : {&kopie, &zugewiesen})
  {
    EXPECT_EQ(g->getGebaeudeDichte().getWert(), 30);
    EXPECT_EQ(g->getStrassenDichte().getWert(), 40);
    EXPECT_EQ(g->getAnzahlFluesse(), 3);
    EXPECT_EQ(g->getProfilAuspraegung().getWert(), 55);
    EXPECT_EQ(g->getMaxHoehe(), 9);
  }
}

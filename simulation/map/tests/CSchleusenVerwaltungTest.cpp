#include "simulation/map/CSchleusenVerwaltung.h"

#include "foundation/CEreignisVerbindung1.h"
#include "foundation/CIntvector2D.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/core/ASchleusenVerwaltungKlient.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/map/CSchleuse.h"
#include "simulation/map/tests/BauFlaechenTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Counts the locks announced while it is connected.
struct CSchleusenZaehler : CEreignisVerbindung1<CSchleuse *>
{
  CSchleusenZaehler() { CSchleuse::anmeldenAnEreignisSchleuseErstellt(this); }
  ~CSchleusenZaehler() override { CSchleuse::abmeldenVonEreignisSchleuseErstellt(this); }
  void aufrufen(CSchleuse * schleuse) override { mFelder.push_back(schleuse->getKoordinate()); }
  std::vector<CKoordinate> mFelder;
};

class CSchleusenTest : public ::testing::Test
{
protected:
  CSchleusenTest() { mSimulation.mpMap = &mMap; }

  // Footpath pieces added on the field, announced as one change of the map.
  void legeFussweg(const CKoordinate & feld, unsigned int stueck)
  {
    CMapIterator it(&mMap, feld);
    const CFeldErweitert vorher(it);
    it.getFeldNichtConst().addStrasse(KTestArten::mcSA_Fussweg, stueck);
    melde(it, vorher);
  }

  void reisseAb(const CKoordinate & feld)
  {
    CMapIterator it(&mMap, feld);
    const CFeldErweitert vorher(it);
    it.getFeldNichtConst().abreissenStrasse();
    melde(it, vorher);
  }

  void melde(const CMapIterator & it, const CFeldErweitert & vorher)
  {
    CMap::TVeraenderungsListe liste;
    liste.emplace_back(it, vorher);
    mMap.ausloesenEreignisAenderungFelder(liste);
  }

  static std::string text(const CSchleusenVerwaltung & verwaltung)
  {
    std::ostringstream aus;
    aus << verwaltung;
    return aus.str();
  }

  CMap mMap{CIntvector2D(12, 12)};
  CTestSimulation mSimulation;
};

// Along the south-east axis a straight footpath leaves through the upper left and the lower right edge.
constexpr unsigned int ckGerade = 8 | 2;
} // namespace

TEST_F(CSchleusenTest, NeueSchleuseUndIhreFlags)
{
  const CSchleuse schleuse(CKoordinate(3, 5));
  std::ostringstream aus;
  aus << schleuse;
  EXPECT_EQ(aus.str(), "(3,5) N N N N N ");

  for (const auto & [eingabe, sabotiert, torLO] :
       {std::tuple{"(3,5) N N N N J ", true, false}, std::tuple{"(3,5) 1 0 0 0 1", true, true},
        std::tuple{"(3,5) x N N N 0", false, false}})
  {
    std::istringstream ein(eingabe);
    const CSchleuse gelesen(ein);
    EXPECT_EQ(gelesen.getKoordinate(), CKoordinate(3, 5));
    EXPECT_EQ(gelesen.getSabotiert(), sabotiert) << eingabe;
    EXPECT_EQ(gelesen.getTorOffenLO(), torLO) << eingabe;
  }
}

TEST_F(CSchleusenTest, SchleusenAufKurvenKreuzungenUndNebenGebaeuden)
{
  CSchleusenVerwaltung verwaltung;
  ASSERT_EQ(&ASchleusenVerwaltungKlient::getSchleusenVerwaltung(), &verwaltung);
  verwaltung.initialisiere();
  CSchleusenZaehler zaehler;

  // A straight footpath of three fields gets no lock.
  for (const CKoordinate & feld : {CKoordinate(3, 3), CKoordinate(4, 4), CKoordinate(5, 5)})
    legeFussweg(feld, ckGerade);
  EXPECT_TRUE(verwaltung.getSchleusen().empty());

  // Bending it at the middle field puts a lock there, announced once.
  legeFussweg({4, 4}, 4);
  EXPECT_TRUE(verwaltung.hatSchleuse({4, 4}));
  EXPECT_EQ(zaehler.mFelder, (std::vector<CKoordinate>{{4, 4}}));
  ASSERT_NE(verwaltung.getSchleuse({4, 4}), nullptr);
  EXPECT_EQ(verwaltung.getSchleuse({3, 3}), nullptr);

  // A crossing gets one; a straight path beside a building across an edge too, but not beside one
  // that only touches a corner.
  legeFussweg({8, 2}, 15);
  CTestTyp typ("Haus", 1, 1);
  CGebaeude haus(typ);
  mMap.getFeld({7, 7})->setGebaeude(haus, 0);
  legeFussweg({6, 8}, 1 | 4);
  legeFussweg({9, 7}, ckGerade);
  EXPECT_TRUE(verwaltung.hatSchleuse({8, 2}));
  EXPECT_TRUE(verwaltung.hatSchleuse({6, 8}));
  EXPECT_FALSE(verwaltung.hatSchleuse({9, 7}));

  // A lock stays on a straightened path and goes with the last road of its field.
  CMapIterator mitte(&mMap, {4, 4});
  const CFeldErweitert vorher(mitte);
  mitte.getFeldNichtConst().getStrasse().abreissen();
  mitte.getFeldNichtConst().addStrasse(KTestArten::mcSA_Fussweg, ckGerade);
  melde(mitte, vorher);
  EXPECT_TRUE(verwaltung.hatSchleuse({4, 4}));
  reisseAb({4, 4});
  EXPECT_FALSE(verwaltung.hatSchleuse({4, 4}));

  // Without the connection the manager no longer follows the map.
  verwaltung.deinitialisiere();
  legeFussweg({2, 6}, 15);
  EXPECT_FALSE(verwaltung.hatSchleuse({2, 6}));
  verwaltung.bauAuf();
  EXPECT_TRUE(verwaltung.hatSchleuse({2, 6}));
}

TEST_F(CSchleusenTest, BlockSchreibenUndLesen)
{
  CSchleusenVerwaltung verwaltung;
  EXPECT_EQ(text(verwaltung), "\n{\n\n}\n");
  verwaltung.erstelleSchleuse({5, 3});
  verwaltung.erstelleSchleuse({2, 2});
  verwaltung.getSchleuse({5, 3})->setSabotiert(true);
  const std::string block = text(verwaltung);
  // The count after the opening, then the locks in the coordinates' own order (the larger row
  // first); each record ends in a blank of its own.
  EXPECT_EQ(block, "\n{ 2\n(5,3) N N N N J  (2,2) N N N N N  \n}\n");

  CSchleusenZaehler zaehler;
  std::istringstream ein(block + "weiter");
  CSchleusenVerwaltung gelesen(ein);
  ASSERT_TRUE(ein);
  EXPECT_EQ(text(gelesen), block);
  EXPECT_TRUE(zaehler.mFelder.empty());
  std::string rest;
  ein >> rest;
  EXPECT_EQ(rest, "weiter");

  // An empty block empties the table; of two locks on one field the first stays.
  std::istringstream leer("{ }");
  leer >> gelesen;
  EXPECT_TRUE(gelesen.getSchleusen().empty());
  std::istringstream doppelt("{ (1,1) J N N N N (1,1) N N N N J }");
  doppelt >> gelesen;
  ASSERT_EQ(gelesen.getSchleusen().size(), 1u);
  EXPECT_TRUE(gelesen.getSchleuse({1, 1})->getTorOffenLO());
  EXPECT_FALSE(gelesen.getSchleuse({1, 1})->getSabotiert());

  // All locks stand on one line: a block that lost it, or a lock of it, disagrees with its count.
  for (const char * kaputt : {"{ 2\n\n}", "{ 2 (1,1) N N N N N }", "{ 1 (1,1) N N N N N (2,2) N N N N N }"})
  {
    std::istringstream falsch(kaputt);
    falsch >> gelesen;
    EXPECT_FALSE(falsch) << kaputt;
  }
}

TEST_F(CSchleusenTest, AbgebrochenerBlockEndetUndWirdGemeldet)
{
  CSchleusenVerwaltung verwaltung;
  for (const std::string & kaputt : {std::string("{ (1,1) N N N N N (2,2) N N"), std::string("{ (1,1) N N N N N"),
                                     std::string(""), std::string("{ (1,x) }")})
  {
    CLogMitschnitt log;
    std::istringstream ein(kaputt);
    ein >> verwaltung;
    EXPECT_FALSE(ein) << kaputt;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << kaputt;
    EXPECT_LE(verwaltung.getSchleusen().size(), 1u);
  }
}

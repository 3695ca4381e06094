#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"

#include "foundation/CEreignisVerbindung1.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTypStrategieTypHotel.h"
#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Guests of the two test types, the family belonging to the meta type "Familie3", in a hotel of
// the player.
class BesucherStatistikTest : public CUrlauberTest
{
protected:
  BesucherStatistikTest()
  {
    leseMetaTypen("{ Familie3 { Familie } Sportler5 { Sportler } }");
    mHotelTyp.setStrategie(CGebaeudeTypStrategieTypHotel());
    mHotel.setBesitzer(mSpieler);
  }

  CGebaeudeTestSpieler mSpieler;
  CGebaeudeTestTyp mHotelTyp{"BHotel", 20, 0, 12};
  CGebaeude mHotel{mHotelTyp};
  CGebaeude mBar{mHotelTyp};
};

std::string besucherText(const CStatistikWertGebaeudeBesucher & statistik)
{
  std::ostringstream aus;
  aus << statistik;
  return aus.str();
}
} // namespace

// A payment of 12 by a guest of the player books the running week and the whole game for the
// player and the guest's meta type, and announces the change once; the week's end moves the running
// week to the last week and keeps the keys. A guest without hotel belongs to no player, and a type of
// no meta type counts for its player only.
TEST_F(BesucherStatistikTest, ZahlungUndWochenEnde)
{
  CUrlauber & gast = neuerUrlauber("Familie");
  gast.setHotel(&mHotel);
  CUrlauber & fremder = neuerUrlauber("Familie");
  CUrlauber & taucher = neuerUrlauber("Taucher");
  taucher.setHotel(&mHotel);
  const CStatistikWertGebaeudeBesucher & statistik = *mBar.getBesucherStatistik();
  struct CBesucherZeuge : CEreignisVerbindung1<const CStatistikWertGebaeudeBesucher *>
  {
    void aufrufen(const CStatistikWertGebaeudeBesucher * wert) override { mWerte.push_back(wert); }
    std::vector<const CStatistikWertGebaeudeBesucher *> mWerte;
  } zeuge;
  CStatistikWertGebaeudeBesucher::anmeldenAnEreignisAenderung(&zeuge);

  CGeld geld;
  mBar.bezahle(geld, &gast);
  EXPECT_EQ(zeuge.mWerte, std::vector<const CStatistikWertGebaeudeBesucher *>{&statistik});
  mBar.bezahle(geld, &fremder);
  mBar.bezahle(geld, &taucher);
  mBar.bezahle(geld, nullptr);
  CStatistikWertGebaeudeBesucher::abmeldenVonEreignisAenderung(&zeuge);
  EXPECT_EQ(zeuge.mWerte.size(), 3u) << "one announcement per guest's payment";
  for (int zeitraum : {0, 2})
  {
    EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, zeitraum), 24) << zeitraum;
    EXPECT_EQ(statistik.getSummeAllerUrlauberMetaTypen(zeitraum), 24) << zeitraum;
  }
  EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, 1), 0);
  EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, 3), 0);
  EXPECT_EQ(statistik.getSummeAllerUrlauberMetaTypen(5), 0);

  const_cast<CStatistikWertGebaeudeBesucher &>(statistik).setzeWocheWeiter();
  EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, 0), 0);
  EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, 1), 24);
  EXPECT_EQ(statistik.getEinkuenfteVonUrlaubernEinesSpielers(&mSpieler, 2), 24);
  EXPECT_EQ(statistik.getSummeAllerUrlauberMetaTypen(1), 24);
  const std::string id = mSpieler.getObjektID().getText();
  EXPECT_EQ(besucherText(statistik), "[ Familie3  -> 0  ] [ Familie3  -> 24  ] [ Familie3  -> 24  ] [ " + id +
                                       "   -> 0  ] [ " + id + "   -> 24  ] [ " + id + "   -> 24  ] ");
}

// Place n of the meta types by money: equal amounts rank the later name higher; beyond the list and
// place 0 give the empty result. The comfort class is the name's last digit.
TEST_F(BesucherStatistikTest, RanglisteMitGleichstand)
{
  std::istringstream text("[ A5 -> 50 B4 -> 80 C3 -> 80 ] [ ] [ ] [ ] [ ] [ ] ");
  CStatistikWertGebaeudeBesucher statistik(text, &mBar);
  ASSERT_TRUE(text);
  const std::vector<std::tuple<std::uint32_t, std::string, int, int>> faelle = {
    {1, "C3", 3, 80}, {2, "B4", 4, 80}, {3, "A5", 5, 50}, {4, "", 3, 0}, {0, "", 3, 0},
  };
  for (const auto & [platz, name, komfort, betrag] : faelle)
  {
    const SGebaeudeStatistikRueckgabeWert ergebnis = statistik.getNtHoechstenMetaTypen(0, platz);
    EXPECT_EQ(ergebnis.mMetaTypName, name) << platz;
    EXPECT_EQ(ergebnis.mKomfortStufe, komfort) << platz;
    EXPECT_EQ(ergebnis.mBetrag, betrag) << platz;
  }
  EXPECT_EQ(statistik.getNtHoechstenMetaTypen(1, 1).mMetaTypName, "");
  EXPECT_EQ(statistik.getNtHoechstenMetaTypen(7, 1).mMetaTypName, "");
}

// A new building writes six empty maps. Players stand in the maps by identity: the entry of a player
// who left the game is written and read back as its number; "#0" and a cut-off text are refused.
TEST_F(BesucherStatistikTest, TextFormUndSpielerNachIdentitaet)
{
  EXPECT_EQ(besucherText(*mBar.getBesucherStatistik()), "[  ] [  ] [  ] [  ] [  ] [  ] ");

  std::string text;
  {
    CGebaeudeTestSpieler gegangen;
    CGebaeude hotel(mHotelTyp);
    hotel.setBesitzer(gegangen);
    CUrlauber & gast = neuerUrlauber("Familie");
    gast.setHotel(&hotel);
    CGeld geld;
    mBar.bezahle(geld, &gast);
    text = besucherText(*mBar.getBesucherStatistik());
    gast.setHotel(nullptr);
  }
  EXPECT_EQ(besucherText(*mBar.getBesucherStatistik()), text) << "the player's number stays";
  std::istringstream ein(text);
  CStatistikWertGebaeudeBesucher gelesen(ein, &mBar);
  ASSERT_TRUE(ein);
  EXPECT_EQ(besucherText(gelesen), text);
  EXPECT_EQ(gelesen.getSummeAllerUrlauberMetaTypen(2), 12);

  std::istringstream ohneSpieler("[ ] [ ] [ ] [ #0 -> 5 ] [ ] [ ] ");
  CStatistikWertGebaeudeBesucher keiner(ohneSpieler, &mBar);
  EXPECT_TRUE(ohneSpieler);
  EXPECT_EQ(besucherText(keiner), "[  ] [  ] [  ] [  ] [  ] [  ] ");

  std::istringstream abgebrochen("[ Familie3 -> ");
  CStatistikWertGebaeudeBesucher halb(abgebrochen, &mBar);
  EXPECT_FALSE(abgebrochen);
}

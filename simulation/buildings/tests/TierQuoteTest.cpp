#include "simulation/buildings/CGebaeude.h"

#include "simulation/buildings/tests/GebaeudeTestHilfen.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/core/tests/CWeltTestUmgebung.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

namespace
{
// A game in the given setting, with a calendar.
class TierQuoteTest : public CWeltTestUmgebung
{
protected:
  void spieleIn(const std::string & welt)
  {
    mParameter = std::make_unique<CSimulationsTestStandardParameter>(CIntvector2D(20, 20));
    mParameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
  }

  CTestSimulation mSimulation;
  std::unique_ptr<ASimulationsParameter> mParameter;
  CGebaeudeTestTierTyp mTyp{10};
};

class CQuotenZeuge : public CEreignisVerbindung1<CGebaeude *>
{
public:
  void aufrufen(CGebaeude *) override { ++mAnzahl; }
  int mAnzahl = 0;
};
} // namespace

TEST_F(TierQuoteTest, NurImSafariSpielUndNurFuerWeltenGebundeneTypen)
{
  spieleIn("StrandWelt");
  {
    CGebaeude g(mTyp);
    EXPECT_FALSE(g.hatTierWelt());
    EXPECT_FLOAT_EQ(g.getTierQuote(), 0.0f);
    g.hebeTierQuote(10.0f); // outside the safari the quota changes nothing it gives
    EXPECT_FLOAT_EQ(g.getBeeinflussungsFaktorDurchTierQuote(), 1.0f);
  }
  spieleIn("SafariWelt");
  CGebaeudeTestTyp frei("Frei", 10, 10, 10);
  CGebaeude ungebunden(frei);
  EXPECT_FALSE(ungebunden.hatTierWelt());
  CGebaeude g(mTyp);
  EXPECT_TRUE(g.hatTierWelt());
  EXPECT_FLOAT_EQ(g.getTierQuote(), 80.0f);
}

TEST_F(TierQuoteTest, FaktorBaender)
{
  spieleIn("SafariWelt");
  CGebaeude g(mTyp);
  const std::pair<float, float> baender[] = {{30.0f, 0.0f}, {30.01f, 0.5f}, {60.0f, 0.5f}, {60.01f, 1.0f}, {0.0f, 0.0f}};
  for (const auto & [quote, faktor] : baender)
  {
    g.senkTierQuote(100.0f);
    g.hebeTierQuote(quote);
    EXPECT_FLOAT_EQ(g.getBeeinflussungsFaktorDurchTierQuote(), faktor) << quote;
  }
  // With the factor 0.5 the beach quota outside the beach is 10.
  g.hebeTierQuote(45.0f);
  EXPECT_FLOAT_EQ(g.getStrandGebaeudeZufriedenheitsQuote(), 10.0f);
}

// Paying guests lower the quota by comfort class times 10 over the capacity; each day raises it
// by 10 up to 80 and by 8 above; both operations fire every time and stay within 0 and 100.
TEST_F(TierQuoteTest, WachstumUndZahlung)
{
  spieleIn("SafariWelt");
  CGebaeude g(mTyp);
  CQuotenZeuge zeuge;
  CGebaeude::anmeldenAnTierQuoteHatSichVeraendert(&zeuge);
  g.hebeTierQuote(30.0f);
  EXPECT_FLOAT_EQ(g.getTierQuote(), 100.0f);
  g.hebeTierQuote(5.0f);
  EXPECT_EQ(zeuge.mAnzahl, 2);

  CWegeGraphFusswegeUrlauber graph;
  CUrlauberFabrik urlauberFabrik;
  std::istringstream typen(urlauberTestTypen());
  urlauberFabrik.leseUrlauberTypen(typen);
  CUrlauber * gast = urlauberFabrik.produziere(urlauberFabrik.getUrlauberTyp("Familie"));
  CGeld zahler;
  g.bezahle(zahler, gast);
  EXPECT_FLOAT_EQ(g.getTierQuote(), 96.0f); // comfort 4 * 10 / 10
  g.bezahle(zahler, nullptr);
  EXPECT_FLOAT_EQ(g.getTierQuote(), 96.0f);

  g.senkTierQuote(26.0f);
  g.setKoordinaten(CKoordinate(4, 4));
  for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
    mSimulation.getZeit().einSchritt();
  EXPECT_FLOAT_EQ(g.getTierQuote(), 80.0f);
  for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
    mSimulation.getZeit().einSchritt();
  EXPECT_FLOAT_EQ(g.getTierQuote(), 90.0f);
  for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
    mSimulation.getZeit().einSchritt();
  EXPECT_FLOAT_EQ(g.getTierQuote(), 98.0f);

  g.senkTierQuote(200.0f);
  EXPECT_FLOAT_EQ(g.getTierQuote(), 0.0f);
  g.senkTierQuote(5.0f);
  EXPECT_EQ(zeuge.mAnzahl, 9);
  CGebaeude::abmeldenVonTierQuoteHatSichVeraendert(&zeuge);
}

// The quota read from a save game is the building's own, not the start value.
TEST_F(TierQuoteTest, GeleseneQuoteBleibt)
{
  spieleIn("SafariWelt");
  CGebaeude g(mTyp);
  g.senkTierQuote(45.0f);
  std::ostringstream aus;
  aus << g;
  std::istringstream ein(aus.str());
  CGebaeude geladen(ein);
  ASSERT_FALSE(ein.fail());
  EXPECT_FLOAT_EQ(geladen.getTierQuote(), 35.0f);
}

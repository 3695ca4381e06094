#include "foundation/CDateiName.h"
#include "graphics/CGrafikObjekt.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/values/CAnwendungsParameter.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CMausZeiger.h"
#include "gui/framework/views/CSkalierteGrafikView.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CRelief.h"

#include <gtest/gtest.h>

namespace
{
// A picture of a given size that is transparent left of a column and remembers where it was asked.
class CBausteinBild : public CGrafikObjekt
{
public:
  CBausteinBild(int breite, int hoehe, int durchsichtigBis) : CGrafikObjekt(CDateiName()), mBis(durchsichtigBis)
  {
    setAusschnitt(CRechteck(0, 0, breite, hoehe));
  }
  bool bistDuAnDieserStelleDurchsichtig(CIntvector2D punkt) override
  {
    gefragt = punkt;
    return punkt.getX() < mBis;
  }
  CIntvector2D gefragt{-1, -1};

private:
  int mBis;
};

// The smallest real root view.
class CTestHauptView : public AHauptView
{
public:
  using AHauptView::mZeigeMausZeiger;
  using AHauptView::verarbeiteMausEingabeUnabhaengigVonUnterviews;
};
} // namespace

class CGUIBausteineTest : public ::testing::Test
{
protected:
  CProtokollView & wurzel()
  {
    if (!mWurzel)
    {
      mWurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 800, 600), protokoll);
      u.manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
      mWurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    }
    return *mWurzel;
  }
  void TearDown() override { mWurzel.reset(); }

  CPavrinTestUmgebung u;
  std::vector<std::string> protokoll;

private:
  std::unique_ptr<CProtokollView> mWurzel;
};

TEST_F(CGUIBausteineTest, TextFeldGroesseFormatUndHoehe)
{
  // Three quarters of the height, cut to a whole number.
  EXPECT_EQ(CTextFeld(CRechteck(0, 0, 100, 20), 0, 0).getSchriftGroesse(), 15u);
  EXPECT_EQ(CTextFeld(CRechteck(0, 0, 100, 21), 0, 0).getSchriftGroesse(), 15u);
  auto * feld = new CTextFeld(CRechteck(10, 20, 100, 40), 0xFF112233u, 0);
  EXPECT_FALSE(feld->getWillDieEingabeHaben());
  wurzel().fuegeZu(feld);
  feld->setText(L"Hallo");
  feld->setVerschiebungDesTextes(CIntvector2D(0, -10));
  u.grafik.aufrufe.clear();
  feld->zeigeDich();
  auto texte = u.grafik.nur(SZeichenAufruf::EArt::Text);
  // A wrapped text is first laid out unseen to find the size its lines fit in.
  std::erase_if(texte, [](const SZeichenAufruf & a) { return a.farbe == 0u; });
  ASSERT_EQ(texte.size(), 1u);
  EXPECT_EQ(texte[0].text, L"Hallo");
  EXPECT_EQ(texte[0].farbe, 0xFF112233u);
  EXPECT_EQ(texte[0].y, 10.0f);
  EXPECT_EQ(texte[0].klipp, CRechteck(10, 20, 100, 40));
  // Measuring draws in a fully transparent colour and reports the engine's height.
  u.grafik.aufrufe.clear();
  feld->setTextGroesse(18);
  EXPECT_EQ(feld->getHoeheDesDargestelltenTextes(), 18);
  texte = u.grafik.nur(SZeichenAufruf::EArt::Text);
  ASSERT_FALSE(texte.empty());
  for (const SZeichenAufruf & a : texte)
    EXPECT_EQ(a.farbe, 0u);
  // Lines that would run below the field make the text smaller until they fit, down to half its
  // size; a text kept on one line is not made smaller for its height.
  feld->setTextGroesse(60);
  EXPECT_EQ(feld->getSchriftGroesse(), 40u);
  feld->setTextGroesse(100);
  EXPECT_EQ(feld->getSchriftGroesse(), 50u);
  feld->setTextGroesse(30);
  EXPECT_EQ(feld->getSchriftGroesse(), 30u);
  feld->setTextFormat(0x20);
  feld->setTextGroesse(60);
  EXPECT_EQ(feld->getSchriftGroesse(), 60u);
  feld->setTextFormat(0x10);
  feld->setSichtbar(false);
  u.grafik.aufrufe.clear();
  EXPECT_EQ(feld->getHoeheDesDargestelltenTextes(), 0);
  feld->zeigeDich();
  EXPECT_TRUE(u.grafik.aufrufe.empty());
}

TEST_F(CGUIBausteineTest, AufsteigenderTextSteigt29MalUm2Pixel)
{
  auto * text = new CAufsteigenderText(CRechteck(100, 200, 60, 20));
  wurzel().fuegeZu(text);
  EXPECT_EQ(text->getTextFarbe(), 0xff000000u);
  int schritte = 0;
  while (text->steigeAuf())
    ++schritte;
  EXPECT_EQ(schritte, 29);
  EXPECT_EQ(text->getScrollVerschiebung(), CIntvector2D(0, -58));
  EXPECT_FALSE(text->steigeAuf());

  // A notice to be read stands where it appeared first, then rises the same way.
  auto * hinweis = new CAufsteigenderText(CRechteck(100, 200, 60, 20), 45);
  wurzel().fuegeZu(hinweis);
  for (int i = 0; i < 45; ++i)
    ASSERT_TRUE(hinweis->steigeAuf());
  EXPECT_EQ(hinweis->getScrollVerschiebung(), CIntvector2D(0, 0));
  schritte = 0;
  while (hinweis->steigeAuf())
    ++schritte;
  EXPECT_EQ(schritte, 29);
  EXPECT_EQ(hinweis->getScrollVerschiebung(), CIntvector2D(0, -58));
}

TEST_F(CGUIBausteineTest, SkalierteGrafikZeichnetUndTestetSkaliert)
{
  CBausteinBild bild(64, 32, 16);
  auto * view = new CSkalierteGrafikView(CRechteck(10, 10, 32, 32), bild, CIntvector2D(32, 32));
  wurzel().fuegeZu(view);
  EXPECT_EQ(view->getSkalierung(), CFloatVektor2D(2.0f, 1.0f));
  u.grafik.aufrufe.clear();
  view->zeigeDich();
  auto gemalt = u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert);
  ASSERT_EQ(gemalt.size(), 1u);
  EXPECT_EQ(gemalt[0].skalierung, CFloatVektor2D(2.0f, 1.0f));
  EXPECT_EQ(gemalt[0].farbe, 0xffffffffu);
  // View point (10, 10) is picture point (20, 10): opaque; (7, 3) is (14, 3): transparent.
  EXPECT_FALSE(view->anDieserStelleDurchsichtig(CIntvector2D(10, 10)));
  EXPECT_EQ(bild.gefragt, CIntvector2D(20, 10));
  EXPECT_TRUE(view->anDieserStelleDurchsichtig(CIntvector2D(7, 3)));
  // An opaque visible child covers the transparent part; hidden, it does not.
  auto * kind = new CProtokollView("K", CRechteck(0, 0, 8, 8), protokoll);
  view->fuegeZu(kind);
  EXPECT_FALSE(view->anDieserStelleDurchsichtig(CIntvector2D(7, 3)));
  kind->setSichtbar(false);
  EXPECT_TRUE(view->anDieserStelleDurchsichtig(CIntvector2D(7, 3)));
  // A new picture rescales; a target size of 0 draws nothing instead of dividing by zero.
  CBausteinBild gross(128, 64, 0);
  view->setGrafikObjekt(gross);
  EXPECT_EQ(view->getSkalierung(), CFloatVektor2D(4.0f, 2.0f));
  auto * leer = new CSkalierteGrafikView(CRechteck(0, 0, 0, 0), bild, CIntvector2D(0, 0));
  wurzel().fuegeZu(leer);
  EXPECT_EQ(leer->getSkalierung(), CFloatVektor2D(0.0f, 0.0f));
  u.grafik.aufrufe.clear();
  leer->zeigeDich();
  EXPECT_TRUE(u.grafik.nur(SZeichenAufruf::EArt::MalenSkaliert).empty());
}

TEST_F(CGUIBausteineTest, NurEinGeladenesBildGehtZurueck)
{
  CBausteinBild fremd(8, 8, 0);
  const IGrafikObjekt * geladen = nullptr;
  {
    CSkalierteGrafikView eigen(CRechteck(0, 0, 8, 8), CIntvector2D(8, 8), "grafik/leer.png", 0, false);
    CSkalierteGrafikView geliehen(CRechteck(0, 0, 8, 8), fremd, CIntvector2D(8, 8));
    geladen = &eigen.getGrafikObjekt();
  }
  EXPECT_EQ(u.grafik.anzahlRecycle(geladen), 1);
  EXPECT_EQ(u.grafik.anzahlRecycle(&fremd), 0);
  {
    CSkalierteGrafikView abgegeben(CRechteck(0, 0, 8, 8), fremd, CIntvector2D(8, 8));
    abgegeben.setGrafikObjektBeimZerstoerenLoeschen(true);
  }
  EXPECT_EQ(u.grafik.anzahlRecycle(&fremd), 1);
}

TEST_F(CGUIBausteineTest, MausZeigerLiegtMitDemHotSpotAufDerMaus)
{
  CBausteinBild bild(64, 64, 0);
  CMausZeiger zeiger(bild, CIntvector2D(40, 50), CIntvector2D(8, 8));
  zeiger.erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
  EXPECT_EQ(zeiger.getGroesse(), CIntvector2D(800, 600));
  zeiger.setPosition(CIntvector2D(795, 100));
  u.grafik.aufrufe.clear();
  zeiger.zeigeDich();
  auto gemalt = u.grafik.nur(SZeichenAufruf::EArt::Malen);
  ASSERT_EQ(gemalt.size(), 1u);
  EXPECT_EQ(gemalt[0].quelle, &bild);
  // Unscaled, past the right edge: nothing clamps it.
  EXPECT_EQ(gemalt[0].x, 787.0f);
  EXPECT_EQ(gemalt[0].y, 92.0f);
  EXPECT_EQ(gemalt[0].ziel, &u.manager->getZeichenflaechenFabrik().getBackbufferZeichenflaeche().getGrafikObjekt());
  CBausteinBild anderes(16, 16, 0);
  zeiger.setMauszeiger(anderes, CIntvector2D(0, 0));
  u.grafik.aufrufe.clear();
  zeiger.zeigeDich();
  gemalt = u.grafik.nur(SZeichenAufruf::EArt::Malen);
  ASSERT_EQ(gemalt.size(), 1u);
  EXPECT_EQ(gemalt[0].quelle, &anderes);
  EXPECT_EQ(gemalt[0].x, 795.0f);
}

TEST_F(CGUIBausteineTest, HauptViewFolgtDerMausUndZeichnetDenZeigerZuletzt)
{
  const IGrafikObjekt * zeigerBild = nullptr;
  u.grafik.dateiGroessen["global/grafik/mauszeiger.png"] = CIntvector2D(64, 64);
  {
    CTestHauptView haupt;
    // 12 % and 10 % of the picture.
    EXPECT_EQ(haupt.getMausZeiger().getHotSpot(), CIntvector2D(8, 6));
    EXPECT_EQ(CRechteck(haupt.getViewRechteck()), CRechteck(0, 0, 800, 600));
    // 5 % and 6.25 % of the screen width.
    EXPECT_EQ(haupt.getMausZeiger().getSollGroesse(), CIntvector2D(40, 50));
    zeigerBild = &haupt.getMausZeiger().getGrafikObjekt();
    auto * v = new CProtokollView("V", CRechteck(10, 10, 50, 50), protokoll);
    haupt.fuegeZu(v);
    CMausZustand maus;
    maus.setX(300);
    maus.setY(200);
    haupt.verarbeiteMausEingabeUnabhaengigVonUnterviews(&maus);
    EXPECT_EQ(haupt.getMausZeiger().getPosition(), CIntvector2D(300, 200));
    v->setSollGezeigtWerden(true);
    u.grafik.aufrufe.clear();
    haupt.zeigeDich();
    ASSERT_FALSE(u.grafik.aufrufe.empty());
    EXPECT_EQ(u.grafik.aufrufe.back().art, SZeichenAufruf::EArt::Malen);
    EXPECT_EQ(u.grafik.aufrufe.back().quelle, zeigerBild);
    EXPECT_EQ(protokoll, (std::vector<std::string>{"V"}));
    // Without the pointer nothing of it is drawn, yet it still follows the mouse.
    haupt.mZeigeMausZeiger = false;
    u.grafik.aufrufe.clear();
    haupt.zeigeDich();
    EXPECT_TRUE(u.grafik.nur(SZeichenAufruf::EArt::Malen).empty());
    maus.setX(5);
    maus.setY(6);
    haupt.verarbeiteMausEingabeUnabhaengigVonUnterviews(&maus);
    EXPECT_EQ(haupt.getMausZeiger().getPosition(), CIntvector2D(5, 6));
    const CAnwendungsParameter ergebnis = haupt.getErgebnis();
    EXPECT_EQ(ergebnis.getName(), "Namenlos");
  }
  // The root view gives its pointer picture back.
  EXPECT_EQ(u.grafik.anzahlRecycle(zeigerBild), 1);
}

TEST_F(CGUIBausteineTest, MarkenSteigenBisZurNaechstenRealenFlaeche)
{
  CTestHauptView haupt;
  auto * a = new CProtokollView("A", CRechteck(0, 0, 400, 300), protokoll);
  auto * b = new CProtokollView("B", CRechteck(10, 10, 200, 200), protokoll);
  auto * c = new CProtokollView("C", CRechteck(10, 10, 50, 50), protokoll);
  b->fuegeZu(c);
  a->fuegeZu(b);
  haupt.fuegeZu(a);
  haupt.zeigeDich(); // clears the marks of adding
  protokoll.clear();
  c->setSollGezeigtWerden(true);
  haupt.zeigeDich();
  // The mark climbed to the root, and the whole branch was drawn again.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A", "B", "C"}));

  // A view with its own surface keeps the mark to itself.
  auto * real = new CProtokollView("R", CRechteck(500, 0, 100, 100), protokoll);
  u.manager->getGUIFabrik()->dekoriereReal(real, CFloatVektor2D(1.0f, 1.0f));
  auto * drin = new CProtokollView("D", CRechteck(0, 0, 10, 10), protokoll);
  real->fuegeZu(drin);
  haupt.fuegeZu(real);
  haupt.zeigeDich();
  protokoll.clear();
  drin->setSollGezeigtWerden(true);
  haupt.zeigeDich();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"R", "D"}));
  EXPECT_FALSE(a->getSollGezeigtWerden());

  // Marks below a hidden view stay there; the hidden view's own mark still reaches its parent.
  b->setSichtbar(false);
  haupt.zeigeDich();
  protokoll.clear();
  c->setSollGezeigtWerden(true);
  b->setSollGezeigtWerden(false);
  haupt.zeigeDich();
  EXPECT_TRUE(protokoll.empty());
  EXPECT_TRUE(c->getSollGezeigtWerden());
  b->setSollGezeigtWerden(true);
  haupt.zeigeDich();
  // It climbed to the root, which redraws everything visible.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A", "R", "D"}));
}

TEST(CAnwendungsParameterTest, VorgabenUndTiefeKopien)
{
  CAnwendungsParameter p;
  EXPECT_EQ(p.getName(), "Namenlos");
  EXPECT_EQ(p.getAdresse(), "0.0.0.0");
  EXPECT_EQ(p.getMap(), nullptr);
  CMap erste(CIntvector2D(8, 8));
  CMap zweite(CIntvector2D(12, 10));
  p.setMap(&erste);
  p.setMap(&zweite);
  ASSERT_NE(p.getMap(), nullptr);
  EXPECT_NE(p.getMap(), &zweite);
  EXPECT_EQ(p.getMap()->getGroesse(), CIntvector2D(12, 10));
  {
    const CAnwendungsParameter kopie(p);
    ASSERT_NE(kopie.getMap(), nullptr);
    EXPECT_NE(kopie.getMap(), p.getMap());
    EXPECT_NE(&kopie.getRelief(), &p.getRelief());
  }
  EXPECT_EQ(p.getMap()->getGroesse(), CIntvector2D(12, 10));
  CAnwendungsParameter ohne;
  CAnwendungsParameter mit(p);
  mit = ohne;
  EXPECT_EQ(mit.getMap(), nullptr);
  mit = p;
  const CAnwendungsParameter & selbst = mit;
  mit = selbst;
  ASSERT_NE(mit.getMap(), nullptr);
  EXPECT_EQ(mit.getMap()->getGroesse(), CIntvector2D(12, 10));
  p.setMap(nullptr);
  EXPECT_EQ(p.getMap(), nullptr);
  EXPECT_EQ(mit.getRelief().getMapGroesse().getWert(), CRelief().getMapGroesse().getWert());
}

#include "foundation/CEreignisBehandler1.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/Textumwandlung.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"

#include <gtest/gtest.h>

namespace
{
// Receives the new position of a view's position event.
struct SViewPositionsZeuge
{
  void wennPosition(const CIntvector2D & p) { positionen.push_back(p); }
  std::vector<CIntvector2D> positionen;
};
} // namespace

class CTViewTest : public ::testing::Test
{
protected:
  // A root with a real surface of 400 x 300, as a screen's main view gets it.
  CProtokollView & wurzel()
  {
    if (!mWurzel)
    {
      mWurzel = std::make_unique<CProtokollView>("W", CRechteck(0, 0, 400, 300), protokoll);
      u.manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
      mWurzel->erstelleEigeneZeichenflaeche(u.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    }
    return *mWurzel;
  }
  CProtokollView * kind(const std::string & name, const CRechteck & r) { return new CProtokollView(name, r, protokoll); }
  void TearDown() override { mWurzel.reset(); }

  CPavrinTestUmgebung u;
  std::vector<std::string> protokoll;

private:
  std::unique_ptr<CProtokollView> mWurzel;
};

TEST_F(CTViewTest, ZeichenreihenfolgeElternVorKindernGeschwisterInZufuegeReihenfolge)
{
  CProtokollView * a = kind("A", CRechteck(0, 0, 50, 50));
  CProtokollView * b = kind("B", CRechteck(50, 0, 50, 50));
  CProtokollView * c = kind("C", CRechteck(100, 0, 50, 50));
  a->fuegeZu(kind("A1", CRechteck(0, 0, 10, 10)));
  b->fuegeZu(kind("B1", CRechteck(0, 0, 10, 10)));
  b->fuegeZu(kind("B2", CRechteck(10, 0, 10, 10)));
  wurzel().fuegeZu(a);
  wurzel().fuegeZu(b);
  wurzel().fuegeZu(c);
  wurzel().zeigeUnterViews();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A", "A1", "B", "B1", "B2", "C"}));
  // Drawn views are unmarked: the next walk draws nothing.
  protokoll.clear();
  wurzel().zeigeUnterViews();
  EXPECT_TRUE(protokoll.empty());
  // Marking a view marks its children, which draw over it.
  b->setSollGezeigtWerden(true);
  wurzel().zeigeUnterViews();
  EXPECT_EQ(protokoll, (std::vector<std::string>{"B", "B1", "B2"}));
}

TEST_F(CTViewTest, UnsichtbaresKindWirdUebersprungenUndBehaeltSeineMarke)
{
  CProtokollView * a = kind("A", CRechteck(0, 0, 50, 50));
  CProtokollView * a1 = kind("A1", CRechteck(0, 0, 10, 10));
  a->fuegeZu(a1);
  wurzel().fuegeZu(a);
  a->setSichtbar(false);
  wurzel().zeigeUnterViews();
  EXPECT_TRUE(protokoll.empty());
  EXPECT_TRUE(a->getSollGezeigtWerden());
  EXPECT_TRUE(a1->getSollGezeigtWerden());
  // Nor is an invisible view copied to the screen, or its children.
  u.grafik.aufrufe.clear();
  wurzel().kopiereZeichenflaecheAufBackbuffer(CIntvector2D(0, 0));
  EXPECT_EQ(u.grafik.nur(SZeichenAufruf::EArt::KopieAufBackbuffer).size(), 1u); // the root's own
}

TEST_F(CTViewTest, SichtbarkeitMarkiert)
{
  struct SFall
  {
    bool markiert;
    bool sichtbarVorher;
    bool neu;
    bool markiertDanach;
  };
  const SFall faelle[] = {
    {false, true, false, true},  // hiding an unmarked view marks it
    {true, false, true, true},   // showing a marked view keeps the mark
    {false, true, true, false},  // the same value leaves an unmarked view unmarked
    {false, false, true, true},  // showing an unmarked view marks it
  };
  for (const SFall & f : faelle)
  {
    CProtokollView v("V", CRechteck(0, 0, 10, 10), protokoll);
    v.setSichtbar(f.sichtbarVorher);
    v.setSollGezeigtWerden(f.markiert);
    v.setSichtbar(f.neu);
    EXPECT_EQ(v.getSollGezeigtWerden(), f.markiertDanach) << f.markiert << f.sichtbarVorher << f.neu;
    EXPECT_EQ(v.istSichtbar(), f.neu);
  }
}

TEST_F(CTViewTest, EntfernenWaehrendDerTastaturVerteilungWartetBisZumEnde)
{
  CProtokollView * dialog = kind("Dialog", CRechteck(0, 0, 100, 100));
  CProtokollView * knopf = kind("Knopf", CRechteck(0, 0, 10, 10));
  dialog->fuegeZu(knopf);
  CProtokollView * vorher = kind("Vorher", CRechteck(0, 0, 10, 10));
  wurzel().fuegeZu(vorher);
  wurzel().fuegeZu(dialog);
  bool antwort = false;
  std::size_t kinderWaehrend = 0;
  // The button closes its own dialog and asks for a view that is no child at all.
  knopf->beiTaste = [&] {
    antwort = wurzel().entferne(dialog) && wurzel().entferne(reinterpret_cast<IUnterView *>(&antwort));
    kinderWaehrend = wurzel().getUnterViewListe().size();
  };
  wurzel().verteileTastaturEingabe(nullptr);
  EXPECT_TRUE(antwort);
  EXPECT_EQ(kinderWaehrend, 2u);
  // The last child first, children before their parent; the dialog still saw its state.
  EXPECT_EQ(protokoll, (std::vector<std::string>{"Taste Knopf", "Taste Dialog", "Taste Vorher", "Taste W"}));
  EXPECT_EQ(wurzel().getUnterViewListe(), (std::list<IUnterView *>{vorher}));
  // Outside a walk a view that is no child is refused.
  EXPECT_FALSE(wurzel().entferne(knopf));
}

TEST_F(CTViewTest, VerschiebenFeuertEinmalUndSchreibtDieProzenteZurueck)
{
  CProtokollView * v = kind("V", CRechteck(80, 60, 160, 120));
  v->setToolTip("TestFenster");
  wurzel().fuegeZu(v);
  wurzel().zeigeUnterViews();
  SViewPositionsZeuge zeuge;
  CEreignisBehandler1<SViewPositionsZeuge, const CIntvector2D &> behandler(&zeuge, &SViewPositionsZeuge::wennPosition);
  v->getAenderungDerPosition().anmelden(&behandler);
  v->verschiebeUm(CIntvector2D(8, 0));
  v->getAenderungDerPosition().abmelden(&behandler);
  EXPECT_EQ(zeuge.positionen, (std::vector<CIntvector2D>{CIntvector2D(88, 60)}));
  EXPECT_TRUE(v->getSollGezeigtWerden());
  const CFloatRechteck prozent = CRechteckeVerzeichnis().getRechteck("TestFenster");
  EXPECT_FLOAT_EQ(prozent.getLinks(), 11.0f);
  EXPECT_FLOAT_EQ(prozent.getOben(), 10.0f);
  EXPECT_FLOAT_EQ(prozent.getBreite(), 20.0f);
  EXPECT_FLOAT_EQ(prozent.getHoehe(), 20.0f);
}

TEST_F(CTViewTest, ScrollenLaesstEineRealeZeichenflaecheUndIhrenTeilbaumUnberuehrt)
{
  CProtokollView * real = kind("R", CRechteck(0, 0, 100, 100));
  CProtokollView * drin = kind("D", CRechteck(0, 0, 10, 10));
  u.manager->getGUIFabrik()->dekoriereReal(real, CFloatVektor2D(1.0f, 1.0f));
  real->fuegeZu(drin);
  CProtokollView * virtuell = kind("V", CRechteck(0, 0, 100, 100));
  wurzel().fuegeZu(real);
  wurzel().fuegeZu(virtuell);
  wurzel().setzeDieScrollVerschiebungDerViewUm(CIntvector2D(0, -5));
  EXPECT_EQ(real->getScrollVerschiebung(), CIntvector2D(0, 0));
  EXPECT_EQ(drin->getScrollVerschiebung(), CIntvector2D(0, 0));
  // The root has a real surface too: nothing moved. A virtual subtree does scroll.
  virtuell->setzeDieScrollVerschiebungDerViewUm(CIntvector2D(0, -5));
  EXPECT_EQ(virtuell->getScrollVerschiebung(), CIntvector2D(0, -5));
}

TEST_F(CTViewTest, ZeichnenNurWennSichtbarFuellenImmer)
{
  CProtokollView * v = kind("V", CRechteck(10, 20, 30, 40));
  wurzel().fuegeZu(v);
  IGrafikObjekt & bild = u.grafik.produziereGrafikObjektARGB(8, 8, 0, false);
  v->setSichtbar(false);
  u.grafik.aufrufe.clear();
  v->malen(bild, 0, 0, 0xFFFFFFFFu);
  EXPECT_EQ(v->textOut(L"x", 0, 0, 0xFFFFFFFFu, 0, 12), 0);
  EXPECT_TRUE(u.grafik.aufrufe.empty());
  v->setSichtbar(true);
  v->malen(bild, 1, 2, 0xFFFFFFFFu);
  EXPECT_EQ(v->textOut(L"x", 0, 0, 0xFF000000u, 0, 12), 12);
  ASSERT_EQ(u.grafik.aufrufe.size(), 2u);
  EXPECT_EQ(u.grafik.aufrufe[0].x, 11.0f);
  EXPECT_EQ(u.grafik.aufrufe[0].y, 22.0f);
  EXPECT_EQ(u.grafik.aufrufe[0].klipp, CRechteck(10, 20, 30, 40));
}

TEST_F(CTViewTest, ToolTipTextSetztNurDieVierParameterUndDenZeilenumbruchEin)
{
  CProtokollView v("V", CRechteck(0, 0, 10, 10), protokoll);
  v.setToolTip("Wort%1 %Z%3%x%%2%");
  v.setToolTipParameter1(L"<%2>");
  v.setToolTipParameter2(L"zwei");
  v.setToolTipParameter3(L"drei");
  // Without a translation the key itself is the text. "%x" and "%%" vanish whole, so the "2" after
  // them stays a plain character; a trailing percent sign is dropped.
  EXPECT_EQ(v.getToolTipText(), L"Wort<%2> \ndrei2");
}

// With a dictionary, a view whose key it does not know (a layout name such as "StatistikGruppe2",
// or the "OhneNamen" of a rectangle made from figures) shows no tooltip rather than the bare key.
TEST_F(CTViewTest, ToolTipNurMitEinemTextDesWoerterbuchs)
{
  u.wurzel().schreibe("benutzer/config/TexteDeutsch_code_auto.txt", "{\n\"Bekannt\"\n}\n");
  u.wurzel().schreibe("benutzer/config/TexteDeutsch_uni_auto.txt", wideNachUtf16le(L"{\r\n\"Ein Text\"\r\n}\r\n", true));
  CUebersetzer::reset();
  const CUebersetzer woerterbuch("TexteDeutsch");
  ASSERT_EQ(CUebersetzer::getAnzahlEintraege(), 1);
  CProtokollView v("V", CRechteck(0, 0, 10, 10), protokoll);
  v.setToolTip("Bekannt");
  EXPECT_EQ(v.getToolTipText(), L"Ein Text");
  for (const char * schluessel : {"StatistikGruppe2", "OhneNamen", "unbekannt"})
  {
    v.setToolTip(schluessel);
    EXPECT_EQ(v.getToolTipText(), L"") << schluessel;
  }
  CUebersetzer::reset();
}

// The statistics charts on the recording engine: the bars' rectangles for their values, the scale and
// labels of the three chart kinds, the week labels from the game's calendar, and that a bar is rebuilt
// only when its own value changes.

#include "foundation/CProzentWert.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "gui/framework/menus/AStatistikViewAnzahl.h"
#include "gui/framework/menus/AStatistikViewBilanz.h"
#include "gui/framework/menus/AStatistikViewProzent.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CStatistikBalken.h"
#include "gui/windows/CStatistikBalkenBilanz.h"
#include "gui/windows/CStatistikBalkenGruppe.h"
#include "simulation/core/tests/CTestSimulation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace
{
// A chart of the kind with three named pictures, its nine-value update opened to the tests.
template <class TArt>
class CTestStatistikView : public TArt
{
public:
  CTestStatistikView(IGrafikObjekt * a, IGrafikObjekt * b, IGrafikObjekt * c)
    : TArt(CViewRechteck(CRechteck(0, 0, 400, 200)))
  {
    this->initialisiere(a, b, c);
  }
  using TArt::aktualisiere;
  using TArt::getProzent;

  std::array<AStatistikBalken *, 9> balken() const
  {
    return {this->mpGruppe1->getBalken1(), this->mpGruppe1->getBalken2(), this->mpGruppe1->getBalken3(),
            this->mpGruppe2->getBalken1(), this->mpGruppe2->getBalken2(), this->mpGruppe2->getBalken3(),
            this->mpGruppe3->getBalken1(), this->mpGruppe3->getBalken2(), this->mpGruppe3->getBalken3()};
  }
  // The shown height of each bar in pixels of its 100-pixel group, -1 for a bar not yet shown.
  std::vector<int> hoehen() const
  {
    std::vector<int> h;
    for (AStatistikBalken * b : balken())
      h.push_back(b->getBalken() != nullptr ? b->getBalken()->getHoehe() : -1);
    return h;
  }
  std::vector<std::wstring> skala() const
  {
    return {this->getMaxWertTextFeld()->getText(), this->getMittelWertTextFeld()->getText(),
            this->getMinWertTextFeld()->getText()};
  }
  std::vector<std::wstring> wochen() const
  {
    return {this->getGruppe1TextFeld()->getText(), this->getGruppe2TextFeld()->getText(),
            this->getGruppe3TextFeld()->getText()};
  }
};

// Counts the views that end: every rebuilt bar ends its picture view.
class CViewEndeZaehler : public CEreignisVerbindung1<IView *>
{
public:
  void aufrufen(IView *) override { ++anzahl; }
  int anzahl = 0;
};

class StatistikViewTest : public ::testing::Test
{
protected:
  StatistikViewTest()
  {
    CRechteckeVerzeichnis layout;
    // Each group is 100 by 100 pixels of the 400 by 200 chart, so a bar's pixels are its percent.
    layout.setRechteck("StatistikGruppe1", CFloatRechteck(10.0f, 0.0f, 25.0f, 50.0f));
    layout.setRechteck("StatistikGruppe2", CFloatRechteck(40.0f, 0.0f, 25.0f, 50.0f));
    layout.setRechteck("StatistikGruppe3", CFloatRechteck(70.0f, 0.0f, 25.0f, 50.0f));
    layout.setRechteck("StatistikMaxWertText", CFloatRechteck(0.0f, 0.0f, 10.0f, 10.0f));
    umgebung.grafik.dateiGroessen = {{"a.png", {4, 4}}, {"b.png", {4, 4}}, {"c.png", {4, 4}}};
    for (const char * name : {"a.png", "b.png", "c.png"})
      bilder.push_back(&umgebung.grafik.produziereGrafikObjektAusDatei(std::string(name), 0, true, nullptr));
  }

  CPavrinTestUmgebung umgebung;
  std::vector<IGrafikObjekt *> bilder;
};
} // namespace

TEST_F(StatistikViewTest, BalkenRechteckeFuerIhreWerte)
{
  CStatistikBalken hoch(CViewRechteck(CRechteck(0, 0, 50, 200)));
  CStatistikBalkenBilanz bilanz(CViewRechteck(CRechteck(0, 0, 50, 200)));
  struct SFall
  {
    double wert;
    CRechteck hoch;
    CRechteck bilanz;
  };
  // 99.9 % is cut to 99 before scaling; -37 % halves to 18.5 % below the middle line (37 pixels).
  const std::vector<SFall> faelle = {
    {0.0, CRechteck(0, 200, 50, 0), CRechteck(0, 100, 50, 0)},
    {1.0, CRechteck(0, 0, 50, 200), CRechteck(0, 0, 50, 100)},
    {1.5, CRechteck(0, 0, 50, 200), CRechteck(0, 0, 50, 100)},
    {2.5, CRechteck(0, 0, 50, 200), CRechteck(0, 0, 50, 100)},
    {-0.2, CRechteck(0, 200, 50, 0), CRechteck(0, 100, 50, 20)},
    {-1.0, CRechteck(0, 200, 50, 0), CRechteck(0, 100, 50, 100)},
    {-0.37, CRechteck(0, 200, 50, 0), CRechteck(0, 100, 50, 37)},
    {0.999, CRechteck(0, 2, 50, 198), CRechteck(0, 1, 50, 99)},
  };
  for (const SFall & f : faelle)
  {
    EXPECT_EQ(static_cast<CRechteck>(hoch.berechneRechteck(CProzentWert(f.wert))), f.hoch) << f.wert;
    EXPECT_EQ(static_cast<CRechteck>(bilanz.berechneRechteck(CProzentWert(f.wert))), f.bilanz) << f.wert;
  }
}

TEST_F(StatistikViewTest, GruppeStelltDreiBalkenNebeneinander)
{
  CStatistikBalkenGruppe gruppe(CViewRechteck(CRechteck(0, 0, 1000, 50)));
  const std::vector<AStatistikBalken *> balken = {gruppe.getBalken1(), gruppe.getBalken2(), gruppe.getBalken3()};
  const std::vector<int> links = {80, 390, 700};
  for (std::size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(static_cast<CRechteck>(balken[i]->getViewRechteck()), CRechteck(links[i], 0, 220, 50));
    EXPECT_EQ(balken[i]->getBalken(), nullptr) << "no value shown yet";
  }
  EXPECT_EQ(gruppe.getUnterViewListe(), (std::list<IUnterView *>{balken[0], balken[1], balken[2]}));
}

TEST_F(StatistikViewTest, AnzahlSkalaBeschriftungUndBalken)
{
  CTestStatistikView<AStatistikViewAnzahl> view(bilder[0], bilder[1], bilder[2]);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{L"XXX%", L"XXX%", L"XXX%"}));
  EXPECT_EQ(view.hoehen(), std::vector<int>(9, -1));

  view.aktualisiere(0, 3, 7, 12, 5, 0, 1, 1, 2);
  EXPECT_EQ(view.getMaxWert(), 20);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{L"20", L"10", L"0"}));
  EXPECT_EQ(view.hoehen(), (std::vector<int>{0, 15, 35, 60, 25, 0, 5, 5, 10}));
  // Bar k of every group shows picture k.
  for (std::size_t i = 0; i < 9; ++i)
    EXPECT_EQ(view.balken()[i]->getBalken()->getHintergrundGrafikZeiger(), bilder[i % 3]) << i;

  view.aktualisiere(0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(view.getMaxWert(), 10);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{L"10", L"5", L"0"}));
  EXPECT_EQ(view.hoehen(), std::vector<int>(9, 0));

  // Negative counts would round the scale to 0 and divide by it; the scale stays at 10.
  view.aktualisiere(-12, -15, -9, -18, -10, -11, -13, -14, -16);
  EXPECT_EQ(view.getMaxWert(), 10);
  EXPECT_EQ(view.hoehen(), std::vector<int>(9, 0));
}

TEST_F(StatistikViewTest, SkalenSchrittUndAnteil)
{
  const std::vector<std::pair<int, int>> stufen = {{-8, 10}, {0, 10}, {10, 10}, {11, 20}, {95, 100},
                                                   {100, 100}, {101, 110}, {-9, 0}, {-18, 0}, {-19, -10}};
  for (const auto & [wert, stufe] : stufen)
  {
    int w = wert;
    AStatistikView::rundeAngemessenHoch(w);
    EXPECT_EQ(w, stufe) << wert;
  }
  CTestStatistikView<AStatistikViewBilanz> view(bilder[0], bilder[1], bilder[2]);
  view.aktualisiere(40, 0, 0, 0, 0, 0, 0, 0, 0);
  ASSERT_EQ(view.getMaxWert(), 40);
  EXPECT_EQ(view.getProzent(10).getWertAlsInt(), 25);
  EXPECT_EQ(view.getProzent(39).getWertAlsInt(), 97);
  EXPECT_EQ(view.getProzent(-20).getWertAlsInt(), -50);
  // Amounts beyond 21474836 would overflow value x 100 in 32 bits.
  view.aktualisiere(30000000, -30000000, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(view.getProzent(30000000).getWertAlsInt(), 100);
  EXPECT_EQ(view.getProzent(-15000000).getWertAlsInt(), -50);
}

TEST_F(StatistikViewTest, BilanzSymmetrischMitNegativenWerten)
{
  CTestStatistikView<AStatistikViewBilanz> view(bilder[0], bilder[1], bilder[2]);
  view.aktualisiere(500, -1200, 300, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(view.getMaxWert(), 1200);
  EXPECT_EQ(view.getMinWert(), -1200);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{Int2Geld(1200), Int2Geld(0), Int2Geld(-1200)}));
  // 500 of 1200 is 41 %: 20.5 of the 100-pixel group above the middle line, rounded to 21 pixels.
  const auto balken = view.balken();
  EXPECT_EQ(static_cast<CRechteck>(balken[0]->getBalken()->getViewRechteck()), CRechteck(0, 30, 22, 21));
  EXPECT_EQ(static_cast<CRechteck>(balken[1]->getBalken()->getViewRechteck()), CRechteck(0, 50, 22, 50));
  EXPECT_EQ(static_cast<CRechteck>(balken[2]->getBalken()->getViewRechteck()), CRechteck(0, 38, 22, 13));

  // All negative: the top starts at 0 and becomes the largest absolute value, raised.
  view.aktualisiere(-5, -33, -7, -1, -2, -3, -4, -6, -8);
  EXPECT_EQ(view.getMaxWert(), 40);
  EXPECT_EQ(view.getMinWert(), -40);
}

TEST_F(StatistikViewTest, ProzentBehaeltSeineSkala)
{
  CTestStatistikView<AStatistikViewProzent> view(bilder[0], bilder[1], bilder[2]);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{L"100%", L"50%", L"0%"}));
  view.aktualisiere(55, 0, 100, 150, -20, 1, 2, 3, 4);
  EXPECT_EQ(view.skala(), (std::vector<std::wstring>{L"100%", L"50%", L"0%"}));
  EXPECT_EQ(view.getMaxWert(), 100);
  EXPECT_EQ(view.hoehen(), (std::vector<int>{55, 0, 100, 100, 0, 1, 2, 3, 4}));
}

TEST_F(StatistikViewTest, GleicheWerteBauenNichtsNeu)
{
  CViewEndeZaehler ende;
  umgebung.manager->getGUIFabrik()->getEreignisViewZerstoerung().anmelden(&ende);
  {
    CTestStatistikView<AStatistikViewProzent> view(bilder[0], bilder[1], bilder[2]);
    view.aktualisiere(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(ende.anzahl, 0);
    view.aktualisiere(1, 2, 3, 4, 5, 6, 7, 8, 9);
    EXPECT_EQ(ende.anzahl, 0) << "the same values rebuild no bar";
    CHintergrundGrafikDekorierer * unveraendert = view.balken()[0]->getBalken();
    view.aktualisiere(1, 2, 3, 4, 50, 6, 7, 8, 9);
    // Only the changed bar is rebuilt: its picture view ends with the view inside it.
    EXPECT_EQ(ende.anzahl, 2);
    EXPECT_EQ(view.balken()[0]->getBalken(), unveraendert);
    EXPECT_EQ(view.hoehen()[4], 50);

    // A new picture shows only from the next changed value.
    view.getGruppe1()->setzeGrafiken(bilder[2], bilder[2], bilder[2]);
    view.aktualisiere(1, 2, 3, 4, 50, 6, 7, 8, 9);
    EXPECT_EQ(view.balken()[0]->getBalken()->getHintergrundGrafikZeiger(), bilder[0]);
    view.aktualisiere(10, 2, 3, 4, 50, 6, 7, 8, 9);
    EXPECT_EQ(view.balken()[0]->getBalken()->getHintergrundGrafikZeiger(), bilder[2]);
  }
  umgebung.manager->getGUIFabrik()->getEreignisViewZerstoerung().abmelden(&ende);
  // The pictures are shared: no bar gave one back.
  for (IGrafikObjekt * bild : bilder)
    EXPECT_EQ(umgebung.grafik.anzahlRecycle(bild), 0);
}

TEST_F(StatistikViewTest, WochenBeschriftungAusDemKalender)
{
  CTestStatistikView<AStatistikViewAnzahl> view(bilder[0], bilder[1], bilder[2]);
  EXPECT_EQ(view.wochen(), (std::vector<std::wstring>(3, L"XXXXXXXXXXX"))) << "until the first values";
  view.aktualisiere(1, 1, 1, 1, 1, 1, 1, 1, 1);
  EXPECT_EQ(view.wochen(), (std::vector<std::wstring>(3, L""))) << "no game, no weeks";

  CTestSimulation simulation;
  const auto bisWoche = [&](std::uint32_t woche)
  {
    while (simulation.getZeit().getWocheSeitBeginnAlsInt() < woche)
      simulation.getZeit().einSchritt();
  };
  const std::vector<std::pair<std::uint32_t, std::vector<std::wstring>>> faelle = {
    {1, {L"", L"", L""}},
    {2, {L"", L"", L"1. Woche"}},
    {3, {L"", L"1. Woche", L"2. Woche"}},
    {10, {L"7. Woche", L"8. Woche", L"9. Woche"}},
  };
  for (const auto & [woche, texte] : faelle)
  {
    bisWoche(woche);
    view.aktualisiere(1, 1, 1, 1, 1, 1, 1, 1, 1);
    EXPECT_EQ(view.wochen(), texte) << woche;
  }
}

// The tooltip window on the recording engine, whose texts are as high as their text size: where it
// stands and how high it is for a text, that it follows the view that took the mouse, and that an
// empty text hides it.

#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/surfaces/CZeichenflaeche.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/views/CTextFeld.h"

#include <gtest/gtest.h>

namespace
{
// Opens the tooltip's surface to the tests.
class CTestToolTip : public CToolTip
{
public:
  using CToolTip::CToolTip;
  CIntvector2D klippGroesse() const { return getZeichenflaeche().getZeichenflaechenKlipp().getGroesse(); }
};

class CToolTipHauptView : public AHauptView
{
};

class ToolTipTest : public ::testing::Test
{
protected:
  ToolTipTest()
  {
    CRechteckeVerzeichnis().setRechteck("ToolTipText", CFloatRechteck(5.0f, 10.0f, 90.0f, 80.0f));
    tip = new CTestToolTip(CViewRechteck(CRechteck(10, 400, 300, 100)));
    umgebung.manager->getGUIFabrik()->dekoriereRealARGB(tip, CFloatVektor2D(1.0f, 1.0f));
    haupt.fuegeZu(tip);
    haupt.setToolTip("");
    // Two views with tooltip keys (the dictionary has none, so the key is the text) and one without.
    links = neueView(CRechteck(0, 0, 200, 200), "Links");
    rechts = neueView(CRechteck(200, 0, 200, 200), "Rechts");
    ohne = neueView(CRechteck(400, 0, 200, 200), "");
  }

  CTView * neueView(const CRechteck & r, const std::string & toolTip)
  {
    auto * v = new CTView(CViewRechteck(r));
    v->setToolTip(toolTip);
    haupt.fuegeZu(v);
    return v;
  }
  void maus(int x, int y)
  {
    CMausZustand m;
    m.setX(x);
    m.setY(y);
    m.setRelativeMausPosition(CIntvector2D(x, y));
    haupt.verteileMausEingabe(&m);
  }

  CPavrinTestUmgebung umgebung;
  CToolTipHauptView haupt;
  CTestToolTip * tip = nullptr;
  CTView * links = nullptr;
  CTView * rechts = nullptr;
  CTView * ohne = nullptr;
};
} // namespace

TEST_F(ToolTipTest, AufbauTextRechteckImFenster)
{
  EXPECT_FALSE(tip->getWillDieEingabeHaben());
  // Nothing stands in the corner before the pointer has touched a view.
  EXPECT_FALSE(tip->istSichtbar());
  EXPECT_EQ(tip->getTextFeld().getText(), L"Test");
  EXPECT_EQ(tip->getTextVersatz(), CIntvector2D(15, 10));
  // The framed box covers the whole window; the text field lies in it at the text rectangle.
  ASSERT_EQ(tip->getUnterViewListe().size(), 1u);
  EXPECT_EQ(static_cast<CRechteck>(tip->getUnterViewListe().front()->getViewRechteck()), CRechteck(0, 0, 300, 100));
  EXPECT_EQ(tip->getTextFeld().getPosition(), CIntvector2D(15, 10));
  EXPECT_EQ(tip->getTextFeld().getGroesse(), CIntvector2D(270, 80));
  EXPECT_NE(std::find(umgebung.grafik.geladeneDateien.begin(), umgebung.grafik.geladeneDateien.end(),
                      "%Ingamemenue%blenden/tooltipp.png"),
            umgebung.grafik.geladeneDateien.end());
}

TEST_F(ToolTipTest, FolgtDerViewUnterDerMaus)
{
  // A text 30 pixels high: the window keeps its left edge, width and bottom edge (500) and is the
  // text plus the margin of 10 above and below it high.
  tip->getTextFeld().setTextGroesse(30);
  maus(50, 50);
  EXPECT_TRUE(tip->istSichtbar());
  EXPECT_EQ(tip->getTextFeld().getText(), L"Links");
  EXPECT_EQ(tip->getPosition(), CIntvector2D(10, 450));
  EXPECT_EQ(tip->klippGroesse(), CIntvector2D(300, 50));
  EXPECT_EQ(tip->getTextFeld().getGroesse(), CIntvector2D(270, 30));
  EXPECT_EQ(tip->getUnterViewListe().front()->getGroesse(), CIntvector2D(300, 50)) << "the frame shows whole";

  // Another view, another text and height, in the same frame.
  tip->getTextFeld().setTextGroesse(12);
  maus(250, 50);
  EXPECT_EQ(tip->getTextFeld().getText(), L"Rechts");
  EXPECT_EQ(tip->getPosition(), CIntvector2D(10, 468));
  EXPECT_EQ(tip->klippGroesse(), CIntvector2D(300, 32));

  // A view without a text hides the window at once and empties it.
  maus(450, 50);
  EXPECT_FALSE(tip->istSichtbar());
  EXPECT_EQ(tip->getTextFeld().getText(), L"");

  // A text as high as the whole text field gives exactly the layout rectangle.
  tip->getTextFeld().setTextGroesse(80);
  maus(50, 50);
  EXPECT_TRUE(tip->istSichtbar());
  EXPECT_EQ(tip->getPosition(), CIntvector2D(10, 400));
  EXPECT_EQ(tip->klippGroesse(), CIntvector2D(300, 100));
}

TEST_F(ToolTipTest, ViewsOhneMausWunschMeldenSichNicht)
{
  // A text field over the left view takes no mouse: the left view beneath it announces itself.
  auto * feld = new CTextFeld(CRechteck(0, 0, 100, 100), 0xFF000000u, 0);
  feld->setToolTip("Feld");
  haupt.fuegeZu(feld);
  maus(50, 50);
  EXPECT_EQ(tip->getTextFeld().getText(), L"Links");
  // Over the tooltip itself the mouse reaches the view beneath it; here only the root, which has
  // no tooltip text.
  maus(20, 480);
  EXPECT_FALSE(tip->istSichtbar());
}

// Every button of the staff windows says what it does: the builder's, the adviser's and the staff
// overview's windows are opened on the shipped beach map, the mouse rests on each of their visible
// buttons in turn, and the tooltip window must then be up, carry the dictionary's text for that button
// (never a bare layout key) and show it as dark letters on its light ground in the drawn frame.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/controls/CGrundKnopf.h"
#include "gui/framework/controls/CToolTip.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBerater.h"
#include "simulation/staff/CBeraterFabrik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
struct SKnopfAufDemSchirm
{
  CGrundKnopf * knopf;
  CIntvector2D mitte; // on screen
};

class KnopfHinweiseDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  KnopfHinweiseDisplayTest() : CSpielFensterDisplayTestBasis("KnopfHinweise") {}

  // Every button that a player can see right now, with the middle of its visible part on screen.
  void sammleKnoepfe(IView & view, const CIntvector2D & ursprung, std::vector<SKnopfAufDemSchirm> & knoepfe)
  {
    for (IUnterView * kind : view.getUnterViewListe())
    {
      if (!kind->istSichtbar())
        continue;
      const CIntvector2D position = ursprung + kind->getPosition();
      if (auto * knopf = dynamic_cast<CGrundKnopf *>(kind))
      {
        const CIntvector2D mitte = position + CIntvector2D(knopf->getBreite() / 2, knopf->getHoehe() / 2);
        if (imFenster(mitte))
          knoepfe.push_back({knopf, mitte});
      }
      sammleKnoepfe(*kind, position, knoepfe);
    }
  }

  // Dark pixels inside the tooltip window, its frame left out: the letters of its text.
  int buchstabenPixel(const std::vector<D3DCOLOR> & pixel, CToolTip & tip)
  {
    const CRechteck r(tip.getPositionX() + 4, tip.getPositionY() + 4, tip.getBreite() - 8,
                      tip.getTextFeld().getHoehe() + 2 * tip.getTextVersatz().getY() - 8);
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        if (x < 0 || y < 0 || x >= fensterBreite || y >= fensterHoehe)
          continue;
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        n += ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 200 ? 1 : 0;
      }
    return n;
  }

  // The tooltip's box lies whole on the screen above the status bar, its frame drawn all round, and
  // its letters stand inside the frame with a margin, the first one too.
  void pruefeLage(const std::vector<D3DCOLOR> & pixel, CToolTip & tip, const std::string & wo)
  {
    const int hoehe = tip.getTextFeld().getHoehe() + 2 * tip.getTextVersatz().getY();
    const CRechteck kasten(tip.getPositionX(), tip.getPositionY(), tip.getBreite(), hoehe);
    const int leisteOben =
      ProzentToPixel(CRechteckeVerzeichnis().getRechteck("StatusLeiste"), fensterBreite, fensterHoehe).getPositionY();
    EXPECT_GE(kasten.getPositionX(), 0) << wo;
    EXPECT_GE(kasten.getPositionY(), 0) << wo;
    EXPECT_LE(kasten.getPositionX() + kasten.getBreite(), fensterBreite) << wo;
    EXPECT_LE(kasten.getPositionY() + hoehe, leisteOben) << wo << ": under the status bar";
    const auto farbe = [&](int x, int y) { return pixel[static_cast<std::size_t>(y * fensterBreite + x)]; };
    const auto dunkel = [](D3DCOLOR c) { return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) < 200; };
    // The frame's brown in the middle of the bottom edge.
    bool rand = false;
    for (int y = kasten.getPositionY() + hoehe - 4; y < kasten.getPositionY() + hoehe; ++y)
    {
      const D3DCOLOR c = farbe(kasten.getPositionX() + kasten.getBreite() / 2, y);
      const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
      rand = rand || (r > b + 40 && r < 170 && g < 130);
    }
    EXPECT_TRUE(rand) << wo << ": the box's lower edge is not drawn";
    // The letters: dark pixels between the frame's sides, none on the frame's left quarter-inset.
    int links = fensterBreite;
    for (int y = kasten.getPositionY() + 2; y < kasten.getPositionY() + hoehe - 2; ++y)
      for (int x = kasten.getPositionX() + 2; x < kasten.getPositionX() + kasten.getBreite() - 2; ++x)
        if (dunkel(farbe(x, y)))
          links = std::min(links, x);
    EXPECT_GE(links, kasten.getPositionX() + tip.getTextVersatz().getX() / 2) << wo << ": the first letter on the frame";
  }

  // The mouse rests on each button of the open windows; each must say something readable.
  void pruefeAlleKnoepfe(const char * fenster)
  {
    bild("knopfhinweise_vorher");
    std::vector<SKnopfAufDemSchirm> knoepfe;
    sammleKnoepfe(*anwendung->getSpieloberflaeche(), CIntvector2D(0, 0), knoepfe);
    ASSERT_GT(knoepfe.size(), 2u) << fenster;
    CToolTip & tip = *anwendung->getSpieloberflaeche()->getToolTip();
    for (const SKnopfAufDemSchirm & k : knoepfe)
    {
      maus(k.mitte, false, false);
      const std::string schluessel = k.knopf->getViewRechteck().getName();
      const std::string wo = std::string(fenster) + ": button at " + std::to_string(k.mitte.getX()) + "," +
                             std::to_string(k.mitte.getY()) + " with key \"" + schluessel + "\"";
      // Some view under the mouse answered, and it is the button or a view inside it.
      ASSERT_TRUE(tip.istSichtbar()) << wo;
      const std::wstring text = tip.getTextFeld().getText();
      EXPECT_EQ(text, k.knopf->getToolTipText()) << wo;
      EXPECT_FALSE(text.empty()) << wo;
      // A key without a dictionary entry comes back as itself.
      EXPECT_NE(text, std::wstring(schluessel.begin(), schluessel.end())) << wo;
      const std::vector<D3DCOLOR> pixel = bild("knopfhinweise_knopf");
      EXPECT_GT(buchstabenPixel(pixel, tip), 20) << wo;
      pruefeLage(pixel, tip, wo);
    }
  }

  template <typename TFabrik> auto & stelleEin(TFabrik & fabrik)
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    auto & angestellter = *fabrik.produziere(*fabrik.getPrototypListe().front());
    angestellter.setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(&angestellter);
    return angestellter;
  }
};
} // namespace

TEST_F(KnopfHinweiseDisplayTest, BauarbeiterFenster)
{
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().setStartGeld(1000000);
  CBauarbeiter & bauarbeiter = stelleEin(AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik());
  zustand().oeffneMenueAngestellter(&bauarbeiter);
  ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  pruefeAlleKnoepfe("builder, idle");
  // On his way, his busy page with its cancel button.
  bauarbeiter.schickeZuKoordinate(CKoordinate(1, 1));
  pruefeAlleKnoepfe("builder, busy");
}

TEST_F(KnopfHinweiseDisplayTest, BeraterFenster)
{
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().setStartGeld(1000000);
  CBerater & berater = stelleEin(AWegeSystemKlient::getWegeSystem().getBeraterFabrik());
  zustand().oeffneMenueAngestellter(&berater);
  pruefeAlleKnoepfe("adviser");
}

TEST_F(KnopfHinweiseDisplayTest, PersonalUebersicht)
{
  zustand().oeffneMenue(MENUE_AngestelltenUebersicht);
  pruefeAlleKnoepfe("staff overview");
}

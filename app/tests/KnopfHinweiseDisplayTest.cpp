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

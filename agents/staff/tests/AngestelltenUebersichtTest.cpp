// The staff overview of a running game on the shipped free beach map, opened through the office.

#include "agents/commands/CAgentenBefehlEinstellen.h"
#include "agents/commands/tests/AgentenTestHilfen.h"
#include "agents/office/CBuero.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "agents/staff/CAngestelltenUebersichtMenueAktionen.h"
#include "agents/staff/CAngestelltenUebersichtMenueEinstellen.h"
#include "agents/staff/CAngestelltenUebersichtMenueKonkurrenz.h"
#include "agents/statistics/CStatistikViewAlleAngestellten.h"
#include "agents/statistics/CStatistikViewBauarbeiter.h"
#include "agents/statistics/CStatistikViewSpione.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "foundation/CUText.h"
#include "gui/framework/views/CTextFeld.h"
#include "simulation/commands/CSimulationsBefehlAngestelltenEinstellen.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"

#include <string>

namespace
{
std::wstring uebersichtSumme(const CAngestelltenPool & pool)
{
  const int n = pool.getAnzahlAllerAngestellter();
  return std::to_wstring(n) + L" (" + std::to_wstring(pool.getMaximaleAnzahlAngestellte() - n) + L" " +
         CUText("Angestellte frei").getText() + L")";
}

void uebersichtEinstellen(ISpieler * spieler, const char * art)
{
  CSimulationsBefehlAngestelltenEinstellen befehl(spieler, art);
  befehl.fuehreAus();
}
} // namespace

TEST(AngestelltenUebersichtTest, BueroOeffnetDieUebersichtMitDenZahlenDesSpiels)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  spiel.fabrik.reset();
  CBuero buero(*spiel.wurzel);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  const CAngestelltenPool & pool = *lokal.getAngestelltenPoolConst();
  uebersichtEinstellen(&lokal, "Bauarbeiter");
  uebersichtEinstellen(&lokal, "Spion");
  // An opponent at another machine: the second player of the list.
  CNetzwerkSpieler * gegner = CNetzwerkSpieler::newNetzwerkSpieler(7);
  ASSERT_EQ(ASpieler::getSpielerListe().size(), 2u);

  spiel.zustand->oeffneMenue(MENUE_AngestelltenUebersicht);
  CAngestelltenUebersichtMenue * menue = buero.getAngestelltenUebersichtMenue();
  ASSERT_NE(menue, nullptr);
  CAngestelltenUebersichtMenueEinstellen * einstellen = menue->getSeiteEinstellen();
  EXPECT_TRUE(einstellen->istSichtbar());
  EXPECT_FALSE(menue->getSeiteAktionen()->istSichtbar());
  EXPECT_FALSE(menue->getSeiteKonkurrenz()->istSichtbar());
  EXPECT_EQ(einstellen->getViewRechteck().getBreite(), menue->getSeiteKonkurrenz()->getViewRechteck().getBreite());

  // The hire page: the pool's counts, the total with the free places.
  const int anzahlen[4] = {pool.getAnzahlBauarbeiter(), pool.getAnzahlAnimateure(), pool.getAnzahlBerater(),
                           pool.getAnzahlSpione()};
  for (int art = 0; art < 4; ++art)
    EXPECT_EQ(einstellen->getAnzahlText(art)->getText(), std::to_wstring(anzahlen[art])) << art;
  EXPECT_GE(anzahlen[0], 1);
  EXPECT_EQ(einstellen->getAlleText()->getText(), uebersichtSumme(pool));

  // The entertainers' hire button hires through the command; the page follows the pool's event.
  spiel.druecke(*dynamic_cast<CAgentenBefehlEinstellen *>(einstellen->getEinstellenBefehl(1))->getKnopf());
  EXPECT_EQ(pool.getAnzahlAnimateure(), anzahlen[1] + 1);
  EXPECT_EQ(einstellen->getAnzahlText(1)->getText(), std::to_wstring(anzahlen[1] + 1));
  EXPECT_EQ(einstellen->getAlleText()->getText(), uebersichtSumme(pool));

  // The competitors' page: one row per player in player order, the local player's in its row.
  CAngestelltenUebersichtMenueKonkurrenz * konkurrenz = menue->getSeiteKonkurrenz();
  int zeile = 1;
  for (ISpieler * spieler : ASpieler::getSpielerListe())
  {
    if (zeile > 4)
      break;
    const CAngestelltenPool & p = *spieler->getAngestelltenPoolConst();
    ASSERT_NE(konkurrenz->getZelle(zeile, 0), nullptr) << zeile;
    EXPECT_NE(konkurrenz->getSpielerIkone(zeile), nullptr);
    EXPECT_EQ(konkurrenz->getZelle(zeile, 0)->getText(), std::to_wstring(p.getAnzahlBauarbeiter()));
    EXPECT_EQ(konkurrenz->getZelle(zeile, 2)->getText(), std::to_wstring(p.getAnzahlBerater()));
    EXPECT_EQ(konkurrenz->getZelle(zeile, 4)->getText(), uebersichtSumme(p));
    ++zeile;
  }
  for (; zeile <= 4; ++zeile)
  {
    EXPECT_EQ(konkurrenz->getZelle(zeile, 0), nullptr) << "no row beyond the players";
    EXPECT_EQ(konkurrenz->getSpielerIkone(zeile), nullptr);
  }

  // An opponent's hire changes the hire page not, the competitors' row of the opponent at once.
  const std::wstring vorher = einstellen->getAlleText()->getText();
  const std::wstring lokaleZeile = konkurrenz->getZelle(1, 4)->getText();
  uebersichtEinstellen(gegner, "Berater");
  ASSERT_EQ(gegner->getAngestelltenPoolConst()->getAnzahlBerater(), 1);
  EXPECT_EQ(einstellen->getAlleText()->getText(), vorher);
  EXPECT_EQ(einstellen->getAnzahlText(2)->getText(), std::to_wstring(anzahlen[2]));
  EXPECT_EQ(konkurrenz->getZelle(2, 2)->getText(), L"1");
  EXPECT_EQ(konkurrenz->getZelle(2, 4)->getText(), uebersichtSumme(*gegner->getAngestelltenPoolConst()));
  EXPECT_EQ(konkurrenz->getZelle(1, 4)->getText(), lokaleZeile);

  // Another menu deletes the overview; later hires reach no page of it.
  spiel.zustand->oeffneMenue(MENUE_Manager);
  EXPECT_EQ(buero.getAngestelltenUebersichtMenue(), nullptr);
  EXPECT_EQ(buero.getAgentenBefehlsFabrik()->getAnzahlBefehle(), 0) << "the hire buttons went back";
  uebersichtEinstellen(&lokal, "Berater");
  spiel.zustand->oeffneMenue(MENUE_AngestelltenUebersicht);
  ASSERT_NE(buero.getAngestelltenUebersichtMenue(), nullptr);
  EXPECT_EQ(buero.getAngestelltenUebersichtMenue()->getSeiteEinstellen()->getAnzahlText(2)->getText(),
            std::to_wstring(pool.getAnzahlBerater()));
  spiel.zustand->oeffneMenue(MENUE_Kein);
  CNetzwerkSpieler::deleteNetzwerkSpieler(7);
}

TEST(AngestelltenUebersichtTest, AktivitaetenSeiteVerbindetNurDieGewaehlteArt)
{
  CAgentenTestSpiel spiel;
  ASSERT_TRUE(spiel.gestartet);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  uebersichtEinstellen(&lokal, "Bauarbeiter");
  CAngestelltenUebersichtMenue menue;
  CAngestelltenUebersichtMenueAktionen & seite = *menue.getSeiteAktionen();

  // All staff is chosen at once, and the shares are the present ones, not placeholders.
  EXPECT_EQ(seite.getAuswahlName(), "Alle");
  EXPECT_TRUE(seite.getSchalter(0)->getSchaltZustand());
  EXPECT_NE(dynamic_cast<CStatistikViewAlleAngestellten *>(seite.getStatistikView()), nullptr);
  const int kategorien[3] = {2, 1, 0}; // waiting, on the way, at work
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(seite.getAnteilText(i)->getText(),
              std::to_wstring(CAngestelltenUebersichtMenueAktionen::getAnteilAllerAngestellten(lokal, kategorien[i])) +
                L"%");

  // Builders: the chart and the shares of the builders.
  CHintergrundGrafikDekorierer * alt = seite.getStatistikAnzeige();
  spiel.druecke(*seite.getSchalter(1));
  EXPECT_EQ(seite.getAuswahlName(), "Bauarbeiter");
  EXPECT_NE(seite.getStatistikAnzeige(), alt);
  EXPECT_NE(dynamic_cast<CStatistikViewBauarbeiter *>(seite.getStatistikView()), nullptr);
  const auto & bauarbeiter = lokal.getStatistikWertBauarbeiter();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(seite.getAnteilText(i)->getText(), std::to_wstring(bauarbeiter.getAktuellenWert(kategorien[i])) + L"%");
  int inDerSeite = 0;
  for (IUnterView * kind : seite.getUnterViewListe())
    inDerSeite += kind == seite.getStatistikAnzeige() ? 1 : 0;
  EXPECT_EQ(inDerSeite, 1) << "the old display went, the new one is a child";

  // The chosen switch again changes nothing; spies replace the builders.
  CHintergrundGrafikDekorierer * bauarbeiterAnzeige = seite.getStatistikAnzeige();
  spiel.druecke(*seite.getSchalter(1));
  EXPECT_EQ(seite.getStatistikAnzeige(), bauarbeiterAnzeige);
  spiel.druecke(*seite.getSchalter(4));
  EXPECT_EQ(seite.getAuswahlName(), "Spione");
  EXPECT_NE(dynamic_cast<CStatistikViewSpione *>(seite.getStatistikView()), nullptr);

  // The choice survives a change of tab.
  menue.selektiereSchalter(3);
  menue.selektiereSchalter(2);
  EXPECT_EQ(seite.getAuswahlName(), "Spione");

  // Running the game fires the statistics' events: the shares follow the local player's.
  CSLSimulation::pausiere(false);
  for (int i = 0; i < 45; ++i)
    CSLSimulation::getSimulation().schritt();
  const auto & spione = lokal.getStatistikWertSpione();
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(seite.getAnteilText(i)->getText(), std::to_wstring(spione.getAktuellenWert(kategorien[i])) + L"%");
}

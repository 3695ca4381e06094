// The architect's list of buildings and the manager's chart of profits and losses in the program's
// in-game surface, drawn by the real engine at the window sizes the options offer, as the player
// reads them: every name, type and number whole and apart from its neighbours, one text size down
// each column, a count under the rows that says what it counts, and scale marks that stand where the
// bars reach, clear of the chart's frame.

#include "agents/architect/CArchitektenMenue.h"
#include "agents/architect/CArchitektenMenueGebaeudeListe.h"
#include "agents/common/CGebaeudeUndUrlauberListenAnzeiger.h"
#include "agents/manager/CManagerMenue.h"
#include "agents/manager/CManagerMenueGewinneUndVerluste.h"
#include "agents/statistics/CStatistikViewBilanzKomfort.h"
#include "gui/framework/menus/AStatistikBalken.h"
#include "gui/framework/menus/AStatistikBalkenGruppe.h"
#include "agents/office/CBuero.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "app/tests/TintenPruefer.h"
#include "agents/tourguide/CReiseLeiterMenue.h"
#include "gui/framework/controls/CSchalter.h"
#include "agents/tourguide/CReiseleiterMenueUrlauberUebersicht.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "foundation/CUText.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
class ListenFensterDisplayTest : public CSpielFensterDisplayTestBasis,
                                 public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  ListenFensterDisplayTest()
    : CSpielFensterDisplayTestBasis("ListenFenster", "%Szenarien%freiesspiel_strand.dat", GetParam().first,
                                    GetParam().second)
  {
  }
  CRechteck aufDemSchirm(CTView & view)
  {
    const CIntvector2D mitte = mitteAufDemSchirm(view);
    return CRechteck(mitte.getX() - view.getBreite() / 2, mitte.getY() - view.getHoehe() / 2, view.getBreite(),
                     view.getHoehe());
  }
  // What the player reads of a list: every row's cells and the headings whole and apart, one size
  // down each column, and the count of the rows shown with the word of what it counts.
  void pruefeListe(CGebaeudeUndUrlauberListenAnzeiger & liste, const char * zaehlwort, int mindestens)
  {
    const int breite = std::get<0>(GetParam()), hoehe = std::get<1>(GetParam());
    bild(zaehlwort);
    std::vector<CTextFeld *> felder;
    int zeilen = 0;
    for (int zeile = 0; zeile < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen; ++zeile)
      zeilen += liste.getFeld(0, zeile)->getText().empty() ? 0 : 1;
    ASSERT_GE(zeilen, mindestens);
    for (int spalte = 0; spalte < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlSpalten; ++spalte)
    {
      felder.push_back(liste.getUeberschrift(spalte));
      std::uint32_t groesse = 0;
      for (int zeile = 0; zeile < zeilen; ++zeile)
      {
        CTextFeld * feld = liste.getFeld(spalte, zeile);
        ASSERT_FALSE(feld->getText().empty()) << spalte << "," << zeile;
        felder.push_back(feld);
        if (zeile == 0)
          groesse = feld->getSchriftGroesse();
        EXPECT_EQ(feld->getSchriftGroesse(), groesse)
          << CHelfer::wstring2string(feld->getText()) << " in column " << spalte << " stands in another size";
      }
    }
    // Six rows show at most; the count is of the whole list.
    if (zeilen < CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen)
      EXPECT_EQ(liste.getAnzahlFeld()->getText(), CUText(zaehlwort).getText() + L" " + std::to_wstring(zeilen));
    else
      EXPECT_EQ(liste.getAnzahlFeld()->getText().rfind(CUText(zaehlwort).getText() + L" ", 0), 0u);
    felder.push_back(liste.getAnzahlFeld());

    mBerichtsOrdner = "listenfenster";
    const std::vector<tinten::STinte> tinten = tinten::jedeFuerSich(
      felder, aufDemSchirm(liste), [&](CTextFeld & feld) { return aufDemSchirm(feld); },
      [&](const char * name) { return bild(name); }, breite, hoehe, static_cast<std::uint32_t>(hoehe / 80));
    tinten::stehenApart(tinten, felder, 3);
  }
  // Hotels of the local player wherever the view's land takes one, up to `anzahl`.
  IGebaeude * baueHotels(int anzahl)
  {
    const int breite = std::get<0>(GetParam()), hoehe = std::get<1>(GetParam());
    IGebaeude * erstes = nullptr;
    int gebaut = 0;
    for (int y = 1; y < 8 && gebaut < anzahl; ++y)
      for (int x = 1; x < 8 && gebaut < anzahl; ++x)
        if (IGebaeude * hotel = platziereHotel(CIntvector2D(breite * x / 8, hoehe * y / 8)))
        {
          erstes = erstes != nullptr ? erstes : hotel;
          ++gebaut;
        }
    return erstes;
  }
};

// The chart takes its nine values from the statistics it watches; the test hands them in itself.
struct SBilanzZugang : AStatistikViewBilanz
{
  using AStatistikViewBilanz::aktualisiere;
};

std::string nameDerListenGroesse(const ::testing::TestParamInfo<std::pair<int, int>> & info)
{
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
} // namespace

TEST_P(ListenFensterDisplayTest, GebaeudelisteStehtGanzUndSagtWasSieZaehlt)
{
  // Beside the office, hotels.
  ASSERT_NE(baueHotels(2), nullptr);
  zustand().oeffneMenue(MENUE_Architekt);
  CArchitektenMenue * menue = anwendung->getSpieloberflaeche()->getBuero()->getArchitektenMenue();
  ASSERT_NE(menue, nullptr);
  menue->selektiereSchalter(3);
  CGebaeudeUndUrlauberListenAnzeiger & liste = *menue->getSeiteListe()->getListe();
  pruefeListe(liste, "GIFKON_Anzahl_Gebaeude", 2);
}

// The tour guide's list of the player's guests, one of every kind the game has, living in his hotel.
TEST_P(ListenFensterDisplayTest, UrlauberlisteStehtGanzUndSagtWasSieZaehlt)
{
  IGebaeude * hotel = baueHotels(1);
  ASSERT_NE(hotel, nullptr);
  CUrlauberFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  int gaeste = 0;
  for (const auto * typ : fabrik.getPrototypListe())
    if (typ != nullptr)
      if (CUrlauber * gast = fabrik.produziere(*typ))
      {
        gast->setHotel(hotel);
        ++gaeste;
      }
  ASSERT_GE(gaeste, 2);
  zustand().oeffneMenue(MENUE_Reiseleiter);
  CReiseLeiterMenue * menue = anwendung->getSpieloberflaeche()->getBuero()->getReiseleiterMenue();
  ASSERT_NE(menue, nullptr);
  menue->selektiereSchalter(3);
  CGebaeudeUndUrlauberListenAnzeiger & liste = *menue->getSeiteUebersicht()->getListe();
  klicke(*liste.getUmkehrSchalter()); // the list refills as the player turns its order
  pruefeListe(liste, "GIFKON_Anzahl_Urlauber", std::min(gaeste, CGebaeudeUndUrlauberListenAnzeiger::mcAnzahlZeilen));
  for (CUrlauber * gast : std::vector<CUrlauber *>(fabrik.getProduktListe().begin(), fabrik.getProduktListe().end()))
    if (gast != nullptr)
      gast->setHotel(nullptr);
}

// A loss as large as the scale goes down to the bottom mark's middle and a profit of the scale's size
// up to the top mark's; the marks stand whole, right of the chart's left frame.
TEST_P(ListenFensterDisplayTest, GewinnUndVerlustReichenBisZuIhrerMarke)
{
  const int breite = std::get<0>(GetParam()), hoehe = std::get<1>(GetParam());
  zustand().oeffneMenue(MENUE_Manager);
  CManagerMenue * menue = anwendung->getSpieloberflaeche()->getBuero()->getManagerMenue();
  ASSERT_NE(menue, nullptr);
  menue->selektiereSchalter(2);
  CStatistikViewBilanzKomfort & chart = *menue->getSeiteGewinneUndVerluste()->getStatistikView();
  AStatistikViewBilanz & bilanz = chart;
  void (AStatistikViewBilanz::*zeige)(int, int, int, int, int, int, int, int, int) = &SBilanzZugang::aktualisiere;
  (bilanz.*zeige)(0, 0, 0, 0, 0, 0, -170, 60, 170);
  ASSERT_EQ(chart.getMinWertTextFeld()->getText(), Int2Geld(-170));
  bild("gewinn_und_verlust");

  const CRechteck flaeche = aufDemSchirm(chart);
  std::vector<CTextFeld *> marken = {chart.getMaxWertTextFeld(), chart.getMittelWertTextFeld(),
                                     chart.getMinWertTextFeld()};
  const std::vector<tinten::STinte> tinten = tinten::jedeFuerSich(
    marken, flaeche, [&](CTextFeld & feld) { return aufDemSchirm(feld); },
    [&](const char * name) { return bild(name); }, breite, hoehe, static_cast<std::uint32_t>(hoehe / 80));
  ASSERT_EQ(tinten.size(), 3u);
  const CRechteck verlust = aufDemSchirm(*chart.getGruppe3()->getBalken1());
  const CRechteck gewinn = aufDemSchirm(*chart.getGruppe3()->getBalken3());
  const CRechteck gruppe = aufDemSchirm(*chart.getGruppe3());
  const int toleranz = std::max(2, gruppe.getHoehe() / 25);
  const int ersterBalken = aufDemSchirm(*chart.getGruppe1()->getBalken1()).getPositionX();
  const auto mitte = [](const tinten::STinte & t) { return (t.oben + t.unten) / 2; };
  EXPECT_NEAR(mitte(tinten[0]), gewinn.getPositionY(), toleranz) << "the top mark where a full profit reaches";
  EXPECT_NEAR(mitte(tinten[1]), gruppe.getPositionY() + gruppe.getHoehe() / 2, toleranz) << "0 on the middle line";
  EXPECT_NEAR(mitte(tinten[2]), verlust.getPositionY() + verlust.getHoehe(), toleranz)
    << "the bottom mark where a full loss reaches";
  for (std::size_t i = 0; i < tinten.size(); ++i)
  {
    EXPECT_GE(tinten[i].links, flaeche.getPositionX() + flaeche.getBreite() / 50)
      << CHelfer::wstring2string(marken[i]->getText()) << " sticks to the frame";
    EXPECT_LT(tinten[i].rechts, ersterBalken) << CHelfer::wstring2string(marken[i]->getText()) << " runs into the bars";
  }
}

INSTANTIATE_TEST_SUITE_P(Groessen, ListenFensterDisplayTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}),
                         nameDerListenGroesse);

// The status bar and the staff cycle buttons in the program's in-game surface, drawn by the real
// engine in a window on the shipped beach map: left clicks on the bar's slots open the staff overview,
// the architect's and the manager's menus over the game view; the bar and the strip let clicks through
// only where their pictures are fully transparent and no visible child is opaque.

#include "app/AStatusLeisteAnzeiger.h"
#include "app/CStatusLeiste.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "agents/office/CBuero.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/windows/CAngestelltenUmschaltSammlung.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/core/AWegeSystemKlient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class StatusLeisteDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  StatusLeisteDisplayTest() : CSpielFensterDisplayTestBasis("StatusLeiste") {}

  // Where a view of the surface's tree stands on screen.
  CIntvector2D aufDemBildschirm(IView & ziel)
  {
    CIntvector2D position(0, 0);
    sucheWeg(*anwendung->getHauptView(), &ziel, position);
    return position;
  }
  CIntvector2D mitte(CTView & view)
  {
    return aufDemBildschirm(view) + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2);
  }
  // A move onto the point, a press and a release, each state told who held the mouse before, as the
  // program's mouse handler does: a button acts only for the view that holds the mouse.
  void klicke(const CIntvector2D & punkt)
  {
    sende(punkt, false, false);
    sende(punkt, true, true);
    sende(punkt, false, true);
  }
  void sende(const CIntvector2D & punkt, bool links, bool geaendert)
  {
    CMausZustand m;
    m.setRelativeMausPosition(punkt);
    m.setX(punkt.getX());
    m.setY(punkt.getY());
    m.setLinks(links);
    m.setLinksGeradeGeaendert(geaendert);
    m.setViewDieEingabeHat(mpGehalten);
    anwendung->getSpieloberflaeche()->verteileMausEingabe(&m);
    mpGehalten = m.getViewDieEingabeHat();
  }

  IView * mpGehalten = nullptr;
};
} // namespace

TEST_F(StatusLeisteDisplayTest, KlicksAufDieSlotsOeffnenDieAgentenMenues)
{
  CStatusLeiste * leiste = anwendung->getSpieloberflaeche()->getStatusLeiste();
  ASSERT_NE(leiste, nullptr);
  CBuero & buero = *anwendung->getSpieloberflaeche()->getBuero();
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> zu = bild("statusleiste_ohne_menue");
  const CRechteck r = menueRechteck();
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);

  // The bar stands at the bottom of the screen, drawn over the game view.
  const CIntvector2D unten = aufDemBildschirm(*leiste);
  EXPECT_EQ(unten.getX(), 0);
  EXPECT_GT(unten.getY(), fensterHoehe * 3 / 4);
  EXPECT_EQ(unten.getY() + leiste->getHoehe(), fensterHoehe);

  struct SFall
  {
    int slot;
    TMenue menue;
    const char * name;
  };
  const SFall faelle[] = {
    {4, MENUE_AngestelltenUebersicht, "statusleiste_angestellte"},
    {3, MENUE_Architekt, "statusleiste_architekt"},
    {1, MENUE_Manager, "statusleiste_manager"},
  };
  for (const SFall & fall : faelle)
  {
    CRadioSchalter & schalter = *leiste->getSchalterSlot(fall.slot);
    klicke(mitte(schalter));
    EXPECT_EQ(zustand().getOffenesMenue(), fall.menue) << fall.name;
    EXPECT_TRUE(schalter.getSchaltZustand()) << fall.name;
    const std::vector<D3DCOLOR> offen = bild(fall.name);
    EXPECT_GT(unterschiede(zu, offen, r), flaeche / 2) << fall.name << ": the menu covers the game view";
  }
  EXPECT_NE(buero.getManagerMenue(), nullptr);

  // Escape closes it; the neutral switch lights and the menu is gone from the screen.
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  CKnopfTestTastatur tastatur;
  tastatur.gehalten = {STastenBlick::esc};
  tastatur.gerade = {STastenBlick::esc};
  CTastaturZustand t(&tastatur);
  anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&t);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  EXPECT_TRUE(leiste->getSchalterSlotD()->getSchaltZustand());
  EXPECT_EQ(buero.getManagerMenue(), nullptr);
  EXPECT_LT(unterschiede(zu, bild("statusleiste_wieder_zu"), r), flaeche / 20);
}

TEST_F(StatusLeisteDisplayTest, DurchsichtigNurWoDasBildLeerUndKeinKindDeckendIst)
{
  CStatusLeiste & leiste = *anwendung->getSpieloberflaeche()->getStatusLeiste();
  IView & alsView = leiste;
  // The backdrop's rounded corner is empty; between the victory display and the switches it is drawn.
  EXPECT_TRUE(alsView.anDieserStelleDurchsichtig(CIntvector2D(0, 0)));
  const CIntvector2D zwischen(leiste.getBreite() * 705 / 1000, leiste.getHoehe() / 2);
  EXPECT_FALSE(alsView.anDieserStelleDurchsichtig(zwischen));

  // The cycle strip's picture is empty: with no free staff every button is hidden and a click there
  // reaches the game view; a visible button takes it.
  CAngestelltenUmschaltSammlung & sammlung = *anwendung->getSpieloberflaeche()->getAngestelltenUmschaltSammlung();
  IView & streifen = sammlung;
  CKnopf & knopf = *sammlung.getKnopf(0);
  const CIntvector2D aufDemKnopf = knopf.getPosition() + CIntvector2D(knopf.getBreite() / 2, knopf.getHoehe() / 2);
  EXPECT_TRUE(streifen.anDieserStelleDurchsichtig(aufDemKnopf));

  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  ASSERT_TRUE(lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter));
  bauarbeiter->wartenBeginnen();
  lokal.getAngestelltenPool()->ueberPruefeFreieBauarbeiterZahl();
  ASSERT_TRUE(knopf.istSichtbar());
  EXPECT_FALSE(streifen.anDieserStelleDurchsichtig(aufDemKnopf));

  // A click on it opens the free builder's menu.
  zustand().schliesseOffenesMenue();
  bild("umschaltleiste_bauarbeiter");
  klicke(mitte(knopf));
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  EXPECT_EQ(zustand().getSelektierterAngestellter(), bauarbeiter);
  bild("umschaltleiste_bauarbeiter_offen");
}

// The displays on screen follow the game: a new hotel of the local player with its guests, and then
// money spent, rewrite their texts in the next frame.
TEST_F(StatusLeisteDisplayTest, AnzeigenZeigenDieAenderungImNaechstenBild)
{
  CStatusLeiste & leiste = *anwendung->getSpieloberflaeche()->getStatusLeiste();
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> vorher = bild("statusleiste_anzeigen_vorher");
  const CIntvector2D ecke = aufDemBildschirm(leiste);
  auto anzeige = [&](const char * schluessel) {
    const CRechteck r = ProzentToPixel(CRechteckeVerzeichnis().getRechteck(schluessel), leiste.getBreite(),
                                       leiste.getHoehe());
    return CRechteck(r.getPositionX() + ecke.getX(), r.getPositionY() + ecke.getY(), r.getBreite(), r.getHoehe());
  };
  CGebaeudeFabrik & fabrik = CSLSimulation::getSimulation().getGebaeudeFabrik();
  const CGebaeudeTyp * hotel = nullptr;
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
    if (hotel == nullptr && typ->istHotel())
      hotel = typ;
  ASSERT_NE(hotel, nullptr);
  IGebaeude & haus = fabrik.produziereMitAddons(*hotel);
  haus.setKoordinaten(CKoordinate(30, 30));
  haus.setBesitzer(ALokalerSpielerKlient::getLokalerSpieler());
  haus.setAuslastung(12);
  const std::vector<D3DCOLOR> nachher = bild("statusleiste_anzeigen_nachher");
  for (const char * schluessel : {"StatusLeisteGebaeudeAnzeiger", "StatusLeisteUrlauberAnzeiger"})
    EXPECT_GT(unterschiede(vorher, nachher, anzeige(schluessel)), 0) << schluessel;
  EXPECT_EQ(unterschiede(vorher, nachher, anzeige("StatusLeisteGeldAnzeiger")), 0);
  ALokalerSpielerKlient::getLokalerSpieler().getKonto().Ausgeben(1000);
  EXPECT_GT(unterschiede(nachher, bild("statusleiste_anzeigen_geld"), anzeige("StatusLeisteGeldAnzeiger")), 0);
}

// Each counter of the bar opens the window it counts for, from no window and from another window of
// the bar, and lights that window's switch; the switches carry their names, each another, drawn on
// the bar (the tutorial's "Personalfenster" is the window of "Personal").
TEST_F(StatusLeisteDisplayTest, ZaehlerOeffnenIhrFensterUndSchalterTragenIhreNamen)
{
  CStatusLeiste & leiste = *anwendung->getSpieloberflaeche()->getStatusLeiste();
  std::vector<AStatusLeisteAnzeiger *> anzeiger;
  for (IUnterView * kind : leiste.getUnterViewListe())
    if (auto * a = dynamic_cast<AStatusLeisteAnzeiger *>(kind))
      anzeiger.push_back(a);
  ASSERT_EQ(anzeiger.size(), 5u);
  struct SFall
  {
    AStatusLeisteAnzeiger * zaehler;
    int slot;
    TMenue menue;
    const char * name;
  };
  const SFall faelle[] = {
    {anzeiger[3], 4, MENUE_AngestelltenUebersicht, "zaehler_angestellte"},
    {anzeiger[0], 1, MENUE_Manager, "zaehler_geld"},
    {anzeiger[1], 3, MENUE_Architekt, "zaehler_gebaeude"},
    {anzeiger[2], 2, MENUE_Reiseleiter, "zaehler_urlauber"},
    {anzeiger[4], 5, MENUE_Sieg, "zaehler_sieg"},
  };
  for (const bool vorherOffen : {false, true})
    for (const SFall & fall : faelle)
    {
      zustand().schliesseOffenesMenue();
      if (vorherOffen)
      {
        const int anderer = fall.slot == 4 ? 1 : 4;
        klicke(mitte(*leiste.getSchalterSlot(anderer)));
        ASSERT_TRUE(leiste.getSchalterSlot(anderer)->getSchaltZustand());
      }
      klicke(mitte(*fall.zaehler));
      EXPECT_EQ(zustand().getOffenesMenue(), fall.menue) << fall.name << (vorherOffen ? " over another window" : "");
      EXPECT_TRUE(leiste.getSchalterSlot(fall.slot)->getSchaltZustand()) << fall.name;
      EXPECT_EQ(fall.zaehler->getToolTipText(), leiste.getSchalterSlot(fall.slot)->getToolTipText()) << fall.name;
      if (!vorherOffen)
        bild(fall.name);
    }

  // The names: one each, none empty, "Personal" for the staff window; drawn, so the star with its
  // name differs from the bare star picture where the name stands.
  zustand().schliesseOffenesMenue();
  std::vector<std::wstring> namen;
  for (int slot = 1; slot <= 5; ++slot)
  {
    CTextFeld * feld = leiste.getSchalterSlot(slot)->getTextFeldZumAendern();
    ASSERT_NE(feld, nullptr) << slot;
    EXPECT_FALSE(feld->getText().empty()) << slot;
    EXPECT_TRUE(feld->istSichtbar()) << slot;
    EXPECT_GT(feld->getHoehe(), leiste.getSchalterSlot(slot)->getHoehe() / 4) << slot << ": readable, not a hairline";
    EXPECT_EQ(std::count(namen.begin(), namen.end(), feld->getText()), 0) << slot;
    namen.push_back(feld->getText());
  }
  EXPECT_EQ(namen[3], L"Personal");
  bild("statusleiste_beschriftet");
}

// The guest window in the program's in-game surface, drawn by the real engine in a window, on the
// shipped beach map: a left click on a guest where the game view draws him selects him and opens the
// window over the game view with that guest in it, and closing the menu takes it away again.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/CUrlauberMenue.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class UrlauberFensterDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  UrlauberFensterDisplayTest() : CSpielFensterDisplayTestBasis("UrlauberFenster") {}
};
} // namespace

TEST_F(UrlauberFensterDisplayTest, GewaehlterUrlauberOeffnetSeinFenster)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  CUrlauberMenue * fenster = anwendung->getSpieloberflaeche()->getUrlauberMenue();
  ASSERT_NE(fenster, nullptr);
  EXPECT_FALSE(fenster->istSichtbar());
  zustand().schliesseOffenesMenue();

  // A guest of the shipped types, walking onto a footpath on the field in the middle of the view: the
  // path system tells the game view's drawer, which gives him his pictures there.
  CSpielAnsicht & ansicht = spielAnsicht();
  ASSERT_NE(ansicht.getEngine(), nullptr);
  CMobilZeichner * zeichner = ansicht.getEngine()->getMobilZeichner();
  ASSERT_NE(zeichner, nullptr);
  CWegeKante & kante = fusswegInDerMitte(AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber());
  CUrlauberFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & gast = *fabrik.produziere(fabrik.getUrlauberTyp("Familie"));
  gast.geheAuf(kante);

  // Where he is drawn, after a frame of the engine, in screen pixels of the view.
  bild("urlauberfenster_gast");
  ASSERT_TRUE(zeichner->hatMotionDaten(&gast));
  const CMotion * motion = zeichner->getMotionDaten(&gast).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  CFloatVektor2D gezeichnet = ansicht.berechneMapPositionDerMotionMitHoehe(motion);
  if (CUrlauberVersatzVerwaltung * versaetze = ansicht.getEngine()->getUrlauberVersatzVerwaltung();
      versaetze != nullptr && gast.getEffektivesAussehen().getName() != gast.getKfzAussehen().getName())
    gezeichnet += versaetze->getVersatz(&gast).mVersatz;
  const CIntvector2D klick = bildschirmPunkt(gezeichnet);
  ASSERT_TRUE(imFenster(klick)) << klick.getX() << "," << klick.getY();

  // The mouse comes over him in the info mode (what it shows there belongs to the view before), and a
  // left press and release there selects him.
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  maus(klick, false, false);
  const std::vector<D3DCOLOR> vorher = bild("urlauberfenster_vorher");
  maus(klick, true, true);
  maus(klick, false, true);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_UrlauberInfo);
  EXPECT_TRUE(fenster->istSichtbar());
  EXPECT_EQ(fenster->getUrlauber(), &gast);
  const std::vector<D3DCOLOR> offen = bild("urlauberfenster_offen");

  // The window stands at the layout's "Menue" rectangle and covers the game view there.
  const CRechteck r = menueRechteck();
  ASSERT_GT(r.getBreite() * r.getHoehe(), 0);
  const int flaeche = r.getBreite() * r.getHoehe();
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);
  // Nothing of it outside: the strip left of it is the game view as before.
  const int links = r.getPosition().getX();
  ASSERT_GT(links, 0);
  EXPECT_LT(unterschiede(vorher, offen, CRechteck(0, 0, links, fensterHoehe)), links * fensterHoehe / 20);

  // The other tabs show the same guest; closing the menu takes the window away.
  fenster->selektiereSchalter(2);
  const std::vector<D3DCOLOR> zufriedenheit = bild("urlauberfenster_zufriedenheit");
  EXPECT_GT(unterschiede(offen, zufriedenheit, r), 0);
  fenster->selektiereSchalter(3);
  const std::vector<D3DCOLOR> umfrage = bild("urlauberfenster_umfrage");
  EXPECT_GT(unterschiede(zufriedenheit, umfrage, r), 0);
  zustand().schliesseOffenesMenue();
  EXPECT_FALSE(fenster->istSichtbar());
  const std::vector<D3DCOLOR> zu = bild("urlauberfenster_zu");
  EXPECT_GT(unterschiede(umfrage, zu, r), flaeche / 2);
}

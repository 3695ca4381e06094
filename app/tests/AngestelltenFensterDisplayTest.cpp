// A staff member's window in the program's in-game surface, drawn by the real engine in a window, on
// the shipped beach map: a left click on the local player's builder where the game view draws him
// selects him, and the staff menu manager opens his window over the game view with his command page
// on the first tab; closing the menu, or losing the builder, takes it away again.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBauarbeiterOberMenue.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/CMotion.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
class AngestelltenFensterDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  AngestelltenFensterDisplayTest() : CSpielFensterDisplayTestBasis("AngestelltenFenster") {}
};
} // namespace

TEST_F(AngestelltenFensterDisplayTest, GeklickterBauarbeiterOeffnetSeinFenster)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  CAngestelltenMenueVerwaltung * verwaltung = anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung();
  ASSERT_NE(verwaltung, nullptr);
  const CAngestelltenOberMenueFabrik & fenster = verwaltung->getOberMenueFabrik();
  zustand().schliesseOffenesMenue();
  EXPECT_TRUE(fenster.getEintraege().empty());

  // The local player's builder, walking onto a staff footpath on the field in the middle of the view.
  CSpielAnsicht & ansicht = spielAnsicht();
  ASSERT_NE(ansicht.getEngine(), nullptr);
  CMobilZeichner * zeichner = ansicht.getEngine()->getMobilZeichner();
  ASSERT_NE(zeichner, nullptr);
  CWegeKante & kante = fusswegInDerMitte(AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte());
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
  bauarbeiter->geheAuf(kante);

  // Where he is drawn, after a frame of the engine, in screen pixels of the view.
  bild("angestelltenfenster_bauarbeiter");
  ASSERT_TRUE(zeichner->hatMotionDaten(bauarbeiter));
  const CMotion * motion = zeichner->getMotionDaten(bauarbeiter).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  const CFloatVektor2D gezeichnet = ansicht.berechneMapPositionDerMotionMitHoehe(motion);
  const CIntvector2D klick = bildschirmPunkt(gezeichnet);
  ASSERT_TRUE(imFenster(klick)) << klick.getX() << "," << klick.getY();

  // A left press and release on him in the info mode selects him and opens his window.
  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  maus(klick, false, false);
  const std::vector<D3DCOLOR> vorher = bild("angestelltenfenster_vorher");
  maus(klick, true, true);
  maus(klick, false, true);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  ASSERT_EQ(fenster.getEintraege().size(), 1u);
  const COberMenueEintrag & eintrag = *fenster.getEintraege().front();
  EXPECT_EQ(eintrag.mpAngestellter, bauarbeiter);
  auto * oberMenue = dynamic_cast<CBauarbeiterOberMenue *>(eintrag.mpOberMenue);
  ASSERT_NE(oberMenue, nullptr);
  EXPECT_EQ(oberMenue->getAngestellter(), bauarbeiter);
  // An idle builder: his commands on the first tab, shown.
  auto * befehle = dynamic_cast<CBauarbeiterMenueBefehle *>(oberMenue->getSeite(1));
  ASSERT_NE(befehle, nullptr);
  EXPECT_TRUE(befehle->istSichtbar());
  EXPECT_NE(befehle->getAktuelleSeitenSammlung(), nullptr);
  const std::vector<D3DCOLOR> offen = bild("angestelltenfenster_offen");

  // The window stands at the layout's "Menue" rectangle and covers the game view there.
  const CRechteck r = menueRechteck();
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);
  const int links = r.getPosition().getX();
  ASSERT_GT(links, 0);
  EXPECT_LT(unterschiede(vorher, offen, CRechteck(0, 0, links, fensterHoehe)), links * fensterHoehe / 20);

  // Closing the menu takes the window away; opening it again and losing the builder closes it too.
  zustand().schliesseOffenesMenue();
  EXPECT_TRUE(fenster.getEintraege().empty());
  const std::vector<D3DCOLOR> zu = bild("angestelltenfenster_zu");
  EXPECT_GT(unterschiede(offen, zu, r), flaeche / 2);
  zustand().oeffneMenueAngestellter(bauarbeiter);
  ASSERT_EQ(fenster.getEintraege().size(), 1u);
  bauarbeiter->setArbeitgeber(nullptr);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(zustand().getSelektierterAngestellter(), nullptr);
  EXPECT_TRUE(fenster.getEintraege().empty());
  bild("angestelltenfenster_ohne_arbeitgeber");
}

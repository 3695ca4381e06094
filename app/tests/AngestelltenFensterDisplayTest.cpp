// A staff member's window in the program's in-game surface, drawn by the real engine in a window, on
// the shipped beach map: a left click on the local player's builder where the game view draws him
// selects him, and the staff menu manager opens his window over the game view with his command page
// on the first tab; sent on his way he shows his busy page there, a click on its cancel button stops
// him and brings his commands back, the second tab shows his statistics and the third his dismissal;
// closing the menu, or losing the builder, takes it away again.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioGruppe.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "simulation/players/CGeld.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/framework/input/CTastaturZustand.h"
#include "gui/windows/COberMenueEintrag.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CAngestelltenStatistikUebersicht.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBauarbeiterMenueEntlassen.h"
#include "gui/windows/CBauarbeiterMenueIstBeschaeftigt.h"
#include "gui/windows/CBauarbeiterMenueStatistik.h"
#include "gui/windows/CBauarbeiterOberMenue.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/factories/CMotion.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace
{
class AngestelltenFensterDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  AngestelltenFensterDisplayTest() : CSpielFensterDisplayTestBasis("AngestelltenFenster") {}

  // The window's tab switch of that number (1 to 3).
  static CRadioSchalter * reiter(AAngestelltenOberMenue & fenster, int nummer)
  {
    for (IUnterView * kind : fenster.getUnterViewListe())
      if (auto * gruppe = dynamic_cast<CRadioGruppe *>(kind))
      {
        int n = 0;
        for (IUnterView * schalter : gruppe->getUnterViewListe())
          if (auto * s = dynamic_cast<CRadioSchalter *>(schalter); s != nullptr && s->istSichtbar() && ++n == nummer)
            return s;
      }
    return nullptr;
  }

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
  const CIntvector2D seitenMitte = mitteAufDemSchirm(*befehle);
  const CRechteck seitenFlaeche(seitenMitte.getX() - befehle->getBreite() / 2, seitenMitte.getY() - befehle->getHoehe() / 2,
                                befehle->getBreite(), befehle->getHoehe());
  const int seitenPixel = seitenFlaeche.getBreite() * seitenFlaeche.getHoehe();
  ASSERT_GT(seitenPixel, 0);

  // Sent to a field far off, he is on his way: the first tab shows his busy page instead.
  bauarbeiter->schickeZuKoordinate(CKoordinate(1, 1));
  auto * beschaeftigt = dynamic_cast<CBauarbeiterMenueIstBeschaeftigt *>(oberMenue->getSeite(1));
  ASSERT_NE(beschaeftigt, nullptr);
  EXPECT_TRUE(beschaeftigt->istSichtbar());
  EXPECT_FALSE(befehle->istSichtbar());
  EXPECT_EQ(beschaeftigt->getBeschreibung()->getText(), bauarbeiter->getAktionsText());
  const std::vector<D3DCOLOR> unterwegs = bild("angestelltenfenster_unterwegs");
  EXPECT_GT(unterschiede(offen, unterwegs, seitenFlaeche), seitenPixel / 10);

  // A click on its cancel button sends the break-off once, and it stops him: his commands return.
  {
    ASSERT_NE(ASimulationsBefehl::getInstalliertenBefehlsVermittler(), nullptr) << "the game's own broker";
    CMitschreibenderVermittler vermittler;
    klicke(*beschaeftigt->getAbbrechenKnopf());
    EXPECT_EQ(vermittler.namen, std::vector<std::string>{"CSimulationsBefehlAngestellterBrichtAktionAb"});
  }
  EXPECT_EQ(oberMenue->getSeite(1), befehle);
  EXPECT_TRUE(befehle->istSichtbar());
  EXPECT_FALSE(beschaeftigt->istSichtbar());

  // The second tab: his statistics, this week's shares beside the chart.
  CRadioSchalter * vertrag = reiter(*oberMenue, 2);
  ASSERT_NE(vertrag, nullptr);
  klicke(*vertrag);
  auto * statistik = dynamic_cast<CBauarbeiterMenueStatistik *>(oberMenue->getSeite(2));
  ASSERT_NE(statistik, nullptr);
  EXPECT_TRUE(statistik->istSichtbar());
  EXPECT_FALSE(befehle->istSichtbar());
  ASSERT_NE(statistik->getUebersicht(), nullptr);
  EXPECT_EQ(statistik->getUebersicht()->getAktionenText()->getText().back(), L'%');
  const std::vector<D3DCOLOR> vertragsSeite = bild("angestelltenfenster_statistik");
  EXPECT_GT(unterschiede(offen, vertragsSeite, seitenFlaeche), seitenPixel / 10);

  // The third tab: his dismissal, with the one button that dismisses him.
  klicke(*reiter(*oberMenue, 3));
  auto * entlassen = dynamic_cast<CBauarbeiterMenueEntlassen *>(oberMenue->getSeite(3));
  ASSERT_NE(entlassen, nullptr);
  EXPECT_TRUE(entlassen->istSichtbar());
  EXPECT_FALSE(statistik->istSichtbar());
  ASSERT_NE(entlassen->getSeitenSammlung(), nullptr);
  EXPECT_EQ(entlassen->getSeitenSammlung()->getBefehle().size(), 1u);
  const std::vector<D3DCOLOR> entlassenSeite = bild("angestelltenfenster_entlassen");
  EXPECT_GT(unterschiede(vertragsSeite, entlassenSeite, seitenFlaeche), seitenPixel / 10);

  klicke(*reiter(*oberMenue, 1));
  EXPECT_TRUE(befehle->istSichtbar());
  EXPECT_FALSE(entlassen->istSichtbar());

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

// The builder's window steps aside while the player places a building: after a click on a building's
// button the map it covered is in view again, and Escape (leaving the tool) brings the window back.
TEST_F(AngestelltenFensterDisplayTest, BauarbeiterFensterWeichtBeimPlatzieren)
{
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  lokal.getKonto().setStartGeld(1000000);
  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
  zustand().schliesseOffenesMenue();
  const CRechteck r = menueRechteck();
  const int flaeche = r.getBreite() * r.getHoehe();
  // Pixels of the window's place where the forest and grass of the map show, darkened or not.
  const auto gruen = [&](const std::vector<D3DCOLOR> & pixel) {
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        const int rot = (c >> 16) & 0xFF, gr = (c >> 8) & 0xFF, blau = c & 0xFF;
        n += gr > rot + 8 && gr > blau + 8 ? 1 : 0;
      }
    return n;
  };
  const std::vector<D3DCOLOR> zu = bild("bauarbeiterfenster_zu");
  const int gruenZu = gruen(zu);
  ASSERT_GT(gruenZu, flaeche / 2) << "the map there is green";

  zustand().oeffneMenueAngestellter(bauarbeiter);
  ASSERT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  const COberMenueEintrag & eintrag =
    *anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front();
  auto * befehle = dynamic_cast<CBauarbeiterMenueBefehle *>(eintrag.mpOberMenue->getBefehlsMenue());
  ASSERT_NE(befehle, nullptr);
  EXPECT_LT(gruen(bild("bauarbeiterfenster_offen")), gruenZu / 4) << "the window covers the map";

  // The first page of buildings with one the player may build, and its button.
  CAngestelltenBefehlGebaeudeBauen * gebaeude = nullptr;
  std::vector<CAngestelltenBefehlEreignisFeuern *> seiten;
  for (IAngestelltenBefehl * befehl : befehle->getAktuelleSeitenSammlung()->getBefehle())
    if (auto * seite = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl))
      seiten.push_back(seite);
  for (CAngestelltenBefehlEreignisFeuern * seite : seiten)
  {
    klicke(*seite->getKnopf());
    for (IAngestelltenBefehl * befehl : befehle->getAktuelleSeitenSammlung()->getBefehle())
      if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl);
          gebaeude == nullptr && g != nullptr && !g->getRadioSchalter()->istAusgegraut())
        gebaeude = g;
    if (gebaeude != nullptr)
      break;
  }
  ASSERT_NE(gebaeude, nullptr) << "the builder offers a building the player may build";
  klicke(*gebaeude->getRadioSchalter());
  ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter) << "the window stays open, out of the way";
  const std::vector<D3DCOLOR> platzieren = bild("bauarbeiterfenster_platzieren");
  EXPECT_GT(gruen(platzieren), gruenZu / 2) << "the map under the window is in view while placing";
  // Its cross stays, drawn where it stood over the map.
  CKnopf & kreuz = *eintrag.mpOberMenue->getSchliessenKnopf();
  const CIntvector2D mitte = mitteAufDemSchirm(kreuz);
  const CRechteck kreuzPlatz(mitte.getX() - kreuz.getBreite() / 2, mitte.getY() - kreuz.getHoehe() / 2, kreuz.getBreite(),
                             kreuz.getHoehe());
  // The cross is a white mark on blue, where the map shows green, brown and white.
  const auto blau = [&](const std::vector<D3DCOLOR> & pixel) {
    int n = 0;
    for (int y = kreuzPlatz.getPositionY(); y < kreuzPlatz.getPositionY() + kreuzPlatz.getHoehe(); ++y)
      for (int x = kreuzPlatz.getPositionX(); x < kreuzPlatz.getPositionX() + kreuzPlatz.getBreite(); ++x)
      {
        const D3DCOLOR c = pixel[static_cast<std::size_t>(y * fensterBreite + x)];
        const int rot = (c >> 16) & 0xFF, gr = (c >> 8) & 0xFF, b = c & 0xFF;
        n += b > rot + 40 && b > gr + 20 ? 1 : 0;
      }
    return n;
  };
  EXPECT_GT(blau(platzieren), kreuz.getBreite() * kreuz.getHoehe() / 3) << "the cross shows while placing";

  CKnopfTestTastatur tastatur;
  tastatur.gehalten = {STastenBlick::esc};
  tastatur.gerade = {STastenBlick::esc};
  CTastaturZustand t(&tastatur);
  anwendung->getSpieloberflaeche()->verteileTastaturEingabe(&t);
  EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
  EXPECT_LT(gruen(bild("bauarbeiterfenster_zurueck")), gruenZu / 4) << "the window is back";
}

// The minimap and the guest selection marker in the program's in-game surface, drawn by the real
// engine in a window, on the shipped beach map: the minimap shows the map in its layout rectangle, a
// press on it moves the game view there, its zoom button zooms on release; the marker stands over
// the selected guest exactly while his window is open; an influenced guest shows his thought bubble.

#include "app/CUebersichtskarte.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CAnimateur.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/core/CZeit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace
{
// The entertainer's own way of recording a guest he influenced, reached as the staff kinds reach it.
struct CUkAnimateurZugang : CAnimateur
{
  static auto trageEin() { return &CUkAnimateurZugang::UrlauberDieBeeinflusstWerdenInListeEintragen; }
};

class UebersichtskarteDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  UebersichtskarteDisplayTest() : CSpielFensterDisplayTestBasis("Uebersichtskarte") {}

  static CRechteck layout(const char * schluessel)
  {
    return ProzentToPixel(CRechteckeVerzeichnis().getRechteck(schluessel), fensterBreite, fensterHoehe);
  }
  // A picture colour (0xRRGGBB) as the minimap shades a field of that height.
  static std::uint32_t schattiert(std::uint32_t farbe, int hoehe)
  {
    const std::uint32_t faktor = CUebersichtskarte::getHoehenFarbe(hoehe) & 0xFF;
    std::uint32_t ergebnis = 0;
    for (int k = 0; k < 3; ++k)
      ergebnis |= (((farbe >> (8 * k)) & 0xFF) * faktor / 255) << (8 * k);
    return ergebnis;
  }
  // Pixels of the rectangle close to the colour (0xRRGGBB), each channel within 6.
  static int nahe(const std::vector<D3DCOLOR> & bild, const CRechteck & r, std::uint32_t farbe)
  {
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        const D3DCOLOR p = bild.at(static_cast<std::size_t>(y * fensterBreite + x));
        bool gleich = true;
        for (int k = 0; k < 3; ++k)
          gleich = gleich && std::abs(static_cast<int>((p >> (8 * k)) & 0xFF) - static_cast<int>((farbe >> (8 * k)) & 0xFF)) <= 6;
        n += gleich ? 1 : 0;
      }
    return n;
  }
  // One state of a mouse that, as the program's own, remembers which view holds the input: a button
  // acts only for its holder.
  void gehalteneMaus(const CIntvector2D & p, bool links)
  {
    mMaus.setRelativeMausPosition(p);
    mMaus.setX(p.getX());
    mMaus.setY(p.getY());
    mMaus.setLinksGeradeGeaendert(links != mMaus.istLinkeMausTasteGedrueckt());
    mMaus.setLinks(links);
    anwendung->getSpieloberflaeche()->verteileMausEingabe(&mMaus);
  }
  CMausZustand mMaus;
  // A left press and release at a screen point.
  void klick(const CIntvector2D & p)
  {
    maus(p, false, false);
    maus(p, true, true);
    maus(p, false, true);
  }
};
} // namespace

TEST_F(UebersichtskarteDisplayTest, KarteZeigtDieWeltUndSteuertDieAnsicht)
{
  CUebersichtskarte * karte = anwendung->getSpieloberflaeche()->getUebersichtskarte();
  ASSERT_NE(karte, nullptr);
  zustand().schliesseOffenesMenue();
  const CRechteck r = layout("UebersichtsKarte");
  ASSERT_GT(r.getBreite() * r.getHoehe(), 0);
  EXPECT_EQ(karte->getBreite(), r.getBreite());

  // The beach map is mostly grass one level above the sea: its minimap picture, shaded for that
  // height, covers much of the rectangle, beside beach, sea and the buildings of the map. Hidden, the
  // minimap leaves the picture behind it.
  const std::vector<D3DCOLOR> bild1 = bild("uebersichtskarte");
  const int flaeche = r.getBreite() * r.getHoehe();
  const std::uint32_t gras = schattiert(0x5E9E3Au, 1);
  EXPECT_FALSE(karte->getSollGezeigtWerden()) << "drawn once, then idle until a change";
  EXPECT_GT(nahe(bild1, r, gras), flaeche / 3);
  EXPECT_GT(nahe(bild1, r, schattiert(0xC0392Bu, 1)), 0) << "buildings";
  // The bar of zoom buttons shows no colour-key magenta at its corners.
  EXPECT_EQ(nahe(bild1, layout("UebersichtsKartenSteuerung"), 0xFF00FFu), 0);
  karte->setSichtbar(false);
  const std::vector<D3DCOLOR> versteckt = bild("uebersichtskarte_versteckt");
  EXPECT_LT(nahe(versteckt, r, gras), flaeche / 20);
  karte->setSichtbar(true);

  // A press in the minimap's middle centres the game view on the field under it, as the state does.
  const CIntvector2D mitte(r.getBreite() / 2, r.getHoehe() / 2);
  const CFloatVektor2D f = karte->getSkalierung();
  const CKoordinate feld(CIntvector2D(CFloatVektor2D(mitte.getX() * f.getX(), mitte.getY() * f.getY())));
  zustand().setZentralesFeld(feld);
  const CIntvector2D erwartet = zustand().getSpielansichtsPosition();
  zustand().setZentralesFeld(CKoordinate(2, 2));
  ASSERT_NE(zustand().getSpielansichtsPosition(), erwartet);
  klick(r.getPosition() + mitte);
  EXPECT_EQ(zustand().getSpielansichtsPosition(), erwartet);
  const std::vector<D3DCOLOR> bild2 = bild("uebersichtskarte_verschoben");
  EXPECT_GT(unterschiede(bild1, bild2, CRechteck(0, 0, fensterBreite, fensterHoehe)), 0);

  // The button that draws the view out (the larger factor) is the left one, the one that brings it
  // closer the right one, as their minus and plus say; the view starts at its closest.
  EXPECT_LT(anwendung->getSpieloberflaeche()->getKnopfZoomIn()->getPositionX(),
            anwendung->getSpieloberflaeche()->getKnopfZoomOut()->getPositionX());
  // The button that draws the view out zooms when it is let go.
  CKnopf * zoomIn = anwendung->getSpieloberflaeche()->getKnopfZoomIn();
  ASSERT_NE(zoomIn, nullptr);
  const CRechteck leiste = layout("UebersichtsKartenSteuerung");
  const CIntvector2D knopf =
    leiste.getPosition() + zoomIn->getPosition() + CIntvector2D(zoomIn->getBreite() / 2, zoomIn->getHoehe() / 2);
  const float vorher = zustand().getZielZoomfaktor();
  gehalteneMaus(knopf, false);
  gehalteneMaus(knopf, true);
  EXPECT_FLOAT_EQ(zustand().getZielZoomfaktor(), vorher) << "pressed only";
  gehalteneMaus(knopf, false);
  EXPECT_GT(zustand().getZielZoomfaktor(), vorher);
}

TEST_F(UebersichtskarteDisplayTest, SelektorMitDemUrlauberFensterUndGedankenblase)
{
  zustand().schliesseOffenesMenue();
  // A guest on a footpath left of where the guest window opens.
  CSpielAnsicht & ansicht = spielAnsicht();
  const CKoordinate feld = ansicht.berechneFeldKoordinaten(CIntvector2D(80, fensterHoehe / 2));
  const CFloatVektor2D start(feld.getAlsAbsolutePixelKoordinateFlach());
  IWegeGraph & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
  auto * kante = new CWegeKante(graph.erstelleKnoten(start), graph.erstelleKnoten(start + CFloatVektor2D(75.0f, 44.0f)));
  kante->setSchiene(*manager->getNorveltManager().getAnimationsFabrik().getSchienenFabrik().produziere(
    "Weg_LU_RO", CSLSimulation::getSimulation().getMap()->getConstIterator(feld)));
  graph.getKantenListe().push_back(kante);
  CUrlauberFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & gast = *fabrik.produziere(fabrik.getUrlauberTyp("Familie"));
  gast.geheAuf(*kante);
  const std::vector<D3DCOLOR> ohne = bild("selektor_ohne");
  const CMotion * motion = ansicht.getEngine()->getMobilZeichner()->getMotionDaten(&gast).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  const CIntvector2D unten = bildschirmPunkt(ansicht.berechneMapPositionDerMotionMitHoehe(motion));
  ASSERT_TRUE(imFenster(unten)) << unten.getX() << "," << unten.getY();
  const CRechteck fenster = menueRechteck();
  // Around the guest, left of the window.
  const int links = std::max(0, unten.getX() - 60);
  const CRechteck umDenGast(links, std::max(0, unten.getY() - 120), std::min(120, fenster.getPositionX() - links), 160);
  ASSERT_GT(umDenGast.getBreite(), 0);

  zustand().oeffneMenueUrlauberInfo(&gast);
  const std::vector<D3DCOLOR> mit = bild("selektor_mit");
  EXPECT_GT(unterschiede(ohne, mit, umDenGast), 20) << "the marker over the guest";

  // Another menu: no marker, whatever the selection.
  zustand().oeffneMenue(MENUE_Tukan);
  const std::vector<D3DCOLOR> tukan = bild("selektor_tukan");
  EXPECT_EQ(unterschiede(ohne, tukan, umDenGast), 0);
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> zu = bild("selektor_zu");
  EXPECT_EQ(unterschiede(ohne, zu, umDenGast), 0);

  // An entertainer influences him: the game view shows the thought bubble over him until its time
  // is over.
  CAnimateurFabrik & animateure = AWegeSystemKlient::getWegeSystem().getAnimateurFabrik();
  CAnimateur & animateur = *animateure.produziere(*animateure.getPrototypListe().front());
  animateur.setJob(SpassHeben, feld);
  (animateur.*CUkAnimateurZugang::trageEin())(&gast);
  const auto & eintraege = *CAnimateur::getUrlauberDieBeeinflusstWerden();
  ASSERT_EQ(eintraege.count(gast.getUrlauberID()), 1u);
  const std::vector<D3DCOLOR> blase = bild("gedankenblase");
  EXPECT_GT(unterschiede(zu, blase, umDenGast), 20) << "the bubble over the guest";
  CSLSimulation::getSimulation().getZeit().setZeit(
    static_cast<int>(eintraege.at(gast.getUrlauberID()).mBisZeit) + 1);
  // (The beach follows the game time too, so the frames are not compared here.)
  bild("gedankenblase_vorbei");
  EXPECT_TRUE(eintraege.empty()) << "the frame after its last step removed the entry";
}

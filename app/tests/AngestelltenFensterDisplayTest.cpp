// A staff member's window in the program's in-game surface, drawn by the real engine in a window, on
// the shipped beach map: a left click on the local player's builder where the game view draws him
// selects him, and the staff menu manager opens his window over the game view with his command page
// on the first tab; closing the menu, or losing the builder, takes it away again.

#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "graphics/CGrafik3D.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/CBauarbeiterOberMenue.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/factories/CMotion.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeAngestellte.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr int afdBreite = 800;
constexpr int afdHoehe = 600;

class AngestelltenFensterDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CTonEngine::setSoundEngine(&ton);
    CHelfer::setDetailStufe(2); // as the shipped settings have it: pictures drawn whole
    // Layout and dictionary as shipped, read where the program reads its copies.
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer::reset();
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    CPfadeVerzeichnis::zuruecksetzen();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("AngestelltenFenster", afdBreite, afdHoehe, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), afdBreite, afdHoehe, 32, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(datei.is_open());
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
    anwendung = std::make_unique<CAnwendungFeriant>();
  }
  void TearDown() override
  {
    anwendung.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CTonEngine::setSoundEngine(nullptr);
    CHelfer::setDetailStufe(0);
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // One frame of the whole surface, read back from the back buffer.
  std::vector<D3DCOLOR> bild(const char * name)
  {
    anwendung->getHauptView()->zeigeDich();
    grafik->ZielGrafikFestlegen(nullptr);
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(grafik->getDevice()->lesePixel(grafik->getBackBufferSurface(), pixel), D3D_OK);
    if (const char * ordner = std::getenv("FERIANT_TESTBILDER"))
    {
      std::error_code fehler;
      grafik->speichereBackbufferAlsPNG(std::string(ordner) + "/" + name + ".png", fehler);
    }
    grafik->refresh();
    return pixel;
  }
  // How many pixels of the window's rectangle on screen differ between two frames.
  static int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, const CRechteck & r)
  {
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        const auto i = static_cast<std::size_t>(y * afdBreite + x);
        n += (a.size() > i && b.size() > i && a[i] != b[i]) ? 1 : 0;
      }
    return n;
  }
  CSpielZustand & zustand() { return *anwendung->getSpielZustandObjekt(); }

  // One mouse state through the surface's view tree: where it is (on screen), the left button and
  // whether it has just changed.
  void maus(const CIntvector2D & position, bool links, bool linksGeaendert)
  {
    CMausZustand m;
    m.setRelativeMausPosition(position);
    m.setX(position.getX());
    m.setY(position.getY());
    m.setLinks(links);
    m.setLinksGeradeGeaendert(linksGeaendert);
    anwendung->getSpieloberflaeche()->verteileMausEingabe(&m);
  }

  CKnopfTestSoundEngine ton;
  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CAnwendungFeriant> anwendung;

private:
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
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
  CSpielAnsicht & ansicht = *anwendung->getSpieloberflaeche()->getSpielAnsicht();
  ASSERT_NE(ansicht.getEngine(), nullptr);
  CMobilZeichner * zeichner = ansicht.getEngine()->getMobilZeichner();
  ASSERT_NE(zeichner, nullptr);
  const CKoordinate feld = ansicht.berechneFeldKoordinaten(CIntvector2D(afdBreite / 2, afdHoehe / 2));
  CWegeGraphFusswegeAngestellte & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphAngestellte();
  const CFloatVektor2D mitte(feld.getAlsAbsolutePixelKoordinateFlach());
  auto * kante =
    new CWegeKante(graph.erstelleKnoten(mitte), graph.erstelleKnoten(mitte + CFloatVektor2D(75.0f, 44.0f)));
  kante->setSchiene(*manager->getNorveltManager().getAnimationsFabrik().getSchienenFabrik().produziere(
    "Weg_LU_RO", CSLSimulation::getSimulation().getMap()->getConstIterator(feld)));
  graph.getKantenListe().push_back(kante);
  CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
  bauarbeiter->setArbeitgeber(&lokal);
  lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
  bauarbeiter->geheAuf(*kante);

  // Where he is drawn, after a frame of the engine, in screen pixels of the view.
  bild("angestelltenfenster_bauarbeiter");
  ASSERT_TRUE(zeichner->hatMotionDaten(bauarbeiter));
  const CMotion * motion = zeichner->getMotionDaten(bauarbeiter).getErsteMotion();
  ASSERT_NE(motion, nullptr);
  const CFloatVektor2D gezeichnet = ansicht.berechneMapPositionDerMotionMitHoehe(motion);
  const float zoom = zustand().getZoomfaktorSpielansicht();
  const CIntvector2D ganz(static_cast<int>(gezeichnet.getX()), static_cast<int>(gezeichnet.getY()));
  const CIntvector2D klick((ganz - zustand().getSpielansichtsPosition()) / zoom);
  ASSERT_TRUE(klick.getX() >= 0 && klick.getX() < afdBreite && klick.getY() >= 0 && klick.getY() < afdHoehe)
    << klick.getX() << "," << klick.getY();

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
  const CRechteck r = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), afdBreite, afdHoehe);
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);
  const int links = r.getPosition().getX();
  ASSERT_GT(links, 0);
  EXPECT_LT(unterschiede(vorher, offen, CRechteck(0, 0, links, afdHoehe)), links * afdHoehe / 20);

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

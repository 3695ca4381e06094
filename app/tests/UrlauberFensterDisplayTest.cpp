// The guest window in the program's in-game surface, drawn by the real engine in a window, on the
// shipped beach map: selecting a guest opens the window over the game view with that guest in it, and
// closing the menu takes it away again.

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
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CUrlauberMenue.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr int ufdBreite = 800;
constexpr int ufdHoehe = 600;

class UrlauberFensterDisplayTest : public ::testing::Test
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
    mFenster = CProgrammFenster::erstelle("UrlauberFenster", ufdBreite, ufdHoehe, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), ufdBreite, ufdHoehe, 32, true);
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
        const auto i = static_cast<std::size_t>(y * ufdBreite + x);
        n += (a.size() > i && b.size() > i && a[i] != b[i]) ? 1 : 0;
      }
    return n;
  }
  CSpielZustand & zustand() { return *anwendung->getSpielZustandObjekt(); }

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

TEST_F(UrlauberFensterDisplayTest, GewaehlterUrlauberOeffnetSeinFenster)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  CUrlauberMenue * fenster = anwendung->getSpieloberflaeche()->getUrlauberMenue();
  ASSERT_NE(fenster, nullptr);
  EXPECT_FALSE(fenster->istSichtbar());
  zustand().schliesseOffenesMenue();

  // A guest of the shipped types, standing on the map in the middle of the view.
  CUrlauberFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  CUrlauber & gast = *fabrik.produziere(fabrik.getUrlauberTyp("Familie"));
  gast.setAufenthaltsort(AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber().erstelleKnoten(
    CFloatVektor2D(static_cast<float>(zustand().getSpielansichtsPositionX() + 400),
                   static_cast<float>(zustand().getSpielansichtsPositionY() + 300))));

  const std::vector<D3DCOLOR> vorher = bild("urlauberfenster_vorher");
  zustand().oeffneMenueUrlauberInfo(&gast);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_UrlauberInfo);
  EXPECT_TRUE(fenster->istSichtbar());
  EXPECT_EQ(fenster->getUrlauber(), &gast);
  const std::vector<D3DCOLOR> offen = bild("urlauberfenster_offen");

  // The window stands at the layout's "Menue" rectangle and covers the game view there.
  const CRechteck r = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), ufdBreite, ufdHoehe);
  ASSERT_GT(r.getBreite() * r.getHoehe(), 0);
  const int flaeche = r.getBreite() * r.getHoehe();
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);
  // Nothing of it outside: the strip left of it is the game view as before.
  const int links = r.getPosition().getX();
  ASSERT_GT(links, 0);
  EXPECT_LT(unterschiede(vorher, offen, CRechteck(0, 0, links, ufdHoehe)), links * ufdHoehe / 20);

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

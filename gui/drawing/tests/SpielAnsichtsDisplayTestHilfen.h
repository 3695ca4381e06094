#pragma once

// Test aids of the display tests of the game view: a game on the shipped data drawn by the real
// engine in a window, with the game state, the game view, the animation manager and the view engine
// the drawers use; footpath edges, placed buildings and the pixels of a frame.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CSpielAnsichtsDisplayTestBasis : public ::testing::Test
{
public:
  // The game view's size.
  static constexpr int mcBreite = 1024;
  static constexpr int mcHoehe = 768;

protected:

  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Test", 320, 240, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), 320, 240, 32, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    device = grafik->getDevice();
    parameter = std::make_unique<CSimulationsParameter>();
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter));
    manager->initialisiere();
    zustand = std::make_unique<CSpielZustand>();
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, mcBreite, mcHoehe)), true);
    animationen = std::make_unique<CAnimationsManager>(manager->getNorveltManager().getAnimationsFabrik(),
                                                       AWegeSystemKlient::getWegeSystem());
    engine = std::make_unique<CSpielAnsichtsEngine>(*manager);
    ASpielAnsichtsObjekt::vergissRenderZustaende();
  }
  void TearDown() override
  {
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    engine.reset();
    animationen.reset();
    ansicht.reset();
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // A footpath edge of the guests' graph on a rail of the field.
  CWegeKante & kante(const CKoordinate & feld)
  {
    CAnimationsFabrik & fabrik = manager->getNorveltManager().getAnimationsFabrik();
    CSchiene * schiene =
      fabrik.getSchienenFabrik().produziere("Weg_LU_RO", CSLSimulation::getSimulation().getMap()->getConstIterator(feld));
    CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
    auto * neu = new CWegeKante(graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f)),
                                graph.erstelleKnoten(CFloatVektor2D(75.0f, 44.0f)));
    neu->setSchiene(*schiene);
    graph.getKantenListe().push_back(neu);
    return *neu;
  }
  // A building of the type placed at the first free field from (x, y) in steps of two to the right.
  IGebaeude * platziere(const std::string & typName, int x, int y)
  {
    const CGebaeudeTyp & typ = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp(typName);
    for (int versuch = 0; versuch < 40; ++versuch)
    {
      const CKoordinate feld(x + 2 * versuch, y);
      CMap::TVeraenderungsListe veraenderungen;
      if (IGebaeude * gebaeude = CGebaeudePlatzierung::platziere("Test", &typ, &feld, true, nullptr, veraenderungen))
        return gebaeude;
    }
    return nullptr;
  }
  CGrafikObjekt3D & bild(int breite, int hoehe)
  {
    return dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(breite, hoehe, 0, false));
  }
  // One frame of the engine into the target, read back.
  std::vector<D3DCOLOR> male(CGrafikObjekt3D & ziel)
  {
    engine->malen();
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(device->lesePixel(ziel.getSurface(), pixel), D3D_OK);
    return pixel;
  }
  // The pixels of a and b that differ, counted inside the game view's part of the picture.
  static int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, int zeilenLaenge)
  {
    int anzahl = 0;
    for (int y = 0; y < mcHoehe; ++y)
      for (int x = 0; x < mcBreite; ++x)
      {
        const std::size_t i = static_cast<std::size_t>(y * zeilenLaenge + x);
        anzahl += a[i] != b[i] ? 1 : 0;
      }
    return anzahl;
  }

  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  IDirect3DDevice8 * device = nullptr;
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CSpielAnsicht> ansicht;
  std::unique_ptr<CAnimationsManager> animationen;
  std::unique_ptr<CSpielAnsichtsEngine> engine;
  std::vector<std::string> protokoll;
  CSzDetailStufe detail{2}; // the engine loads the pictures at full size

private:
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};

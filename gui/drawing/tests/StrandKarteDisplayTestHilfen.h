#pragma once

// The game view of the shipped beach set-up drawn by the real engine into a square picture in a
// window of its own, with only the drawers a test names: the fixture starts the simulation of
// "freiesspiel_strand.dat", reads the drawn picture back and finds where a field shows.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class CStrandKarteDisplayTestBasis : public ::testing::Test
{
protected:
  static constexpr int mcGroesse = 1024;

  // The window's name, so that a stray window on the display says whose it is, and the drawers drawn.
  CStrandKarteDisplayTestBasis(const char * fensterName, std::initializer_list<ESpielAnsichtsZeichner> zeichner)
    : mFensterName(fensterName), mZeichner(zeichner)
  {
  }

  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle(mFensterName, mcGroesse, mcGroesse, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), mcGroesse, mcGroesse, 16, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    device = grafik->getDevice();
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(datei.is_open());
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter));
    map = CSLSimulation::getSimulation().getMap();
    ASSERT_NE(map, nullptr);
    zustand = std::make_unique<CSpielZustand>();
    using E = ESpielAnsichtsZeichner;
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(E::CursorWaehler); ++art)
    {
      const auto e = static_cast<E>(art);
      if (std::find(mZeichner.begin(), mZeichner.end(), e) == mZeichner.end())
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
  }
  void TearDown() override
  {
    ansicht.reset();
    if (ziel != nullptr)
      grafik->recycleGrafikObjekt(ziel);
    ziel = nullptr;
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // A game view over the whole picture, drawing into a picture of its own.
  void macheAnsicht()
  {
    ansicht.reset();
    if (ziel != nullptr)
      grafik->recycleGrafikObjekt(ziel);
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, mcGroesse, mcGroesse)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(mcGroesse, mcGroesse, 0, false));
    engine->setzeZeichenflaeche(*ziel);
  }
  void zeichne()
  {
    engine->malen();
    ASSERT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
  }
  // Where the centre of a field shows in the picture; false when too near its edge or outside.
  bool bildpunkt(const CKoordinate & k, int & x, int & y) const
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & m = netz.getArray()[netz.Koordinate2Index(k)];
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX t;
    D3DXMatrixMultiply(&t, &sicht, &projektion);
    const float px = m.x * t._11 + m.y * t._21 + m.z * t._31 + t._41;
    const float py = m.x * t._12 + m.y * t._22 + m.z * t._32 + t._42;
    x = static_cast<int>((px + 1.0f) * 0.5f * mcGroesse);
    y = static_cast<int>((1.0f - py) * 0.5f * mcGroesse);
    return x >= 4 && y >= 4 && x < mcGroesse - 4 && y < mcGroesse - 4;
  }
  D3DCOLOR feldMitte(const CKoordinate & k) const
  {
    int x = 0;
    int y = 0;
    EXPECT_TRUE(bildpunkt(k, x, y)) << k.getSpalte() << "," << k.getZeile();
    return pixel.empty() ? 0 : pixel[static_cast<std::size_t>(y * mcGroesse + x)];
  }
  // The view position so that the field lies in the middle of the picture.
  void zeigeUm(const CKoordinate & k)
  {
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(k, x, y);
      zustand->addiereZuSpielansichtsPosition((x - mcGroesse / 2) * 2, (y - mcGroesse / 2));
    }
  }
  static int rot(D3DCOLOR c) { return static_cast<int>((c >> 16) & 0xFF); }
  static int gruen(D3DCOLOR c) { return static_cast<int>((c >> 8) & 0xFF); }
  static int blau(D3DCOLOR c) { return static_cast<int>(c & 0xFF); }

  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  IDirect3DDevice8 * device = nullptr;
  std::unique_ptr<CSimulationsParameter> parameter;
  CMap * map = nullptr;
  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CSpielAnsicht> ansicht;
  CSpielAnsichtsEngine * engine = nullptr;
  CGrafikObjekt3D * ziel = nullptr;
  std::vector<D3DCOLOR> pixel;

private:
  const char * mFensterName;
  std::vector<ESpielAnsichtsZeichner> mZeichner;
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};

#pragma once

// The game view of a shipped set-up drawn by the real engine into a square picture in a window of
// its own, with only the drawers a test names: the fixture starts the simulation of a scenario file
// ("freiesspiel_strand.dat" unless the test says otherwise), reads the drawn picture back and finds
// where a field shows.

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
#include "simulation/core/CUrlaubsWelt.h"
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

  // The window's name, so that a stray window on the display says whose it is, the drawers drawn and
  // the scenario file started before each test; without one the test starts its game itself.
  CStrandKarteDisplayTestBasis(const char * fensterName, std::initializer_list<ESpielAnsichtsZeichner> zeichner,
                               const char * szenario = "freiesspiel_strand.dat")
    : mFensterName(fensterName), mZeichner(zeichner), mSzenario(szenario)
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
    if (mSzenario != nullptr)
    {
      starte(nullptr, mSzenario);
      if (HasFatalFailure())
        return;
    }
    nurZeichner(mZeichner);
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

  // A game on the map of the scenario file, in the setting of the named world (without one, the
  // scenario's own), as the start screens set it up.
  void starte(const char * welt, const char * szenario)
  {
    parameter = std::make_unique<CSimulationsParameter>();
    if (welt != nullptr)
      parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
    CDatei datei(CDateiName(std::string("%Szenarien%") + szenario));
    ASSERT_TRUE(datei.is_open());
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter));
    map = CSLSimulation::getSimulation().getMap();
    ASSERT_NE(map, nullptr);
    zustand = std::make_unique<CSpielZustand>();
  }
  // A game read from a save, by the road the load screen takes; then the interface module reads
  // the buildings' graphics records, as the game's application object has it do (without them the
  // building drawer has no picture to draw).
  void starteSpielstand(const std::filesystem::path & datei)
  {
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setSpielstandDateiName(CDateiName(datei.string()));
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter)) << datei;
    map = CSLSimulation::getSimulation().getMap();
    ASSERT_NE(map, nullptr);
    zustand = std::make_unique<CSpielZustand>();
    manager->initialisiere();
  }
  // Only the game's own drawers of the given kinds; a view made after this draws with them.
  static void nurZeichner(const std::vector<ESpielAnsichtsZeichner> & arten)
  {
    using E = ESpielAnsichtsZeichner;
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(E::CursorWaehler); ++art)
    {
      const auto e = static_cast<E>(art);
      if (std::find(arten.begin(), arten.end(), e) == arten.end())
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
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
  // Draws a frame and reads the picture.
  void zeichne()
  {
    engine->malen();
    ASSERT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
    ASSERT_EQ(pixel.size(), static_cast<std::size_t>(mcGroesse * mcGroesse));
  }
  // Where the camera puts a point of the scene, in pixels of the picture; false when too near its
  // edge or outside.
  bool bildpunkt(const D3DXVECTOR3 & p, int & x, int & y) const
  {
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX t;
    D3DXMatrixMultiply(&t, &sicht, &projektion);
    const float px = p.x * t._11 + p.y * t._21 + p.z * t._31 + t._41;
    const float py = p.x * t._12 + p.y * t._22 + p.z * t._32 + t._42;
    x = static_cast<int>((px + 1.0f) * 0.5f * mcGroesse);
    y = static_cast<int>((1.0f - py) * 0.5f * mcGroesse);
    return x >= 4 && y >= 4 && x < mcGroesse - 4 && y < mcGroesse - 4;
  }
  // Where the centre of a field shows in the picture; false for a field the mesh lacks or one too
  // near the picture's edge or outside.
  bool bildpunkt(const CKoordinate & k, int & x, int & y) const
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const std::uint32_t index = netz.Koordinate2Index(k);
    if (index == CGrafikKnotenArrayFelder::mcKeinIndex)
      return false;
    const SKnotenDaten & m = netz.getArray()[index];
    return bildpunkt(D3DXVECTOR3(m.x, m.y, m.z), x, y);
  }
  // The pixel at the centre of a field, when that shows in the picture.
  bool feldMitte(const CKoordinate & k, D3DCOLOR & farbe) const
  {
    int x = 0;
    int y = 0;
    if (pixel.empty() || !bildpunkt(k, x, y))
      return false;
    farbe = pixel[static_cast<std::size_t>(y * mcGroesse + x)];
    return true;
  }
  D3DCOLOR feldMitte(const CKoordinate & k) const
  {
    D3DCOLOR farbe = 0;
    EXPECT_TRUE(feldMitte(k, farbe)) << k.getSpalte() << "," << k.getZeile();
    return farbe;
  }
  // One frame of a new game view centred on the field.
  std::vector<D3DCOLOR> zeichneUm(const CKoordinate & feld)
  {
    pixel.clear();
    macheAnsicht();
    zeigeUm(feld);
    zeichne();
    return pixel;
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

  // Pictures kept for a person to look at go beside the build's test reports, made if missing; never
  // into the folder the program was started in, which may be a source tree.
  static std::filesystem::path berichtsOrdner(const std::string & unter)
  {
    const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / unter;
    std::error_code fehler;
    std::filesystem::create_directories(ordner, fehler);
    return ordner;
  }

private:
  const char * mFensterName;
  std::vector<ESpielAnsichtsZeichner> mZeichner;
  const char * mSzenario;
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};

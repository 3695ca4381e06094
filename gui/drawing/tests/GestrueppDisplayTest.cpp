// Trees and palms of the shipped beach map drawn by the real engine in a window, with the game's own
// ground, road and vegetation drawers: the vegetation drawer's billboards stand on the tree fields,
// leafy green where the same frame without it shows bare ground.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "foundation/KUntergrund.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CGestrueppZeichner.h"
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
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int gcGestrueppAnsicht = 1024; // the game view and its surface, a texture without padding

// Derives from KUntergrund only to hand its constant mcBA_Baum on under a public name.
class CGestrueppDisplayBaum : public KUntergrund
{
public:
  static constexpr unsigned int art = mcBA_Baum;
};

class GestrueppDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Remembered before the change of directory, because TearDown has to go back there; gtest runs
    // TearDown even when an assertion in SetUp fails.
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    // The table is static and a later drawer keeps what an earlier one read, so a table left by
    // another test would otherwise be used here.
    CGestrueppZeichner::vergissTexturTabelle();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Gestruepp", gcGestrueppAnsicht, gcGestrueppAnsicht, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gcGestrueppAnsicht, gcGestrueppAnsicht, 16, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    device = grafik->getDevice();
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(datei.is_open());
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter));
    // Borrowed from the running simulation: the pointer must not be used after
    // CSLSimulation::beenden().
    map = CSLSimulation::getSimulation().getMap();
    ASSERT_NE(map, nullptr);
    zustand = std::make_unique<CSpielZustand>();
  }
  void TearDown() override
  {
    // Torn down against the order of creation: the view goes while its state, the simulation and
    // the graphics still exist, and parameter outlives the simulation that was started with it.
    ansicht.reset();
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    CGestrueppZeichner::vergissTexturTabelle();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }
  // The game's ground and road drawers, and its vegetation drawer if asked.
  void nurZeichner(bool mitGestruepp)
  {
    using E = ESpielAnsichtsZeichner;
    // Brings back the drawers an earlier call replaced with nullptr; without it the call with true
    // would still find vegetation switched off.
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(E::CursorWaehler); ++art)
    {
      const auto e = static_cast<E>(art);
      const bool behalten = e == E::Untergrund || e == E::FusswegNachUntergrund || e == E::FusswegNachUntergrundZwei ||
                            e == E::Fussweg || e == E::SpielerStrasse || e == E::KartenStrasse ||
                            (mitGestruepp && e == E::Gestruepp);
      if (!behalten)
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
  }
  // Draws one frame of a new game view centred on the field.
  std::vector<D3DCOLOR> zeichneUm(const CKoordinate & feld)
  {
    // Each frame gets a new view, so nurZeichner must run first. The old view is destroyed before
    // the new one is built, so the two never exist side by side.
    ansicht.reset();
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcGestrueppAnsicht, gcGestrueppAnsicht)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(gcGestrueppAnsicht, gcGestrueppAnsicht, 0, false));
    engine->setzeZeichenflaeche(*ziel);
    // Each round measures how far the field is from the middle and moves the view by that much, x
    // counted twice. A point at (812,412) gives the shift (600,-100); at (512,512) it is (0,0), so
    // further rounds change nothing. The result of bildpunkt is ignored because x and y are also
    // set for a point off the screen.
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(feld, x, y);
      zustand->addiereZuSpielansichtsPosition((x - gcGestrueppAnsicht / 2) * 2, (y - gcGestrueppAnsicht / 2));
    }
    engine->malen();
    std::vector<D3DCOLOR> pixel;
    // EXPECT rather than ASSERT, since gtest's ASSERT macros need a function returning void; the
    // caller checks the size of the result.
    EXPECT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
    return pixel;
  }
  // The screen point of the field's centre vertex.
  bool bildpunkt(const CKoordinate & feld, int & x, int & y) const
  {
    // Needs the engine set by zeichneUm and answers for the camera as it stands now.
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & k = netz.getArray()[netz.Koordinate2Index(feld)];
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX m;
    D3DXMatrixMultiply(&m, &sicht, &projektion);
    // Row vector times matrix with w = 1. There is no division by w, so this holds for a parallel
    // projection only.
    const float px = k.x * m._11 + k.y * m._21 + k.z * m._31 + m._41;
    const float py = k.x * m._12 + k.y * m._22 + k.z * m._32 + m._42;
    // Maps -1..1 to 0..1024, with y turned over because rows count downwards: px = 0.5 gives
    // column 768, py = 0.5 gives row 256.
    x = static_cast<int>((px + 1.0f) * 0.5f * gcGestrueppAnsicht);
    y = static_cast<int>((1.0f - py) * 0.5f * gcGestrueppAnsicht);
    return x >= 0 && y >= 0 && x < gcGestrueppAnsicht && y < gcGestrueppAnsicht;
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

private:
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

TEST_F(GestrueppDisplayTest, BaeumeStehenAufIhrenFeldern)
{
  // A tree field well inside the map.
  CKoordinate baum(-1, -1);
  CMapIterator it = map->getIterator();
  // The column -1 means "none yet", so the loop ends at the first match.
  for (it.Anfang(); !it.istFertig() && baum.getSpalte() < 0; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (it.getElement()->getBaumArt() == CGestrueppDisplayBaum::art && k.getSpalte() > 4 && k.getZeile() > 4 &&
        k.getSpalte() < map->getAnzahlSpalten() - 4 && k.getZeile() < map->getAnzahlZeilen() - 4)
      baum = k;
  }
  ASSERT_GE(baum.getSpalte(), 0) << "the beach map has trees";

  nurZeichner(false);
  const std::vector<D3DCOLOR> ohne = zeichneUm(baum);
  nurZeichner(true);
  // zustand is kept between the frames, so this one starts from the position the first had
  // reached.
  const std::vector<D3DCOLOR> mit = zeichneUm(baum);
  ASSERT_EQ(ohne.size(), mit.size());
  ASSERT_FALSE(mit.empty());

  // Around the tree field: pixels that only the vegetation changed, many of them leaf green.
  int mx = 0;
  int my = 0;
  ASSERT_TRUE(bildpunkt(baum, mx, my));
  int anders = 0;
  int blattGruen = 0;
  // Reaches further up than down because a billboard rises from its field. For a point at
  // (512,512) these are rows 352 to 571 and columns 412 to 611.
  for (int y = std::max(0, my - 160); y < std::min(gcGestrueppAnsicht, my + 60); ++y)
    for (int x = std::max(0, mx - 100); x < std::min(gcGestrueppAnsicht, mx + 100); ++x)
    {
      const std::size_t i = static_cast<std::size_t>(y * gcGestrueppAnsicht + x);
      if (mit[i] == ohne[i])
        continue;
      ++anders;
      // Green must lead both other channels by more than 15: (60,90,40) counts, (80,90,40) does
      // not.
      if (gruen(mit[i]) > rot(mit[i]) + 15 && gruen(mit[i]) > blau(mit[i]) + 15)
        ++blattGruen;
    }
  EXPECT_GT(anders, 300) << "a tree's billboard covers a few hundred pixels";
  EXPECT_GT(blattGruen, anders / 4);
}

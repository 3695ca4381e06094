// Roads and footpaths of the shipped beach map drawn by the real engine in a window, with the game's
// own ground and road drawers: a footpath and a player road laid on grass show their pictures at
// the centres of their fields.

#include "foundation/CDatei.h"
#include "foundation/CHimmelsRichtung.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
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
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int gcSdGroesse = 1024;

class StrassenDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Strassen", gcSdGroesse, gcSdGroesse, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gcSdGroesse, gcSdGroesse, 16, true);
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
    // The ground and the road drawers of the game, nothing else.
    using E = ESpielAnsichtsZeichner;
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(E::CursorWaehler); ++art)
    {
      const auto e = static_cast<E>(art);
      if (e != E::Untergrund && e != E::FusswegNachUntergrund && e != E::FusswegNachUntergrundZwei && e != E::Fussweg &&
          e != E::SpielerStrasse && e != E::KartenStrasse)
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
  }
  void TearDown() override
  {
    ansicht.reset();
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
  void macheAnsicht()
  {
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcSdGroesse, gcSdGroesse)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(gcSdGroesse, gcSdGroesse, 0, false));
    engine->setzeZeichenflaeche(*ziel);
  }
  void zeichne()
  {
    engine->malen();
    ASSERT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
  }
  bool bildpunkt(const D3DXVECTOR3 & p, int & x, int & y) const
  {
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX m;
    D3DXMatrixMultiply(&m, &sicht, &projektion);
    const float px = p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41;
    const float py = p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42;
    x = static_cast<int>((px + 1.0f) * 0.5f * gcSdGroesse);
    y = static_cast<int>((1.0f - py) * 0.5f * gcSdGroesse);
    return x >= 4 && y >= 4 && x < gcSdGroesse - 4 && y < gcSdGroesse - 4;
  }
  D3DCOLOR feldMitte(const CKoordinate & k) const
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & m = netz.getArray()[netz.Koordinate2Index(k)];
    int x = 0;
    int y = 0;
    EXPECT_TRUE(bildpunkt(D3DXVECTOR3(m.x, m.y, m.z), x, y));
    return pixel.empty() ? 0 : pixel[static_cast<std::size_t>(y * gcSdGroesse + x)];
  }
  void zeigeUm(const CKoordinate & k)
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & m = netz.getArray()[netz.Koordinate2Index(k)];
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(D3DXVECTOR3(m.x, m.y, m.z), x, y);
      zustand->addiereZuSpielansichtsPosition((x - gcSdGroesse / 2) * 2, (y - gcSdGroesse / 2));
    }
  }
  // Grass fields whose eight neighbours are grass, without roads, in map order.
  std::vector<CKoordinate> innereGrasFelder() const
  {
    std::vector<CKoordinate> felder;
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      bool frei = it.getUntergrund() == 2 && !it.getElement()->getStrasseConst().hatStrasse();
      for (unsigned char r = 0; r < 8 && frei; ++r)
      {
        const CFeld * n = it.getElement(CHimmelsRichtung(r));
        frei = n != nullptr && n->getUntergrund() == 2 && !n->getStrasseConst().hatStrasse();
      }
      if (frei)
        felder.push_back(it.getKoordinate());
    }
    return felder;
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
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

TEST_F(StrassenDisplayTest, FusswegUndStrasseAufGras)
{
  const std::vector<CKoordinate> gras = innereGrasFelder();
  ASSERT_GE(gras.size(), 2u) << "the beach map has open grass";
  const CKoordinate fuss = gras.front();
  // Another inner field nearby that is not a neighbour, so neither road reaches the other's centre.
  CKoordinate strasse(-1, -1);
  for (const CKoordinate & k : gras)
  {
    const int ds = std::abs(k.getSpalte() - fuss.getSpalte());
    const int dz = std::abs(k.getZeile() - fuss.getZeile());
    if (ds <= 3 && dz <= 6 && (ds >= 2 || dz >= 3))
    {
      strasse = k;
      break;
    }
  }
  ASSERT_GE(strasse.getSpalte(), 0);
  const CKoordinate & mitte = fuss;
  macheAnsicht();
  zeigeUm(mitte);
  zeichne();
  const D3DCOLOR grasFuss = feldMitte(fuss);
  const D3DCOLOR grasStrasse = feldMitte(strasse);
  EXPECT_GT(gruen(grasFuss), rot(grasFuss)) << std::hex << grasFuss;

  // Laid before the view is made, so the drawers' first lists hold them.
  ansicht.reset();
  CMapIterator(map, fuss).getElement()->getStrasse().addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  CMapIterator(map, strasse).getElement()->getStrasse().addStrasse(KStrassen::mcSA_SpielerStrasse, KStrassen::mcSS_LURO);
  macheAnsicht();
  zeigeUm(mitte);
  zeichne();
  const D3DCOLOR weg = feldMitte(fuss);
  const D3DCOLOR belag = feldMitte(strasse);
  EXPECT_NE(weg, grasFuss);
  EXPECT_NE(belag, grasStrasse);
  // The footpath's light sand colour, the road's grey asphalt.
  EXPECT_GT(rot(weg), gruen(weg)) << std::hex << weg;
  EXPECT_GT(rot(weg), blau(weg) + 20) << std::hex << weg;
  const int hell = std::max({rot(belag), gruen(belag), blau(belag)});
  const int dunkel = std::min({rot(belag), gruen(belag), blau(belag)});
  EXPECT_LT(hell - dunkel, 30) << std::hex << belag;
  EXPECT_LT(hell, 160) << std::hex << belag;
}

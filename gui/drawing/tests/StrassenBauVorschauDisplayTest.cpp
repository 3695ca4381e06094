// The road-building preview of the shipped beach map in a window, drawn by the real engine with the
// game's own ground, footpath and mode-overlay drawers: while the mouse drags a footpath over open
// grass through the game view's own input, the route shows the footpath in the preview's white tint
// although the map is unchanged; a player road dragged over a rock field, where no road may go, is
// tinted red.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CViewRechteck.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CStrassenBauVorschau.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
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
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/CStrassenBauFlaeche.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int gcVdGroesse = 1024;
// Grounds of the map's fields.
constexpr unsigned int gcVdGras = 2;
constexpr unsigned int gcVdFels = 5;

class StrassenBauVorschauDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("StrassenBauVorschau", gcVdGroesse, gcVdGroesse, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gcVdGroesse, gcVdGroesse, 16, true);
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
    // The ground, the footpath drawers and the mode overlays of the game, nothing else.
    using E = ESpielAnsichtsZeichner;
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(E::CursorWaehler); ++art)
    {
      const auto e = static_cast<E>(art);
      if (e != E::Untergrund && e != E::FusswegNachUntergrund && e != E::FusswegNachUntergrundZwei &&
          e != E::Fussweg && e != E::SpielMenueModusHorcher)
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcVdGroesse, gcVdGroesse)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(gcVdGroesse, gcVdGroesse, 0, false));
    engine->setzeZeichenflaeche(*ziel);
  }
  void TearDown() override
  {
    if (ziel != nullptr)
      grafik->recycleGrafikObjekt(ziel);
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
  void zeichne()
  {
    engine->malen();
    ASSERT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
  }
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
    x = static_cast<int>((px + 1.0f) * 0.5f * gcVdGroesse);
    y = static_cast<int>((1.0f - py) * 0.5f * gcVdGroesse);
    return x >= 4 && y >= 4 && x < gcVdGroesse - 4 && y < gcVdGroesse - 4;
  }
  D3DCOLOR feldMitte(const CKoordinate & k) const
  {
    int x = 0;
    int y = 0;
    EXPECT_TRUE(bildpunkt(k, x, y)) << k.getSpalte() << "," << k.getZeile();
    return pixel.empty() ? 0 : pixel[static_cast<std::size_t>(y * gcVdGroesse + x)];
  }
  // The view position so that the field lies in the middle of the picture.
  void zeigeUm(const CKoordinate & k)
  {
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(k, x, y);
      zustand->addiereZuSpielansichtsPosition((x - gcVdGroesse / 2) * 2, (y - gcVdGroesse / 2));
    }
  }
  // A point of the view over the field, the nearest to its flat pixel position.
  CIntvector2D mausUeber(const CKoordinate & feld)
  {
    const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach();
    const float zoom = zustand->getZoomfaktorSpielansicht();
    const CIntvector2D p = zustand->getSpielansichtsPosition();
    CIntvector2D bester(0, 0);
    int besterAbstand = -1;
    for (int dy = -160; dy <= 80; dy += 4)
      for (int dx = -100; dx <= 100; dx += 4)
      {
        const CIntvector2D maus((flach + CIntvector2D(dx, dy) - p) / zoom);
        const int abstand = dx * dx + dy * dy;
        if ((besterAbstand < 0 || abstand < besterAbstand) && ansicht->berechneFeldKoordinaten(maus) == feld)
        {
          bester = maus;
          besterAbstand = abstand;
        }
      }
    EXPECT_GE(besterAbstand, 0) << "no point over " << feld.getSpalte() << "," << feld.getZeile();
    return bester;
  }
  // One mouse state through the game view's input: the left button pressed, held or released.
  void maus(const CKoordinate & feld, int links)
  {
    CMausZustand m;
    const CIntvector2D position = mausUeber(feld);
    m.setRelativeMausPosition(position);
    m.setX(position.getX());
    m.setY(position.getY());
    mLinks = links >= 0 ? links == 1 : mLinks;
    m.setLinks(mLinks);
    m.setLinksGeradeGeaendert(links >= 0);
    ansicht->verteileMausEingabe(&m);
  }
  // The first straight route of three fields along the north-east axis on the ground, free of roads
  // and buildings, with open fields of the same ground around it, that a footpath could take.
  CKoordinate suche(unsigned int untergrund) const
  {
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      bool frei = true;
      for (int i = -1; i < 4 && frei; ++i)
        for (int j = -2; j <= 2 && frei; j += 2)
        {
          const CKoordinate k = it.getKoordinate() + CKoordinate(i + j / 2, -i + j / 2);
          const CFeld * feld = CMapIterator(map, k).istTeilDerMap() ? map->getFeld(k) : nullptr;
          frei = feld != nullptr && feld->getUntergrund() == untergrund && !feld->hatStrasse() && feld->hatKeinGebaeude();
        }
      if (frei && CStrassenBauFlaeche(map, it.getKoordinate(), it.getKoordinate() + CKoordinate(2, -2))
                    .istStrasseBauenMoeglich(KStrassen::mcSA_Fussweg))
        return it.getKoordinate();
    }
    ADD_FAILURE() << "no free route on ground " << untergrund;
    return CKoordinate(-1, -1);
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
  bool mLinks = false;
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

TEST_F(StrassenBauVorschauDisplayTest, GezogenerFusswegWeissUndStrasseUeberFelsRot)
{
  struct SFall
  {
    TSpielansichtsModus modus;
    bool moeglich;
  };
  const SFall faelle[] = {
    {SAM_FusswegBauen, true},
    {SAM_StrasseBauen, false},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(static_cast<int>(fall.modus));
    const CKoordinate von = suche(gcVdGras);
    ASSERT_GE(von.getSpalte(), 0);
    const CKoordinate bis = von + CKoordinate(2, -2);
    if (!fall.moeglich)
    {
      map->getFeld(von + CKoordinate(1, -1))->setUntergrund(gcVdFels);
      ansicht.reset();
      ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcVdGroesse, gcVdGroesse)), true);
      ansicht->initialisiere();
      engine = ansicht->getEngine();
      engine->setzeZeichenflaeche(*ziel);
    }
    zeigeUm(von + CKoordinate(1, -1));
    zustand->setSpielAnsichtsModus(fall.modus, nullptr);
    // The pointer over a field beside the route: the grid around it covers the route as it will
    // during the drag, so that only the preview tells the two frames apart.
    const CKoordinate daneben = von + CKoordinate(-1, -1);
    maus(daneben, -1);
    ASSERT_NE(ansicht->getCursor()->getBauFlaeche(), nullptr);
    zeichne();
    std::vector<D3DCOLOR> vorher;
    for (int i = 0; i < 3; ++i)
      vorher.push_back(feldMitte(von + CKoordinate(i, -i)));

    maus(von, 1);
    maus(bis, -1);
    ASSERT_EQ(ansicht->getCursor()->mAnfangsFeld, von) << "the drag runs";
    ASSERT_EQ(ansicht->getCursor()->mEndFeld, bis);
    zeichne();
    for (int i = 0; i < 3; ++i)
    {
      const CKoordinate k = von + CKoordinate(i, -i);
      const D3DCOLOR alt = vorher[static_cast<std::size_t>(i)];
      const D3DCOLOR jetzt = feldMitte(k);
      EXPECT_FALSE(map->getFeld(k)->hatStrasse()) << "only the preview shows the road";
      EXPECT_NE(jetzt, alt) << i;
      if (fall.moeglich)
      {
        // Half the footpath's light sand over the grass: towards red from green.
        EXPECT_GT(gruen(alt), rot(alt)) << std::hex << alt;
        EXPECT_GT(rot(jetzt) - gruen(jetzt), rot(alt) - gruen(alt) + 10) << std::hex << alt << " " << jetzt;
      }
      else
      {
        // Only the red channel of the road comes through: less blue and green, more red than them.
        EXPECT_LT(blau(jetzt), blau(alt)) << std::hex << alt << " " << jetzt;
        EXPECT_LT(gruen(jetzt), gruen(alt)) << std::hex << alt << " " << jetzt;
        EXPECT_GT(rot(jetzt) - blau(jetzt), rot(alt) - blau(alt)) << std::hex << alt << " " << jetzt;
      }
    }
    // The drag is given up: the tool changes before the button goes up, so no road is built.
    zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
    maus(bis, 0);
  }
}

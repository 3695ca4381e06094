// Billboards of the shipped maps drawn by the real engine in a window, each frame once with and once
// without the drawers under test: the trees of the beach map stand leafy green on their fields, and
// a footpath on the deep-sea floor shows its tube, the water in it at the field's level.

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
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/CStrasse.h"
#include "simulation/paths/KStrassen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <utility>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int gcAufstellerAnsicht = 1024; // the game view and its surface, a texture without padding

class CAufstellerDisplayBaum : public KUntergrund
{
public:
  static constexpr unsigned int art = mcBA_Baum;
};

class AufstellerDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CGestrueppZeichner::vergissTexturTabelle();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Aufsteller", gcAufstellerAnsicht, gcAufstellerAnsicht, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gcAufstellerAnsicht, gcAufstellerAnsicht, 16, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    device = grafik->getDevice();
  }
  // A game in the setting on the shipped map of the scenario file, as the start screens set it up.
  void starte(const char * welt, const char * szenario)
  {
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
    CDatei datei(CDateiName(std::string("%Szenarien%") + szenario));
    ASSERT_TRUE(datei.is_open());
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiere(*parameter));
    map = CSLSimulation::getSimulation().getMap();
    ASSERT_NE(map, nullptr);
    zustand = std::make_unique<CSpielZustand>();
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
    CGestrueppZeichner::vergissTexturTabelle();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }
  // Only the game's own drawers of the given kinds.
  static void nurZeichner(std::initializer_list<ESpielAnsichtsZeichner> arten)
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
  // Pixels around the field's screen point that differ between two frames, and how many of those
  // are of the colour.
  std::pair<int, int> unterschied(const std::vector<D3DCOLOR> & mit, const std::vector<D3DCOLOR> & ohne,
                                  const CKoordinate & feld, const std::function<bool(D3DCOLOR)> & farbe) const
  {
    int mx = 0;
    int my = 0;
    EXPECT_TRUE(bildpunkt(feld, mx, my));
    std::pair<int, int> zahl(0, 0);
    if (mit.size() != ohne.size())
      return zahl;
    for (int y = std::max(0, my - 160); y < std::min(gcAufstellerAnsicht, my + 60); ++y)
      for (int x = std::max(0, mx - 100); x < std::min(gcAufstellerAnsicht, mx + 100); ++x)
      {
        const std::size_t i = static_cast<std::size_t>(y * gcAufstellerAnsicht + x);
        if (mit[i] == ohne[i])
          continue;
        ++zahl.first;
        if (farbe(mit[i]))
          ++zahl.second;
      }
    return zahl;
  }
  // Draws one frame of a new game view centred on the field.
  std::vector<D3DCOLOR> zeichneUm(const CKoordinate & feld)
  {
    ansicht.reset();
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcAufstellerAnsicht, gcAufstellerAnsicht)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(gcAufstellerAnsicht, gcAufstellerAnsicht, 0, false));
    engine->setzeZeichenflaeche(*ziel);
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(feld, x, y);
      zustand->addiereZuSpielansichtsPosition((x - gcAufstellerAnsicht / 2) * 2, (y - gcAufstellerAnsicht / 2));
    }
    engine->malen();
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
    return pixel;
  }
  // The screen point of the field's centre vertex.
  bool bildpunkt(const CKoordinate & feld, int & x, int & y) const
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & k = netz.getArray()[netz.Koordinate2Index(feld)];
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX m;
    D3DXMatrixMultiply(&m, &sicht, &projektion);
    const float px = k.x * m._11 + k.y * m._21 + k.z * m._31 + m._41;
    const float py = k.x * m._12 + k.y * m._22 + k.z * m._32 + m._42;
    x = static_cast<int>((px + 1.0f) * 0.5f * gcAufstellerAnsicht);
    y = static_cast<int>((1.0f - py) * 0.5f * gcAufstellerAnsicht);
    return x >= 0 && y >= 0 && x < gcAufstellerAnsicht && y < gcAufstellerAnsicht;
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

TEST_F(AufstellerDisplayTest, BaeumeStehenAufIhrenFeldern)
{
  starte("StrandWelt", "freiesspiel_strand.dat");
  ASSERT_NE(map, nullptr);
  // A tree field well inside the map.
  CKoordinate baum(-1, -1);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig() && baum.getSpalte() < 0; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (it.getElement()->getBaumArt() == CAufstellerDisplayBaum::art && k.getSpalte() > 4 && k.getZeile() > 4 &&
        k.getSpalte() < map->getAnzahlSpalten() - 4 && k.getZeile() < map->getAnzahlZeilen() - 4)
      baum = k;
  }
  ASSERT_GE(baum.getSpalte(), 0) << "the beach map has trees";

  using E = ESpielAnsichtsZeichner;
  nurZeichner({E::Untergrund, E::FusswegNachUntergrund, E::FusswegNachUntergrundZwei, E::Fussweg, E::SpielerStrasse,
               E::KartenStrasse});
  const std::vector<D3DCOLOR> ohne = zeichneUm(baum);
  nurZeichner({E::Untergrund, E::FusswegNachUntergrund, E::FusswegNachUntergrundZwei, E::Fussweg, E::SpielerStrasse,
               E::KartenStrasse, E::Gestruepp});
  const std::vector<D3DCOLOR> mit = zeichneUm(baum);
  ASSERT_FALSE(mit.empty());
  // Around the tree field: pixels that only the vegetation changed, many of them leaf green.
  const auto [anders, blattGruen] = unterschied(mit, ohne, baum, [](D3DCOLOR c) {
    return gruen(c) > rot(c) + 15 && gruen(c) > blau(c) + 15;
  });
  EXPECT_GT(anders, 300) << "a tree's billboard covers a few hundred pixels";
  EXPECT_GT(blattGruen, anders / 4);
}

TEST_F(AufstellerDisplayTest, TiefseeWegStehtAlsRohrAufDemMeeresboden)
{
  starte("TiefseeWelt", "freiesspiel_tiefsee.dat");
  ASSERT_NE(map, nullptr);
  // A field of the sea floor without road or building, well inside the map.
  CKoordinate feld(-1, -1);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig() && feld.getSpalte() < 0; it.Weiter())
  {
    const CKoordinate k = it.getKoordinate();
    if (!it.getElement()->hatStrasse() && it.getElement()->hatKeinGebaeude() && k.getSpalte() > 8 &&
        k.getZeile() > 8 && k.getSpalte() < map->getAnzahlSpalten() - 8 && k.getZeile() < map->getAnzahlZeilen() - 8)
      feld = k;
  }
  ASSERT_GE(feld.getSpalte(), 0);
  CStrasse & strasse = map->getConstIterator(feld).getElement()->getStrasse();
  strasse.addStrasse(KStrassen::mcSA_Fussweg, KStrassen::mcSS_LURO);
  strasse.setWasserStand(5);

  using E = ESpielAnsichtsZeichner;
  nurZeichner({E::Untergrund});
  const std::vector<D3DCOLOR> ohne = zeichneUm(feld);
  nurZeichner({E::Untergrund, E::TiefseeGruppeEins, E::TiefseeGruppeZwei});
  const std::vector<D3DCOLOR> mit = zeichneUm(feld);
  ASSERT_FALSE(mit.empty());
  // The tube's rear part at the highest water level is mostly deep blue.
  const auto [anders, blaue] = unterschied(mit, ohne, feld, [](D3DCOLOR c) { return blau(c) > rot(c) + 60; });
  EXPECT_GT(anders, 1000) << "the tube covers most of the field";
  EXPECT_GT(blaue, anders / 4);
}

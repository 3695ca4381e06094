// The landscape of the shipped beach map drawn by the real engine with the ground, transition and
// water drawers: the picture is kept as a test artefact, and its pixels show water, beach and grass
// where the map has them; a patch of every ground kind, part of it raised, lands where the camera
// puts it. Also the batches of one index list as the device receives them.

#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/AGrafikKnotenZeichnerArrayFelder.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/CUebergangZeichner.h"
#include "gui/drawing/CUntergrundZeichner.h"
#include "gui/drawing/CWasserZeichner.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/D3DXMathe.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CFeldErweitert.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr int gcGdGroesse = 1024; // the game view and its surface, a texture without padding

enum class EGdFarbe
{
  Wasser,
  Sand,
  Gras,
  Grau,
  Anderes
};

// What a ground picture's pixel looks like, lit: water is blue above all, grass green, sand a warm
// yellow-brown. Other kinds are not told apart.
EGdFarbe gdFarbeVon(D3DCOLOR p)
{
  const int r = (p >> 16) & 0xFF;
  const int g = (p >> 8) & 0xFF;
  const int b = p & 0xFF;
  if (b > r + 30 && b + 10 >= g)
    return EGdFarbe::Wasser;
  if (g > r + 10 && g > b + 20)
    return EGdFarbe::Gras;
  if (r > b + 30 && g > b + 15 && r + 15 >= g)
    return EGdFarbe::Sand;
  if (std::max({r, g, b}) - std::min({r, g, b}) < 30)
    return EGdFarbe::Grau;
  return EGdFarbe::Anderes;
}

const char * gdName(EGdFarbe f)
{
  switch (f)
  {
  case EGdFarbe::Wasser:
    return "Wasser";
  case EGdFarbe::Sand:
    return "Sand";
  case EGdFarbe::Gras:
    return "Gras";
  case EGdFarbe::Grau:
    return "Grau";
  default:
    return "Anderes";
  }
}

class GelaendeDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mArtefakte = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("Gelaende", gcGdGroesse, gcGdGroesse, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gcGdGroesse, gcGdGroesse, 16, true);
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

    // The game's own makers of the three landscape drawers, and nothing else in the list.
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    for (int art = 0; art <= static_cast<int>(ESpielAnsichtsZeichner::CursorWaehler); ++art)
    {
      const auto e = static_cast<ESpielAnsichtsZeichner>(art);
      if (e != ESpielAnsichtsZeichner::Untergrund && e != ESpielAnsichtsZeichner::Uebergang &&
          e != ESpielAnsichtsZeichner::Wasser)
        CSpielAnsichtsZeichnerFabrik::registriere(e, nullptr);
    }
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gcGdGroesse, gcGdGroesse)), true);
    ansicht->initialisiere();
    engine = ansicht->getEngine();
    ASSERT_EQ(engine->getZeichnerListe().size(), 3u);
    ziel = &dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(gcGdGroesse, gcGdGroesse, 0, false));
    engine->setzeZeichenflaeche(*ziel);
  }
  void TearDown() override
  {
    if (device)
      device->setProtokoll(nullptr);
    ansicht.reset();
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mArtefakte);
  }

  // Draws a frame and reads the picture.
  void zeichne()
  {
    engine->malen();
    ASSERT_EQ(device->lesePixel(ziel->getSurface(), pixel), D3D_OK);
    ASSERT_EQ(pixel.size(), static_cast<std::size_t>(gcGdGroesse * gcGdGroesse));
  }
  // The picture as a BMP beside the test reports, for a look by eye.
  void speichere(const std::string & name) const
  {
    SDL_Surface * quelle = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<D3DCOLOR *>(pixel.data()), gcGdGroesse,
                                                              gcGdGroesse, 32, gcGdGroesse * 4, SDL_PIXELFORMAT_ARGB8888);
    const std::string pfad = (mArtefakte / name).string();
    EXPECT_TRUE(quelle && SDL_SaveBMP(quelle, pfad.c_str()) == 0) << pfad;
    SDL_FreeSurface(quelle);
    std::cout << "Bild: " << pfad << "\n";
  }
  // Where the camera puts a point of the scene, in pixels of the surface; false when outside.
  bool bildpunkt(const D3DXVECTOR3 & p, int & x, int & y) const
  {
    D3DXMATRIX sicht;
    D3DXMATRIX projektion;
    engine->berechneKamera(sicht, projektion);
    D3DXMATRIX m;
    D3DXMatrixMultiply(&m, &sicht, &projektion);
    const float px = p.x * m._11 + p.y * m._21 + p.z * m._31 + m._41;
    const float py = p.x * m._12 + p.y * m._22 + p.z * m._32 + m._42;
    x = static_cast<int>((px + 1.0f) * 0.5f * gcGdGroesse);
    y = static_cast<int>((1.0f - py) * 0.5f * gcGdGroesse);
    return x >= 4 && y >= 4 && x < gcGdGroesse - 4 && y < gcGdGroesse - 4;
  }
  // The pixel at the centre of a field as the terrain mesh places it.
  bool feldMitte(const CKoordinate & k, D3DCOLOR & farbe) const
  {
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const std::uint32_t c = netz.Koordinate2Index(k);
    if (c == CGrafikKnotenArrayFelder::mcKeinIndex)
      return false;
    const SKnotenDaten & m = netz.getArray()[c];
    int x = 0;
    int y = 0;
    if (!bildpunkt(D3DXVECTOR3(m.x, m.y, m.z), x, y))
      return false;
    farbe = pixel[static_cast<std::size_t>(y * gcGdGroesse + x)];
    return true;
  }
  // The field and its eight neighbours are of one kind: no neighbour's overlay reaches its centre.
  bool istInnenfeld(const CMapIterator & it) const
  {
    for (unsigned char r = 0; r < 8; ++r)
      if (it.getElement(CHimmelsRichtung(r))->getUntergrund() != it.getUntergrund())
        return false;
    return true;
  }
  static EGdFarbe erwartet(unsigned int untergrund)
  {
    switch (untergrund)
    {
    case 1: // beach
    case 4: // top beach
      return EGdFarbe::Sand;
    case 2:
      return EGdFarbe::Gras;
    case 3:
      return EGdFarbe::Wasser;
    case 5:
      return EGdFarbe::Grau;
    default:
      return EGdFarbe::Anderes;
    }
  }
  // Checks every field of beach, grass and sea whose centre is in the picture; returns how many
  // fields of each were seen.
  std::map<EGdFarbe, int> pruefeFelder()
  {
    std::map<EGdFarbe, int> gesehen;
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
    {
      const EGdFarbe soll = erwartet(it.getUntergrund());
      D3DCOLOR farbe = 0;
      // The transition pictures fade out before a field's centre: it shows the field's own kind
      // whatever lies around it.
      if (soll == EGdFarbe::Anderes || !feldMitte(it.getKoordinate(), farbe))
        continue;
      ++gesehen[soll];
      EXPECT_EQ(gdName(gdFarbeVon(farbe)), std::string(gdName(soll)))
        << "field " << it.getKoordinate().getSpalte() << "," << it.getKoordinate().getZeile() << " kind "
        << int(it.getUntergrund()) << " pixel " << std::hex << farbe;
    }
    return gesehen;
  }
  // The farthest zoom, with the field's centre in the middle of the picture.
  void zeigeWeitUm(const CKoordinate & k)
  {
    zustand->setZoomfaktorSpielansicht(2.0f);
    for (int i = 0; i < 20; ++i)
      manager->schritt();
    ASSERT_EQ(zustand->getZoomfaktorSpielansicht(), 2.0f);
    const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
    const SKnotenDaten & m = netz.getArray()[netz.Koordinate2Index(k)];
    for (int i = 0; i < 8; ++i)
    {
      int x = 0;
      int y = 0;
      bildpunkt(D3DXVECTOR3(m.x, m.y, m.z), x, y);
      zustand->addiereZuSpielansichtsPosition((x - gcGdGroesse / 2) * 2, (y - gcGdGroesse / 2));
    }
  }
  CKoordinate ersterVon(unsigned int untergrund) const
  {
    CMapIterator it = map->getIterator();
    for (it.Anfang(); !it.istFertig(); it.Weiter())
      if (it.getUntergrund() == untergrund)
        return it.getKoordinate();
    return CKoordinate(map->getAnzahlSpalten() / 2, map->getAnzahlZeilen() / 2);
  }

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
  std::filesystem::path mArtefakte;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

// The shipped beach map as it is: its sea lies in a corner, beach runs along its coasts and grass
// fills the rest.
TEST_F(GelaendeDisplayTest, StrandKarteZeigtWasserStrandUndGras)
{
  zeigeWeitUm(ersterVon(3));
  zeichne();
  speichere("gelaende_strandkarte.bmp");
  const std::map<EGdFarbe, int> gesehen = pruefeFelder();
  for (auto [art, mindestens] : {std::pair{EGdFarbe::Wasser, 1}, {EGdFarbe::Sand, 3}, {EGdFarbe::Gras, 3}})
    EXPECT_GE(gesehen.count(art) ? gesehen.at(art) : 0, mindestens) << gdName(art) << " in the picture";
}

// A patch in the middle of the map painted with bands of every ground kind, the grass band raised:
// each kind shows where the camera puts its fields, the raised ones as high as the map now says.
TEST_F(GelaendeDisplayTest, JedeBodenartMitHoehenUndWasser)
{
  // The field nearest the middle of the map's extent.
  int links = 1 << 20, rechts = -(1 << 20), oben = 1 << 20, unten = -(1 << 20);
  CMapIterator it = map->getIterator();
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    links = std::min(links, it.getAbsoluteSpalte());
    rechts = std::max(rechts, it.getAbsoluteSpalte());
    oben = std::min(oben, it.getAbsoluteZeile());
    unten = std::max(unten, it.getAbsoluteZeile());
  }
  CKoordinate mitte;
  int abstand = 1 << 30;
  for (it.Anfang(); !it.istFertig(); it.Weiter())
  {
    const int d = std::abs(2 * it.getAbsoluteSpalte() - links - rechts) + std::abs(2 * it.getAbsoluteZeile() - oben - unten);
    if (d < abstand)
    {
      abstand = d;
      mitte = it.getKoordinate();
    }
  }
  // Bands of six rows from north to south: sea, beach, grass (raised), then earth, top beach and
  // rock side by side.
  const auto artBei = [&](int dx, int dy) -> unsigned char {
    const int band = (dy + 12) / 6;
    if (band == 0)
      return 3;
    if (band == 1)
      return 1;
    if (band == 2)
      return 2;
    return dx < -4 ? 0 : dx < 4 ? 4 : 5;
  };
  std::list<CMapVeraenderung> aenderungen;
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate k = mitte + CKoordinate(dx, dy);
      CMapIterator feld(map, k);
      if ((dx + dy) % 2 != 0 || !feld.istTeilDerMap())
        continue;
      CFeldErweitert vorher(feld);
      feld.setUntergrund(artBei(dx, dy));
      aenderungen.emplace_back(feld, vorher);
    }
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate ecke = mitte + CKoordinate(dx, dy);
      if ((dx + dy) % 2 != 0)
        map->setHoehe(ecke, static_cast<std::uint8_t>(dy >= 0 && dy < 6 ? 4 : 0));
    }
  map->ausloesenEreignisAenderungFelder(aenderungen);
  zeigeWeitUm(mitte);
  zeichne();
  speichere("gelaende_bodenarten.bmp");
  std::map<EGdFarbe, int> gesehen;
  for (int dy = -12; dy < 12; ++dy)
    for (int dx = -12; dx < 12; ++dx)
    {
      const CKoordinate k = mitte + CKoordinate(dx, dy);
      CMapIterator feld(map, k);
      D3DCOLOR farbe = 0;
      if ((dx + dy) % 2 != 0 || !feld.istTeilDerMap() || !istInnenfeld(feld) || !feldMitte(k, farbe))
        continue;
      const EGdFarbe soll = erwartet(feld.getUntergrund());
      if (soll == EGdFarbe::Anderes)
        continue;
      ++gesehen[soll];
      EXPECT_EQ(gdName(gdFarbeVon(farbe)), std::string(gdName(soll)))
        << "field " << dx << "," << dy << " kind " << int(feld.getUntergrund()) << " pixel " << std::hex << farbe;
    }
  for (EGdFarbe art : {EGdFarbe::Wasser, EGdFarbe::Sand, EGdFarbe::Gras, EGdFarbe::Grau})
    EXPECT_GE(gesehen.count(art) ? gesehen.at(art) : 0, 2) << gdName(art) << " in the picture";
  // The raised grass stands above the ground: the mesh took the heights in this frame.
  const CGrafikKnotenArrayFelder & netz = *engine->getGrafikKnotenArrayFelder();
  EXPECT_GT(netz.getArray()[netz.Koordinate2Index(mitte + CKoordinate(0, 2))].z, 100.0f);
}

// One list of 834 indices goes to the device as a full batch of 277 triangles and one of 1, each
// naming the vertex range its indices use.
TEST_F(GelaendeDisplayTest, IndexListeInStapeln)
{
  class CGdFelder : public AGrafikKnotenZeichnerArrayFelder
  {
  public:
    void leereGesamtListen() override {}
    void initialisiereGesamtListen() override {}
    void berechneGesamtListen() override {}
    void leereTeilListen() override {}
    void initialisiereTeilListen() override {}
    void berechneTeilListen() override {}
    void malen() override {}
  } z;
  SKnotenIndizes liste;
  liste.reserviere(834);
  for (std::uint32_t feld = 0; liste.mAnzahl + 12 <= 834; ++feld)
    AGrafikKnotenZeichnerArrayFelder::fuegeAnIndizesFuerEinFeld(liste, 5 * feld);
  AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(liste, 5 * 69, 0, 1, 2);
  AGrafikKnotenZeichnerArrayFelder::fuegeAnDreieckIndizes(liste, 5 * 69, 0, 2, 3);
  ASSERT_EQ(liste.mAnzahl, 834u);
  std::vector<std::string> aufrufe;
  device->BeginScene();
  device->setProtokoll(&aufrufe);
  z.malenKnotenIndizes(liste);
  device->setProtokoll(nullptr);
  device->EndScene();
  EXPECT_EQ(aufrufe, (std::vector<std::string>{"DrawIndexedPrimitiveUP 4 277", "DrawIndexedPrimitiveUP 4 1"}));
}

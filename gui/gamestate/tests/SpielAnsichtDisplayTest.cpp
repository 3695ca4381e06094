// The game view in a window on the shipped data: synthetic X input drags a footpath with the
// footpath tool of a selected builder. The press and the release travel through SDL, the input
// handlers and the view tree to the game view, which sends the road command; the local broker runs
// it, the footpath lies in the map, and the next frame of the real engine shows it. The footpath is
// drawn by a small stand-in of the footpath drawer that colours every footpath field of the terrain
// mesh.

#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/AAufstellerZeichner.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CGrafikKnotenArrayFelder.h"
#include "gui/drawing/SKnotenDaten.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielAnsichtsZeichnerFabrik.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
constexpr std::uint32_t gcSaFussweg = 0xFF10FE20u;

// Colours the terrain mesh of every field that carries a footpath.
class CSaFusswegZeichner : public AAufstellerZeichner
{
public:
  void leereGesamtListen() override {}
  void berechneGesamtListen() override {}
  void leereTeilListen() override {}
  void initialisiereTeilListen() override {}
  void berechneTeilListen() override {}
  void malen() override
  {
    CGrafikKnotenArrayFelder * netz = ASpielAnsichtsEngineKlient::getGrafikKnotenArrayFelder();
    CMap * map = ASimulationsKlientExtern::getMapConst();
    if (getDevice() == nullptr || netz == nullptr || map == nullptr)
      return;
    std::vector<SKnotenDaten> dreiecke;
    for (CMapIterator i = map->getIterator(); !i.istFertig(); i.Weiter())
    {
      if (!i.getElement()->istVonStrassenArt(4))
        continue;
      const SKnotenDaten * knoten = netz->getArray() + netz->Koordinate2Index(i.getKoordinate());
      for (int a = 1; a <= 4; ++a)
        for (int b = a + 1; b <= 4; ++b)
          for (const SKnotenDaten * k : {knoten, knoten + a, knoten + b})
          {
            SKnotenDaten d = *k;
            d.farbe = gcSaFussweg;
            d.z += 1.0f;
            dreiecke.push_back(d);
          }
    }
    if (dreiecke.empty())
      return;
    setzeEinheitsWeltMatrix();
    vergissRenderZustaende();
    getDevice()->SetRenderState(D3DRS_LIGHTING, 0);
    getDevice()->SetRenderState(D3DRS_ALPHATESTENABLE, 0);
    getDevice()->SetRenderState(D3DRS_CULLMODE, D3DCULL_NONE);
    getDevice()->SetTexture(0, nullptr);
    getDevice()->SetTextureStageState(0, D3DTSS_COLORARG1, D3DTA_DIFFUSE);
    getDevice()->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_SELECTARG1);
    getDevice()->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    getDevice()->SetTextureStageState(0, D3DTSS_ALPHAOP, D3DTOP_SELECTARG1);
    getDevice()->DrawPrimitiveUP(D3DPT_TRIANGLELIST, static_cast<std::uint32_t>(dreiecke.size() / 3), dreiecke.data(),
                                 sizeof(SKnotenDaten));
  }
  void berechneMapAusschnittNeu() override {}
};

int saXdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }

int saZaehle(const std::vector<D3DCOLOR> & pixel, D3DCOLOR farbe)
{
  int anzahl = 0;
  for (D3DCOLOR p : pixel)
    anzahl += (p | 0xFF000000u) == farbe ? 1 : 0;
  return anzahl;
}
} // namespace

TEST(SpielAnsichtDisplayTest, FusswegMitDerMausGezogen)
{
  if (saXdotool("version") != 0)
    GTEST_SKIP() << "xdotool fehlt (tools/install-deps.sh installiert es)";
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  for (ESpielAnsichtsZeichner art :
       {ESpielAnsichtsZeichner::Fussweg, ESpielAnsichtsZeichner::FusswegNachUntergrund})
    CSpielAnsichtsZeichnerFabrik::registriere(art, [] { return std::make_unique<CSaFusswegZeichner>(); });
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("SpielAnsichtDisplayTest", 800, 600, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager manager(fenster->getHandle(), 800, 600, 32, true);
    CSimulationsParameter parameter;
    ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
    manager.initialisiere();
    auto zustand = std::make_unique<CSpielZustand>();
    auto animationen = std::make_unique<CAnimationsManager>(manager.getNorveltManager().getAnimationsFabrik(),
                                                            AWegeSystemKlient::getWegeSystem());
    ASpielAnsichtsObjekt::vergissRenderZustaende();

    // The local player: money, an information office whose catchment holds the route, a builder.
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(1000000);
    const CGebaeudeTyp & information = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("FeriantenInformation");
    const CKoordinate ort(40, 40);
    CMap::TVeraenderungsListe veraenderungen;
    ASSERT_NE(CGebaeudePlatzierung::platziere("Test", &information, &ort, true, &lokal, veraenderungen), nullptr);
    CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
    CBauarbeiter & bauarbeiter = *fabrik.produziere(*fabrik.getPrototypListe().front());
    bauarbeiter.setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(&bauarbeiter);

    IDirectInput8A * di = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), manager.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      std::vector<std::string> protokoll;
      CProtokollHauptView wurzel(protokoll);
      auto * ansicht = new CSpielAnsicht(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)), true);
      CTView * dekoriert = manager.getGUIFabrik()->dekoriereReal(ansicht, CFloatVektor2D(1.0f, 1.0f));
      wurzel.fuegeZu(dekoriert);
      ansicht->initialisiere();
      eingabe.setView(&wurzel);
      zustand->setZentralesFeld(CKoordinate(30, 34));
      zustand->oeffneMenueAngestellter(&bauarbeiter);
      // What the builder's footpath button does.
      zustand->setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);

      // The window points over the two fields, as near their middles as the terrain allows.
      auto punkt = [&](const CKoordinate & feld) {
        const CIntvector2D flach = feld.getAlsAbsolutePixelKoordinateFlach() - zustand->getSpielansichtsPosition();
        for (int dy = 0; dy <= 80; dy += 4)
          for (int dx = 0; dx <= 40; dx += 4)
            for (const CIntvector2D & d : {CIntvector2D(dx, -dy), CIntvector2D(-dx, -dy), CIntvector2D(dx, dy)})
              if (ansicht->berechneFeldKoordinaten(flach + d) == feld)
                return flach + d;
        ADD_FAILURE() << "kein Punkt ueber dem Feld";
        return flach;
      };
      const CKoordinate von(32, 36);
      const CKoordinate bis(36, 36);
      const CIntvector2D a = punkt(von);
      const CIntvector2D b = punkt(bis);
      CMap & karte = *ASimulationsKlientExtern::getMapConst();
      ASSERT_FALSE(karte.getFeld(von)->istVonStrassenArt(4));
      ASSERT_FALSE(karte.getFeld(bis)->istVonStrassenArt(4));

      CGrafik3D * grafik = manager.getGrafikEngine3D();
      auto & bild = dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(800, 600, 0, false));
      auto male = [&] {
        ansicht->getEngine()->setzeZeichenflaeche(bild);
        ansicht->getEngine()->malen();
        std::vector<D3DCOLOR> pixel;
        EXPECT_EQ(grafik->getDevice()->lesePixel(bild.getSurface(), pixel), D3D_OK);
        return saZaehle(pixel, gcSaFussweg);
      };
      const int vorherGezeichnet = male();

      auto pumpe = [&](int runden) {
        for (int i = 0; i < runden; ++i)
        {
          SDL_PumpEvents();
          eingabe.verarbeiteDI();
          eingabe.bearbeiteEingabe();
          SDL_Delay(10);
        }
      };
      pumpe(20);
      const std::string fensterSuche = "search --name SpielAnsichtDisplayTest windowfocus %1 ";
      EXPECT_EQ(saXdotool(fensterSuche + "mousemove --window %1 " + std::to_string(a.getX()) + " " +
                          std::to_string(a.getY()) + " sleep 0.2 mousedown 1"),
                0);
      for (int i = 0; i < 200 && ansicht->getAktionsStart() == CIntvector2D(-1, -1); ++i)
        pumpe(1);
      EXPECT_EQ(ansicht->getAktionsStart(), CIntvector2D(von)) << "the press started the drag on the first field";
      EXPECT_EQ(saXdotool(fensterSuche + "mousemove --window %1 " + std::to_string(b.getX()) + " " +
                          std::to_string(b.getY()) + " sleep 0.2 mouseup 1"),
                0);
      for (int i = 0; i < 300 && !karte.getFeld(bis)->istVonStrassenArt(4); ++i)
        pumpe(1);

      EXPECT_EQ(ansicht->getFeldUnterMaus(), bis) << b;
      EXPECT_TRUE(karte.getFeld(von)->istVonStrassenArt(4)) << "the footpath starts at the press";
      EXPECT_TRUE(karte.getFeld(bis)->istVonStrassenArt(4)) << "and ends at the release " << ASimulationsBefehl::mFehlerMeldung;
      EXPECT_LT(lokal.getKonto().getSaldo(), 1000000) << "the builder's employer paid";
      EXPECT_EQ(zustand->getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen) << "the tool stays";
      EXPECT_GT(male(), vorherGezeichnet + 100) << "the footpath is on screen";

      grafik->recycleGrafikObjekt(&bild);
      wurzel.entferne(dekoriert);
    }
    if (di != nullptr)
      di->Release();
    animationen.reset();
    zustand.reset();
    CSLSimulation::beenden();
  }
  fenster.reset();
  CSpielAnsichtsZeichnerFabrik::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// A game on the shipped data drawn by the real engine in a window: a hotel and an information office
// by the building drawer, walking guests from their motion records. The guests are drawn by a small
// stand-in for the animated-object drawer, which reads the records, heights and offsets as that
// drawer does; their pixels must move between two frames a few simulation steps apart.

#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CAnimation.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CAufstellerOhneBoden.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CMotionHoehenNachfuehrer.h"
#include "gui/drawing/CUrlauberVersatzVerwaltung.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/drawing/tests/SzenenZeichnerTestHilfen.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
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
#include "simulation/factories/CMotion.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <vector>

namespace
{
constexpr int gdBreite = 1024;
constexpr int gdHoehe = 768;

class GebaeudeUndMobileDisplayTest : public ::testing::Test
{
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
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, gdBreite, gdHoehe)), true);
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
  // A guest walking on a footpath rail of the field.
  CUrlauber & gehenderGast(const CKoordinate & feld)
  {
    CAnimationsFabrik & fabrik = manager->getNorveltManager().getAnimationsFabrik();
    CSchiene * schiene = fabrik.getSchienenFabrik().produziere("Weg_LU_RO", CSLSimulation::getSimulation().getMap()->getConstIterator(feld));
    CWegeGraphFusswegeUrlauber & graph = AWegeSystemKlient::getWegeSystem().getWegeGraphUrlauber();
    auto * kante = new CWegeKante(graph.erstelleKnoten(CFloatVektor2D(0.0f, 0.0f)),
                                  graph.erstelleKnoten(CFloatVektor2D(75.0f, 44.0f)));
    kante->setSchiene(*schiene);
    graph.getKantenListe().push_back(kante);
    CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
    CUrlauber & gast = *gaeste.produziere(*gaeste.getPrototypListe().front());
    gast.geheAuf(*kante);
    return gast;
  }
  CGrafikObjekt3D & bild(int breite, int hoehe)
  {
    return dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(breite, hoehe, 0, false));
  }
  std::vector<D3DCOLOR> male(CGrafikObjekt3D & ziel)
  {
    engine->malen();
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(device->lesePixel(ziel.getSurface(), pixel), D3D_OK);
    return pixel;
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

// The pixels of a and b that differ, counted inside the picture's used part.
int gdUnterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, int zeilenLaenge)
{
  int anzahl = 0;
  for (int y = 0; y < gdHoehe; ++y)
    for (int x = 0; x < gdBreite; ++x)
    {
      const std::size_t i = static_cast<std::size_t>(y * zeilenLaenge + x);
      anzahl += a[i] != b[i] ? 1 : 0;
    }
  return anzahl;
}
} // namespace

TEST_F(GebaeudeUndMobileDisplayTest, HotelInformationUndGehendeGaeste)
{
  IGebaeude * hotel = platziere("Strandhotel", 30, 40);
  IGebaeude * information = platziere("FeriantenInformation", 40, 40);
  ASSERT_NE(hotel, nullptr);
  ASSERT_NE(information, nullptr);
  std::vector<CUrlauber *> gaeste;
  for (int i = 0; i < 3; ++i)
    gaeste.push_back(&gehenderGast(CKoordinate(32 + 2 * i, 48)));

  // The guests' stand-in drawer: every motion of every record, upright, at the rail's place in its
  // field, the drawing height and, for guests, the walker offset.
  bool gaesteZeigen = true;
  std::map<const CMotion *, std::unique_ptr<CAufstellerOhneBoden>> aufsteller;
  // The building drawer in its place in the list, switched on and off so that the frames with and
  // without it show what it draws, whatever the landscape drawers add.
  bool gebaeudeZeigen = true;
  std::unique_ptr<CGebaeudeZeichner> gebaeudeZeichner;
  CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner::Gebaeude, [&] {
    auto zeichner = std::make_unique<CSzProtokollZeichner>("G", protokoll);
    zeichner->beimMalen = [&](CSzProtokollZeichner &) {
      if (!gebaeudeZeichner)
        gebaeudeZeichner = std::make_unique<CGebaeudeZeichner>();
      if (gebaeudeZeigen)
        gebaeudeZeichner->malen();
    };
    return zeichner;
  });
  CSpielAnsichtsZeichnerFabrik::registriere(ESpielAnsichtsZeichner::AnimationsObjekte, [&] {
    auto zeichner = std::make_unique<CSzProtokollZeichner>("M", protokoll);
    zeichner->beimMalen = [&](CSzProtokollZeichner & z) {
      if (!gaesteZeigen)
        return;
      z.setzeEinheitsWeltMatrix();
      z.setzeRenderZustaendeAlphaTest();
      for (CUrlauber * gast : gaeste)
        for (CMotion * motion : engine->getMobilZeichner()->getMotionDaten(gast).getMotions())
        {
          auto & einer = aufsteller[motion];
          if (!einer)
            einer = std::make_unique<CAufstellerOhneBoden>();
          einer->setAnimation(motion);
          einer->setReferenzPunkt(motion->getReferenzPunkt());
          einer->berechneKnoten(0.0f);
          const CKoordinate feld = motion->getMapIterator().getKoordinate();
          const CFloatVektor2D stelle = motion->getPositionInFeld() + motion->getReferenzPunkt();
          const CFloatVektor2D versatz = engine->getUrlauberVersatzVerwaltung()->getVersatz(gast).mVersatz;
          z.setzeTexturUndMaleAn(*einer, CFloatVektor3D((static_cast<float>(feld.getSpalte()) - 1.0f) * 75.0f +
                                                            stelle.getX() + versatz.getX(),
                                                          (static_cast<float>(feld.getZeile()) - 1.0f) * 75.0f +
                                                            stelle.getY() * 150.0f / 88.0f + versatz.getY(),
                                                          engine->getMotionHoehenNachfuehrer()->getHoehe(motion)));
        }
    };
    return zeichner;
  });
  CGrafikObjekt3D & ziel = bild(gdBreite, gdHoehe);
  engine->setzeZeichenflaeche(ziel);
  engine->initialisiere();
  zustand->setZentralesFeld(CKoordinate(34, 44));
  const int zeile = static_cast<int>(ziel.getTexturGroesse().getX());
  for (CUrlauber * gast : gaeste)
    ASSERT_FALSE(engine->getMobilZeichner()->getMotionDaten(gast).getMotions().empty());

  gaesteZeigen = false;
  gebaeudeZeigen = false;
  const std::vector<D3DCOLOR> ohneGebaeude = male(ziel);
  gebaeudeZeigen = true;
  const std::vector<D3DCOLOR> leer = male(ziel);
  EXPECT_GT(gdUnterschiede(ohneGebaeude, leer, zeile), 40000) << "the hotel and the office stand in the picture";

  gaesteZeigen = true;
  const std::vector<D3DCOLOR> vorher = male(ziel);
  const int gaestePixelVorher = gdUnterschiede(leer, vorher, zeile);
  EXPECT_GT(gaestePixelVorher, 100) << "the guests are drawn";

  CSLSimulation::pausiere(false);
  for (int i = 0; i < 6; ++i)
    CSLSimulation::getSimulation().schritt();
  const std::vector<D3DCOLOR> nachher = male(ziel);
  gaesteZeigen = false;
  const std::vector<D3DCOLOR> leerNachher = male(ziel);
  EXPECT_GT(gdUnterschiede(leerNachher, nachher, zeile), 100) << "the guests are still drawn";
  // Where guests were drawn before and where they are drawn now differ: they walked.
  int bewegt = 0;
  for (int y = 0; y < gdHoehe; ++y)
    for (int x = 0; x < gdBreite; ++x)
    {
      const std::size_t i = static_cast<std::size_t>(y * zeile + x);
      bewegt += (vorher[i] != leer[i]) != (nachher[i] != leerNachher[i]) ? 1 : 0;
    }
  EXPECT_GT(bewegt, 50) << "the guests' pixels move between the frames";
}

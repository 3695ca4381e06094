// A game on the shipped data drawn by the real engine in a window with the real drawers of moving
// objects, the selected-staff marker, the need display and the buildings: each is switched on and
// off in its place in the drawer list, and the pixels it adds must show.

#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/drawing/CAnimationsObjekteZeichner.h"
#include "gui/drawing/CBeduerfnisAnzeigeZeichner.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/drawing/CSelektierterAngestellterZeichner.h"
#include "gui/drawing/tests/SzenenTestHilfen.h"
#include "gui/drawing/tests/SzenenZeichnerTestHilfen.h"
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
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeGraphFusswegeUrlauber.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int aoBreite = 1024;
constexpr int aoHoehe = 768;

class AnimationsObjekteDisplayTest : public ::testing::Test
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
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, aoBreite, aoHoehe)), true);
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

  // The real drawer of the kind, made at the first frame and drawn while its switch is on.
  template <class TZeichner>
  void schalte(ESpielAnsichtsZeichner art, const char * name, std::unique_ptr<TZeichner> & zeichner, bool & an)
  {
    CSpielAnsichtsZeichnerFabrik::registriere(art, [this, name, &zeichner, &an] {
      auto huelle = std::make_unique<CSzProtokollZeichner>(name, protokoll);
      huelle->beimMalen = [&zeichner, &an](CSzProtokollZeichner &) {
        if (!zeichner)
          zeichner = std::make_unique<TZeichner>();
        if (an)
          zeichner->malen();
      };
      return huelle;
    });
  }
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
  std::vector<D3DCOLOR> male(CGrafikObjekt3D & ziel)
  {
    engine->malen();
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(device->lesePixel(ziel.getSurface(), pixel), D3D_OK);
    return pixel;
  }
  int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b) const
  {
    int anzahl = 0;
    for (int y = 0; y < aoHoehe; ++y)
      for (int x = 0; x < aoBreite; ++x)
      {
        const std::size_t i = static_cast<std::size_t>(y * zeile + x);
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
  int zeile = 0;
  CSzDetailStufe detail{2};

private:
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

TEST_F(AnimationsObjekteDisplayTest, GaesteAngestellteBeduerfnisseUndGebaeudeAnimationen)
{
  using E = ESpielAnsichtsZeichner;
  // Still water would not move, but surf and water play on their own clocks: left out here.
  CSpielAnsichtsZeichnerFabrik::registriere(E::Wasser, {});
  CSpielAnsichtsZeichnerFabrik::registriere(E::Brandung, {});
  std::unique_ptr<CGebaeudeZeichner> gebaeude;
  std::unique_ptr<CAnimationsObjekteZeichner> objekte;
  std::unique_ptr<CBeduerfnisAnzeigeZeichner> beduerfnisse;
  std::unique_ptr<CSelektierterAngestellterZeichner> markierung;
  bool gebaeudeAn = true, objekteAn = true, beduerfnisseAn = true, markierungAn = true;
  schalte(E::Gebaeude, "G", gebaeude, gebaeudeAn);
  schalte(E::AnimationsObjekte, "M", objekte, objekteAn);
  schalte(E::BeduerfnisAnzeige, "B", beduerfnisse, beduerfnisseAn);
  schalte(E::SelektierterAngestellter, "S", markierung, markierungAn);

  IGebaeude * turm = platziere("Leuchtturm", 30, 40);
  ASSERT_NE(turm, nullptr);
  CGrafikObjekt3D & ziel =
    dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(aoBreite, aoHoehe, 0, false));
  zeile = static_cast<int>(ziel.getTexturGroesse().getX());
  engine->setzeZeichenflaeche(ziel);
  engine->initialisiere();
  zustand->setZentralesFeld(turm->getKoordinate());

  // The lighthouse's lamp turns on and off every six frames, on the building itself.
  gebaeudeAn = false;
  const std::vector<D3DCOLOR> ohneGebaeude = male(ziel);
  gebaeudeAn = true;
  const std::vector<D3DCOLOR> erstes = male(ziel);
  int wechsel = 0;
  for (int i = 0; i < 14; ++i)
  {
    const std::vector<D3DCOLOR> bild = male(ziel);
    int nurAmGebaeude = 0;
    for (std::size_t p = 0; p < bild.size(); ++p)
      nurAmGebaeude += (bild[p] != erstes[p] && erstes[p] != ohneGebaeude[p]) ? 1 : 0;
    wechsel = std::max(wechsel, nurAmGebaeude);
  }
  EXPECT_GT(wechsel, 50) << "the lamp's pictures alternate on the lighthouse";

  // Walking guests and a builder, drawn by the drawer of moving objects.
  const CKoordinate mitte = turm->getKoordinate();
  CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
  for (int i = 0; i < 3; ++i)
    gaeste.produziere(*gaeste.getPrototypListe().front())->geheAuf(kante(CKoordinate(mitte.getSpalte() + 2 + 2 * i, mitte.getZeile() + 6)));
  CBauarbeiterFabrik & bauarbeiter = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
  CBauarbeiter & arbeiter = *bauarbeiter.produziere(*bauarbeiter.getPrototypListe().front());
  arbeiter.geheAuf(kante(CKoordinate(mitte.getSpalte() - 2, mitte.getZeile() + 6)));
  gebaeudeAn = false;
  objekteAn = false;
  const std::vector<D3DCOLOR> leer = male(ziel);
  objekteAn = true;
  const std::vector<D3DCOLOR> mitObjekten = male(ziel);
  EXPECT_GT(unterschiede(leer, mitObjekten), 150) << "three guests and a builder";

  // The need display shows nothing until a need is chosen, then a gauge over every guest.
  const std::vector<D3DCOLOR> ohneBeduerfnis = male(ziel);
  EXPECT_EQ(unterschiede(mitObjekten, ohneBeduerfnis), 0);
  zustand->setAngezeigtesBeduerfnis(BT_Hunger);
  const std::vector<D3DCOLOR> mitBeduerfnis = male(ziel);
  EXPECT_GT(unterschiede(ohneBeduerfnis, mitBeduerfnis), 3 * 100) << "three gauges";
  beduerfnisseAn = false;
  EXPECT_EQ(unterschiede(ohneBeduerfnis, male(ziel)), 0);
  zustand->setAngezeigtesBeduerfnis(BT_KeinBeduerfnis);

  // The selected builder carries the marker.
  zustand->oeffneMenueAngestellter(&arbeiter);
  const std::vector<D3DCOLOR> mitMarkierung = male(ziel);
  EXPECT_GT(unterschiede(ohneBeduerfnis, mitMarkierung), 400) << "the marker over the builder";
  zustand->oeffneMenueAngestellter(nullptr);
  EXPECT_EQ(unterschiede(ohneBeduerfnis, male(ziel)), 0) << "gone with the selection";
}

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
#include "gui/drawing/tests/SpielAnsichtsDisplayTestHilfen.h"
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
constexpr int gdBreite = CSpielAnsichtsDisplayTestBasis::mcBreite;
constexpr int gdHoehe = CSpielAnsichtsDisplayTestBasis::mcHoehe;

class GebaeudeUndMobileDisplayTest : public CSpielAnsichtsDisplayTestBasis
{
protected:
  // A guest walking on a footpath rail of the field.
  CUrlauber & gehenderGast(const CKoordinate & feld)
  {
    CWegeKante & weg = kante(feld);
    CUrlauberFabrik & gaeste = AWegeSystemKlient::getWegeSystem().getUrlauberFabrik();
    CUrlauber & gast = *gaeste.produziere(*gaeste.getPrototypListe().front());
    gast.geheAuf(weg);
    return gast;
  }
};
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
  EXPECT_GT(unterschiede(ohneGebaeude, leer, zeile), 40000) << "the hotel and the office stand in the picture";

  gaesteZeigen = true;
  const std::vector<D3DCOLOR> vorher = male(ziel);
  const int gaestePixelVorher = unterschiede(leer, vorher, zeile);
  EXPECT_GT(gaestePixelVorher, 100) << "the guests are drawn";

  CSLSimulation::pausiere(false);
  for (int i = 0; i < 6; ++i)
    CSLSimulation::getSimulation().schritt();
  const std::vector<D3DCOLOR> nachher = male(ziel);
  gaesteZeigen = false;
  const std::vector<D3DCOLOR> leerNachher = male(ziel);
  EXPECT_GT(unterschiede(leerNachher, nachher, zeile), 100) << "the guests are still drawn";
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

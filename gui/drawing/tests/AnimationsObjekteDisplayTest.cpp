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
#include "gui/drawing/tests/SpielAnsichtsDisplayTestHilfen.h"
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
constexpr int aoBreite = CSpielAnsichtsDisplayTestBasis::mcBreite;
constexpr int aoHoehe = CSpielAnsichtsDisplayTestBasis::mcHoehe;

class AnimationsObjekteDisplayTest : public CSpielAnsichtsDisplayTestBasis
{
protected:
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
  int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b) const
  {
    return CSpielAnsichtsDisplayTestBasis::unterschiede(a, b, zeile);
  }

  int zeile = 0;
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
  CGrafikObjekt3D & ziel = bild(aoBreite, aoHoehe);
  zeile = static_cast<int>(ziel.getTexturGroesse().getX());
  engine->setzeZeichenflaeche(ziel);
  engine->initialisiere();
  zustand->setZentralesFeld(turm->getKoordinate());

  // The lighthouse's beam turns, a step every three frames, on the building itself.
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
  EXPECT_GT(wechsel, 50) << "the beam's pictures follow each other on the lighthouse";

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

// The building types that carry an animation of their own (the information office's flag, the
// campfire, the grill's smoke, the lighthouse's beam) move on their own picture, frame after frame.
TEST_F(AnimationsObjekteDisplayTest, GebaeudeMitAnimationBewegenSichAufIhremBild)
{
  using E = ESpielAnsichtsZeichner;
  CSpielAnsichtsZeichnerFabrik::registriere(E::Wasser, {});
  CSpielAnsichtsZeichnerFabrik::registriere(E::Brandung, {});
  std::unique_ptr<CGebaeudeZeichner> gebaeude;
  bool gebaeudeAn = true;
  schalte(E::Gebaeude, "G", gebaeude, gebaeudeAn);
  std::vector<std::pair<const char *, IGebaeude *>> typen;
  int x = 30;
  for (const char * typ : {"FeriantenInformation", "Lagerfeuerplatz", "Grillstation", "Leuchtturm"})
  {
    typen.emplace_back(typ, platziere(typ, x, 40));
    ASSERT_NE(typen.back().second, nullptr) << typ;
    x += 12;
  }
  CGrafikObjekt3D & ziel = bild(aoBreite, aoHoehe);
  zeile = static_cast<int>(ziel.getTexturGroesse().getX());
  engine->setzeZeichenflaeche(ziel);
  engine->initialisiere();
  CSLSimulation::pausiere(false);
  for (const auto & [typ, einer] : typen)
  {
    zustand->setZentralesFeld(einer->getKoordinate());
    gebaeudeAn = false;
    const std::vector<D3DCOLOR> ohne = male(ziel);
    gebaeudeAn = true;
    const std::vector<D3DCOLOR> erstes = male(ziel);
    // The largest number of the building's pixels that changed against the first frame.
    int bewegt = 0;
    for (int i = 0; i < 24; ++i)
    {
      CSLSimulation::getSimulation().schritt();
      const std::vector<D3DCOLOR> jetzt = male(ziel);
      int hier = 0;
      for (std::size_t p = 0; p < jetzt.size(); ++p)
        hier += (jetzt[p] != erstes[p] && erstes[p] != ohne[p]) ? 1 : 0;
      bewegt = std::max(bewegt, hier);
    }
    EXPECT_GT(bewegt, 30) << typ << ": its animation does not move";
  }
}

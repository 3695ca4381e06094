// The builder's command page in a window on the shipped data: the game state opens the builder's menu,
// the page hangs where its window will put it, and synthetic X input clicks the hotel page button and
// then a hotel's building button. The clicks travel through SDL, the input handlers and the view tree;
// the second selects the game view's building tool with that hotel type.

#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/framework/tests/BildBis.h"
#include "gui/framework/views/AHauptView.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsFabrik.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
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

namespace
{
class CBmHauptView : public AHauptView
{
};

int bmXdotool(const std::string & befehl) { return std::system(("xdotool " + befehl + " >/dev/null 2>&1").c_str()); }

// The middle of a view in window pixels, found by walking the view tree from the root.
bool bmSuche(IView & von, IView * ziel, CIntvector2D & position)
{
  for (IUnterView * kind : von.getUnterViewListe())
    if (kind == ziel || bmSuche(*kind, ziel, position))
    {
      position = position + kind->getPosition();
      return true;
    }
  return false;
}
CIntvector2D bmMitte(IView & wurzel, CTView & view)
{
  CIntvector2D position(0, 0);
  EXPECT_TRUE(bmSuche(wurzel, &view, position));
  return position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2);
}
} // namespace

TEST(BauarbeiterMenueDisplayTest, HotelKnopfPerMausWaehltDasBauwerkzeug)
{
  if (bmXdotool("version") != 0)
    FAIL() << "xdotool fehlt (tools/install-deps.sh installiert es): ohne es prueft dieser Test nichts";
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("BauarbeiterMenueDisplayTest", 800, 600, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  fenster->zeige();
  {
    CPavrinManager manager(fenster->getHandle(), 800, 600, 32, true);
    CSimulationsParameter parameter;
    ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
    manager.initialisiere();
    auto zustand = std::make_unique<CSpielZustand>();
    // What the staff windows' owner holds while they exist.
    auto fabrik = std::make_unique<CAngestelltenBefehlsFabrik>();

    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(1000000);
    CBauarbeiterFabrik & bauarbeiterFabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
    CBauarbeiter & bauarbeiter = *bauarbeiterFabrik.produziere(*bauarbeiterFabrik.getPrototypListe().front());
    bauarbeiter.setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(&bauarbeiter);

    IDirectInput8A * di = nullptr;
    auto * tastatur = new CDITastaturVerarbeiter(di, nullptr, fenster->getHandle());
    auto * maus = new CDIMausVerarbeiter(di, nullptr, fenster->getHandle(), manager.getGrafikEngine(), tastatur);
    {
      CEingabe eingabe(maus, tastatur);
      CBmHauptView haupt;
      eingabe.setView(&haupt);
      zustand->oeffneMenueAngestellter(&bauarbeiter);
      ASSERT_EQ(zustand->getOffenesMenue(), MENUE_Bauarbeiter);
      auto * menue = new CBauarbeiterMenueBefehle(CViewRechteck(CRechteck(40, 150, 720, 400)), &bauarbeiter);
      haupt.fuegeZu(menue);

      const auto bild = [&] {
        SDL_PumpEvents();
        eingabe.verarbeiteDI();
        eingabe.bearbeiteEingabe();
        haupt.zeigeDich();
        SDL_Delay(10);
      };
      const auto klicke = [&](CTView & ziel) {
        const CIntvector2D p = bmMitte(haupt, ziel);
        EXPECT_EQ(bmXdotool("search --name BauarbeiterMenueDisplayTest mousemove --window %1 " +
                            std::to_string(p.getX()) + " " + std::to_string(p.getY())),
                  0);
        // The click comes once the window has seen the pointer over the button.
        EXPECT_TRUE(bildBis(bild, [&] { return maus->getAktuellerZustand().getMausPosition() == p; }));
        EXPECT_EQ(bmXdotool("click 1"), 0);
      };
      ASSERT_TRUE(bildBis(bild, [] { return bmXdotool("search --name BauarbeiterMenueDisplayTest windowfocus %1") == 0; }));
      ASSERT_TRUE(bildBis(bild, [] { return SDL_GetKeyboardFocus() != nullptr; }));

      // A page button of the current page is clicked; the page it leads to must open.
      const auto blaettere = [&](int ziel) {
        CAngestelltenBefehlEreignisFeuern * knopf = nullptr;
        for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
          if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == ziel)
            knopf = k;
        ASSERT_NE(knopf, nullptr) << "a button to page " << ziel << " on page " << menue->getAktuelleSeite();
        // A click the display loses on a busy machine is given again; the button stays until it works.
        for (int versuch = 0; versuch < 3 && menue->getAktuelleSeite() != ziel; ++versuch)
        {
          klicke(*knopf->getKnopf());
          bildBis(bild, [&] { return menue->getAktuelleSeite() == ziel; }, std::chrono::seconds(20));
        }
        ASSERT_EQ(menue->getAktuelleSeite(), ziel);
      };
      // Infrastructure, back to adventure, forward to infrastructure, leave to the main page, hotels.
      for (const int ziel : {7, 6, 7, 0, 1})
        ASSERT_NO_FATAL_FAILURE(blaettere(ziel));

      CAngestelltenBefehlGebaeudeBauen * hotel = nullptr;
      for (IAngestelltenBefehl * befehl : menue->getAktuelleSeitenSammlung()->getBefehle())
        if (auto * k = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl);
            hotel == nullptr && k != nullptr && !k->getRadioSchalter()->istAusgegraut())
          hotel = k;
      ASSERT_NE(hotel, nullptr) << "a hotel the player can afford";
      ASSERT_TRUE(hotel->getGebaeudeTyp().istHotel());
      klicke(*hotel->getRadioSchalter());
      bildBis(bild, [&] { return zustand->getSpielMenueModus()->getSpielAnsichtsModus() == SAM_GebaeudeBauen; });
      EXPECT_EQ(zustand->getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen);
      EXPECT_EQ(&zustand->getAktuellerGebaeudeTyp(), &hotel->getGebaeudeTyp());
      EXPECT_TRUE(hotel->getRadioSchalter()->getSchaltZustand());

      haupt.entferne(menue);
    }
    if (di != nullptr)
      di->Release();
    fabrik.reset();
    zustand.reset();
    manager.getZeichenflaechenFabrik().recycleAlleZeichenflaechen();
    CSLSimulation::beenden();
  }
  fenster.reset();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

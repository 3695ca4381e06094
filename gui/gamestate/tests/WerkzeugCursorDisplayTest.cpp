// Every tool's cursor drawn by the real engine over the shipped map: for each tool mode that has a
// cursor, the frame differs from the frame of the info mode (no cursor) around the field under the
// cursor, and the field darkening of the building mode darkens the screen outside the catchment.

#include "foundation/CPfadeVerzeichnis.h"
#include "graphics/CGrafik3D.h"
#include "graphics/CGrafikObjekt3D.h"
#include "gui/drawing/ASpielAnsichtsObjekt.h"
#include "gui/drawing/CAnimationsManager.h"
#include "gui/framework/surfaces/CGUIFabrik.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/gamestate/CCursorWaehler.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "gui/gamestate/CSpielZustand.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/map/CBauFlaeche.h"
#include "simulation/map/CMap.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

TEST(WerkzeugCursorDisplayTest, JedesWerkzeugZeigtSeinenCursor)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  std::string fehler;
  std::unique_ptr<CProgrammFenster> fenster = CProgrammFenster::erstelle("WerkzeugCursorDisplayTest", 800, 600, true, fehler);
  ASSERT_TRUE(fenster) << fehler;
  {
    CPavrinManager manager(fenster->getHandle(), 800, 600, 32, true);
    CSimulationsParameter parameter;
    ASSERT_TRUE(CSLSimulation::initialisiere(parameter));
    manager.initialisiere();
    auto zustand = std::make_unique<CSpielZustand>();
    auto animationen = std::make_unique<CAnimationsManager>(manager.getNorveltManager().getAnimationsFabrik(),
                                                            AWegeSystemKlient::getWegeSystem());
    ASpielAnsichtsObjekt::vergissRenderZustaende();
    {
      std::vector<std::string> protokoll;
      CProtokollHauptView wurzel(protokoll);
      auto * ansicht = new CSpielAnsicht(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)), true);
      CTView * dekoriert = manager.getGUIFabrik()->dekoriereReal(ansicht, CFloatVektor2D(1.0f, 1.0f));
      wurzel.fuegeZu(dekoriert);
      ansicht->initialisiere();
      const CKoordinate feld(34, 36);
      zustand->setZentralesFeld(feld);
      CMap & karte = *ASimulationsKlientExtern::getMapConst();
      const_cast<CSpielAnsichtsCursor *>(ansicht->getCursor())->setzeBauFlaeche(CBauFlaeche(&karte, feld, 2, 2));

      CGrafik3D * grafik = manager.getGrafikEngine3D();
      auto & bild = dynamic_cast<CGrafikObjekt3D &>(grafik->produziereGrafikObjektARGB(800, 600, 0, false));
      auto male = [&] {
        ansicht->getEngine()->setzeZeichenflaeche(bild);
        ansicht->getEngine()->malen();
        std::vector<D3DCOLOR> pixel;
        EXPECT_EQ(grafik->getDevice()->lesePixel(bild.getSurface(), pixel), D3D_OK);
        return pixel;
      };
      auto unterschiede = [](const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b) {
        int n = 0;
        for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
          n += (a[i] | 0xFF000000u) != (b[i] | 0xFF000000u) ? 1 : 0;
        return n;
      };
      zustand->setSpielAnsichtsModus(SAM_Info, nullptr);
      const std::vector<D3DCOLOR> ohne = male();
      EXPECT_GE(ohne.size(), 800u * 600u);
      ASSERT_EQ(unterschiede(ohne, male()), 0) << "the frame without cursor is stable";

      const CGebaeudeTyp & hotel = AGebaeudeFabrikKlient::getGebaeudeFabrik().getPrototyp("Strandhotel");
      int mitCursor = 0;
      for (int m = SAM_LandSenken; m <= SAM_SchleuseSabotieren; ++m)
      {
        const auto modus = static_cast<TSpielansichtsModus>(m);
        if (modus == SAM_Info || modus == SAM_StrasseBauen || modus == SAM_FusswegBauen || modus == SAM_KartenStrasseBauen)
          continue;
        zustand->setSpielAnsichtsModus(modus, modus == SAM_GebaeudeBauen ? &hotel : nullptr);
        const_cast<CSpielAnsichtsCursor *>(ansicht->getCursor())
          ->setzeBauFlaeche(modus == SAM_GebaeudeBauen ? CBauFlaeche(&karte, feld, hotel) : CBauFlaeche(&karte, feld, 2, 2));
        // The cursor pictures obey "CursorAusblenden", the mode's overlays do not: the difference
        // between the two frames is the cursor alone, a small patch around the field.
        CHelfer::schalteGlobalesFlagEin("CursorAusblenden");
        const std::vector<D3DCOLOR> versteckt = male();
        CHelfer::schalteGlobalesFlagAus("CursorAusblenden");
        const int n = unterschiede(versteckt, male());
        EXPECT_GT(n, 100) << "mode " << m;
        // The building cursor shows the whole hotel picture.
        EXPECT_LT(n, modus == SAM_GebaeudeBauen ? 250000 : 40000) << "mode " << m;
        ++mitCursor;
        // Modes that darken do so over the screen outside the local player's catchment (it has none);
        // modes with the field grid lay it around the cursor's area.
        if (zustand->getSpielMenueModus()->sollAbgedunkeltWerden())
        {
          EXPECT_GT(unterschiede(ohne, versteckt), 100000) << "mode " << m;
        }
        else if (zustand->getSpielMenueModus()->sollRasterGezeigtWerden())
        {
          EXPECT_GT(unterschiede(ohne, versteckt), 1000) << "mode " << m;
        }
        else
        {
          EXPECT_EQ(unterschiede(ohne, versteckt), 0) << "mode " << m;
        }
      }
      EXPECT_EQ(mitCursor, 42);

      grafik->recycleGrafikObjekt(&bild);
      wurzel.entferne(dekoriert);
    }
    animationen.reset();
    zustand.reset();
    CSLSimulation::beenden();
  }
  fenster.reset();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// The building window in the program's in-game surface, drawn by the real engine in a window, on the
// shipped beach map: a left click on a hotel of the local player where the game view shows it selects
// the hotel and opens the building window with the hotel's occupancy, and closing the menu hides it.

#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "agents/office/CBuero.h"
#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapVeraenderung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace
{
constexpr int gfdBreite = 800;
constexpr int gfdHoehe = 600;

class GebaeudeFensterDisplayTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CTonEngine::setSoundEngine(&ton);
    CHelfer::setDetailStufe(2);
    // Layout and dictionary as shipped, read where the program reads its copies.
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer::reset();
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    CPfadeVerzeichnis::zuruecksetzen();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle("GebaeudeFenster", gfdBreite, gfdHoehe, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), gfdBreite, gfdHoehe, 32, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    CDatei datei(CDateiName("%Szenarien%freiesspiel_strand.dat"));
    ASSERT_TRUE(datei.is_open());
    parameter = std::make_unique<CSimulationsParameter>();
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
    anwendung = std::make_unique<CAnwendungFeriant>();
  }
  void TearDown() override
  {
    anwendung.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CTonEngine::setSoundEngine(nullptr);
    CHelfer::setDetailStufe(0);
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  // One frame of the whole surface, read back from the back buffer.
  std::vector<D3DCOLOR> bild(const char * name)
  {
    anwendung->getHauptView()->zeigeDich();
    grafik->ZielGrafikFestlegen(nullptr);
    std::vector<D3DCOLOR> pixel;
    EXPECT_EQ(grafik->getDevice()->lesePixel(grafik->getBackBufferSurface(), pixel), D3D_OK);
    if (const char * ordner = std::getenv("FERIANT_TESTBILDER"))
    {
      std::error_code fehler;
      grafik->speichereBackbufferAlsPNG(std::string(ordner) + "/" + name + ".png", fehler);
    }
    grafik->refresh();
    return pixel;
  }
  static int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, const CRechteck & r)
  {
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        const auto i = static_cast<std::size_t>(y * gfdBreite + x);
        n += (a.size() > i && b.size() > i && a[i] != b[i]) ? 1 : 0;
      }
    return n;
  }
  CSpielZustand & zustand() { return *anwendung->getSpielZustandObjekt(); }
  void maus(const CIntvector2D & position, bool links, bool linksGeaendert)
  {
    CMausZustand m;
    m.setRelativeMausPosition(position);
    m.setX(position.getX());
    m.setY(position.getY());
    m.setLinks(links);
    m.setLinksGeradeGeaendert(linksGeaendert);
    anwendung->getSpieloberflaeche()->verteileMausEingabe(&m);
  }

  CKnopfTestSoundEngine ton;
  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CAnwendungFeriant> anwendung;

private:
  std::filesystem::path mVorher;
  std::unique_ptr<CProgrammFenster> mFenster;
};
} // namespace

TEST_F(GebaeudeFensterDisplayTest, GeklicktesHotelOeffnetSeinFensterMitDerBelegung)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  CBuero * buero = anwendung->getSpieloberflaeche()->getBuero();
  ASSERT_NE(buero, nullptr);
  CGebaeudeMenue * fenster = buero->getGebaeudeMenue();
  ASSERT_NE(fenster, nullptr) << "the office makes the window once per game";
  zustand().schliesseOffenesMenue();
  EXPECT_FALSE(fenster->istSichtbar());

  // A hotel of the local player on the field in the middle of the view, a third full.
  CSpielAnsicht & ansicht = *anwendung->getSpieloberflaeche()->getSpielAnsicht();
  const CIntvector2D mitte(gfdBreite / 2, gfdHoehe / 2);
  const CKoordinate feld = ansicht.berechneFeldKoordinaten(mitte);
  const CGebaeudeTyp * typ = nullptr;
  for (const CGebaeudeTyp * t : CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototypListe())
    if (t != nullptr && t->istHotel() && !t->istWeltenSpezifisch())
    {
      typ = t;
      break;
    }
  ASSERT_NE(typ, nullptr);
  CMap::TVeraenderungsListe veraenderungen;
  IGebaeude * hotel = CGebaeudePlatzierung::platziere("Test", typ, &feld, false,
                                                      &ALokalerSpielerKlient::getLokalerSpieler(), veraenderungen);
  ASSERT_NE(hotel, nullptr);
  const int kapazitaet = hotel->getKapazitaet();
  ASSERT_GT(kapazitaet, 2);
  hotel->setAuslastung(kapazitaet / 3);

  zustand().setSpielAnsichtsModus(SAM_Info, nullptr);
  maus(mitte, false, false);
  const std::vector<D3DCOLOR> vorher = bild("gebaeudefenster_vorher");
  maus(mitte, true, true);
  maus(mitte, false, true);
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_GebaeudeInfo);
  EXPECT_TRUE(fenster->istSichtbar());
  EXPECT_EQ(fenster->getSelektiertesGebaeude(), hotel);
  const int belegt = kapazitaet / 3;
  EXPECT_EQ(CGebaeudeFensterTestZugang::auslastung(*fenster).getText(),
            std::to_wstring(belegt) + L" / " + std::to_wstring(kapazitaet) + L" (" +
              std::to_wstring(belegt * 100 / kapazitaet) + L"%)");
  const std::vector<D3DCOLOR> offen = bild("gebaeudefenster_offen");

  // The window stands at the layout's "Menue" rectangle and covers the game view there.
  const CRechteck r = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), gfdBreite, gfdHoehe);
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);

  // The balance tab shows another page; closing the menu hides the window.
  fenster->selektiereSchalter(2);
  const std::vector<D3DCOLOR> bilanz = bild("gebaeudefenster_bilanz");
  EXPECT_GT(unterschiede(offen, bilanz, r), 0);
  zustand().schliesseOffenesMenue();
  EXPECT_FALSE(fenster->istSichtbar());
  const std::vector<D3DCOLOR> zu = bild("gebaeudefenster_zu");
  EXPECT_GT(unterschiede(bilanz, zu, r), flaeche / 2);
}

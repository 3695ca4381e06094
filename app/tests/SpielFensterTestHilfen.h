#pragma once

// Test aids of the in-game windows drawn by the real engine: a fixture that starts the free game on the
// shipped beach map with the shipped layout and dictionary in a window of its own, reads frames back
// from the back buffer, compares them in a rectangle and sends mouse states through the surface.

#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/KKonstanten.h"
#include "graphics/CGrafik3D.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/COberMenueEintrag.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "platform/windows/CProgrammFenster.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/IBefehlsVermittler.h"
#include "simulation/core/ISimulationsBefehl.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/factories/CAnimationsFabrik.h"
#include "simulation/map/CMap.h"
#include "simulation/map/CMapIterator.h"
#include "simulation/map/CMapVeraenderung.h"
#include "simulation/mobiles/CSchiene.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/paths/CKantenListe.h"
#include "simulation/paths/CWegeKante.h"
#include "simulation/paths/IWegeGraph.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <SDL.h>

#include <filesystem>
#include <optional>
#include <list>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

// Writes down the name of every command sent and hands it on to the game's own broker.
class CMitschreibenderVermittler : public IBefehlsVermittler
{
public:
  CMitschreibenderVermittler() : mpSpiel(ASimulationsBefehl::getInstalliertenBefehlsVermittler())
  {
    ASimulationsBefehl::setBefehlsVermittler(this);
  }
  ~CMitschreibenderVermittler() override { ASimulationsBefehl::setBefehlsVermittler(mpSpiel); }
  CMitschreibenderVermittler(const CMitschreibenderVermittler &) = delete;
  CMitschreibenderVermittler & operator=(const CMitschreibenderVermittler &) = delete;

  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    namen.push_back(befehl.getBefehlsName());
    return mpSpiel != nullptr ? mpSpiel->behandleAbschicken(befehl) : 0;
  }
  void initialisiereSimulation(ASimulationsParameter &) override {}
  void JemandHatInitialisierungBeendet() override {}
  void neueSimulationsBefehle(std::uint32_t, const std::list<CBefehlAlsText> &) override {}

  std::vector<std::string> namen;

private:
  IBefehlsVermittler * mpSpiel;
};

class CSpielFensterDisplayTestBasis : public ::testing::Test
{
protected:
  static constexpr int fensterBreite = 800;
  static constexpr int fensterHoehe = 600;

  // The name of the program window, so that a stray window on the display says whose it is.
  // The scenario file names the game started, on the shipped beach map by default.
  // The window is 800x600 unless a test asks for another size; the helpers below that work in screen
  // pixels of the whole surface assume the default size.
  explicit CSpielFensterDisplayTestBasis(const char * fensterName,
                                         const char * szenario = "%Szenarien%freiesspiel_strand.dat",
                                         int breite = fensterBreite, int hoehe = fensterHoehe)
    : mFensterName(fensterName), mSzenario(szenario), mBreite(breite), mHoehe(hoehe)
  {
  }

  void SetUp() override
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    if (mMitgelieferteKonstanten)
    {
      KKonstanten::zuruecksetzen();
      KKonstanten::ladeListen();
    }
    CTonEngine::setSoundEngine(&ton);
    CHelfer::setDetailStufe(2); // as the shipped settings have it: pictures drawn whole
    // Layout and dictionary as shipped, read where the program reads its copies.
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer::reset();
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    // The spinners' value lists too: they stay loaded while one directory lives, so the menus opened
    // later show the shipped words between their arrows.
    mSpinDaten.emplace();
    CPfadeVerzeichnis::zuruecksetzen();
    std::string fehler;
    mFenster = CProgrammFenster::erstelle(mFensterName, mBreite, mHoehe, true, fehler);
    ASSERT_TRUE(mFenster) << fehler;
    manager = std::make_unique<CPavrinManager>(mFenster->getHandle(), mBreite, mHoehe, 32, true);
    grafik = manager->getGrafikEngine3D();
    ASSERT_TRUE(grafik && grafik->istBereit());
    CDatei datei{CDateiName(mSzenario)};
    ASSERT_TRUE(datei.is_open());
    parameter = std::make_unique<CSimulationsParameter>();
    if (mWelt != nullptr)
      parameter->setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(mWelt));
    parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
    ASSERT_TRUE(CSLSimulation::initialisiereUndStarte(*parameter));
    anwendung = std::make_unique<CAnwendungFeriant>();
  }
  void TearDown() override
  {
    if (eingabe)
    {
      eingabe.reset();
      SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    anwendung.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    mFenster.reset();
    CTonEngine::setSoundEngine(nullptr);
    CHelfer::setDetailStufe(0);
    mSpinDaten.reset();
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
    if (mMitgelieferteKonstanten)
    {
      // The tests after it play with the constants of the folder they run in again.
      KKonstanten::zuruecksetzen();
      KKonstanten::ladeListen();
    }
  }

  // The game's own input path fed from SDL's queue, for tests that push SDL events and hand them to
  // the views frame by frame as the main loop does.
  void stelleSdlEingabeEin()
  {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    tastatur = new CDITastaturVerarbeiter(di, nullptr, nullptr);
    mausVerarbeiter = new CDIMausVerarbeiter(di, nullptr, nullptr, grafik, tastatur);
    eingabe = std::make_unique<CEingabe>(mausVerarbeiter, tastatur);
    eingabe->setView(anwendung->getSpieloberflaeche());
  }

  void schiebe(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
  // The pointer's move and the left button, queued as the window system queues them; the button
  // goes down or up where the pointer was last moved to.
  void schiebeMausBewegung(const CIntvector2D & p)
  {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = p.getX();
    e.motion.y = p.getY();
    schiebe(e);
    zeiger = p;
  }
  void schiebeMausKnopf(bool unten)
  {
    SDL_Event e{};
    e.type = unten ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = zeiger.getX();
    e.button.y = zeiger.getY();
    schiebe(e);
  }

  // One frame of the whole surface, read back from the back buffer; kept as a picture named `name`
  // when FERIANT_TESTBILDER names a folder.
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
#ifdef FERIANT_TESTAUSGABE
    if (mBerichtsOrdner != nullptr)
    {
      const std::filesystem::path ordner = std::filesystem::path(FERIANT_TESTAUSGABE) / mBerichtsOrdner;
      std::error_code fehler;
      std::filesystem::create_directories(ordner, fehler);
      grafik->speichereBackbufferAlsPNG((ordner / (std::string(name) + ".png")).string(), fehler);
    }
#endif
    grafik->refresh();
    return pixel;
  }
  // How many pixels of a rectangle on screen differ between two frames.
  static int unterschiede(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, const CRechteck & r)
  {
    int n = 0;
    for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
      for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
      {
        const auto i = static_cast<std::size_t>(y * fensterBreite + x);
        n += (a.size() > i && b.size() > i && a[i] != b[i]) ? 1 : 0;
      }
    return n;
  }
  // Where the layout puts the in-game windows, in screen pixels.
  static CRechteck menueRechteck()
  {
    return ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), fensterBreite, fensterHoehe);
  }
  CSpielZustand & zustand() { return *anwendung->getSpielZustandObjekt(); }
  CSpielAnsicht & spielAnsicht() { return *anwendung->getSpieloberflaeche()->getSpielAnsicht(); }

  // One mouse state through the surface's view tree: where it is (on screen), the left button and
  // whether it has just changed.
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

  // A footpath of `graph` on the field in the middle of the view, for a walker to go onto: the path
  // system tells the game view's drawer, which gives the walker his pictures there.
  CWegeKante & fusswegInDerMitte(IWegeGraph & graph)
  {
    const CKoordinate feld = spielAnsicht().berechneFeldKoordinaten(CIntvector2D(fensterBreite / 2, fensterHoehe / 2));
    const CFloatVektor2D mitte(feld.getAlsAbsolutePixelKoordinateFlach());
    auto * kante =
      new CWegeKante(graph.erstelleKnoten(mitte), graph.erstelleKnoten(mitte + CFloatVektor2D(75.0f, 44.0f)));
    kante->setSchiene(*manager->getNorveltManager().getAnimationsFabrik().getSchienenFabrik().produziere(
      "Weg_LU_RO", CSLSimulation::getSimulation().getMap()->getConstIterator(feld)));
    graph.getKantenListe().push_back(kante);
    return *kante;
  }
  // A hotel of the local player (the first type that every setting has) on the field under a point of
  // the view; null when none could be placed there.
  IGebaeude * platziereHotel(const CIntvector2D & punkt)
  {
    const CKoordinate feld = spielAnsicht().berechneFeldKoordinaten(punkt);
    for (const CGebaeudeTyp * typ : CSLSimulation::getSimulation().getGebaeudeFabrik().getPrototypListe())
      if (typ != nullptr && typ->istHotel() && !typ->istWeltenSpezifisch())
      {
        CMap::TVeraenderungsListe veraenderungen;
        return CGebaeudePlatzierung::platziere("Test", typ, &feld, false, &ALokalerSpielerKlient::getLokalerSpieler(),
                                               veraenderungen);
      }
    return nullptr;
  }
  // A builder of the local player, rich enough for every building, hired and with his window open:
  // the entry of that window in the staff menus.
  const COberMenueEintrag & stelleBauarbeiterEinMitFenster(CBauarbeiter ** eingestellt = nullptr)
  {
    CLokalerSpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
    lokal.getKonto().setStartGeld(10000000);
    CBauarbeiterFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getBauarbeiterFabrik();
    CBauarbeiter * bauarbeiter = fabrik.produziere(*fabrik.getPrototypListe().front());
    bauarbeiter->setArbeitgeber(&lokal);
    lokal.getAngestelltenPool()->fuegeAngestelltenZu(bauarbeiter);
    zustand().schliesseOffenesMenue();
    zustand().oeffneMenueAngestellter(bauarbeiter);
    EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Bauarbeiter);
    if (eingestellt != nullptr)
      *eingestellt = bauarbeiter;
    return *anwendung->getSpieloberflaeche()->getAngestelltenMenueVerwaltung()->getOberMenueFabrik().getEintraege().front();
  }
  // The screen pixel of the view where a map position drawn there shows.
  CIntvector2D bildschirmPunkt(const CFloatVektor2D & gezeichnet)
  {
    const float zoom = zustand().getZoomfaktorSpielansicht();
    const CIntvector2D ganz(static_cast<int>(gezeichnet.getX()), static_cast<int>(gezeichnet.getY()));
    return CIntvector2D((ganz - zustand().getSpielansichtsPosition()) / zoom);
  }
  static bool imFenster(const CIntvector2D & p)
  {
    return p.getX() >= 0 && p.getX() < fensterBreite && p.getY() >= 0 && p.getY() < fensterHoehe;
  }

  // The middle of a view on screen, found by its place in the surface's view tree.
  CIntvector2D mitteAufDemSchirm(CTView & view)
  {
    CIntvector2D position(0, 0);
    EXPECT_TRUE(sucheWeg(*anwendung->getSpieloberflaeche(), &view, position));
    return position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2);
  }
  // A left click in the middle of a view, sent through the surface: a move onto it, a press and a
  // release, the view that took the mouse kept from one state to the next as the input does.
  void klicke(CTView & view)
  {
    const CIntvector2D p = mitteAufDemSchirm(view);
    IView * halter = nullptr;
    const bool zustaende[3][2] = {{false, false}, {true, true}, {false, true}};
    for (const auto & z : zustaende)
    {
      CMausZustand m;
      m.setRelativeMausPosition(p);
      m.setX(p.getX());
      m.setY(p.getY());
      m.setLinks(z[0]);
      m.setLinksGeradeGeaendert(z[1]);
      m.setViewDieEingabeHat(halter);
      anwendung->getSpieloberflaeche()->verteileMausEingabe(&m);
      halter = m.getViewDieEingabeHat();
    }
  }

  CKnopfTestSoundEngine ton;
  std::unique_ptr<CPavrinManager> manager;
  CGrafik3D * grafik = nullptr;
  IDirectInput8A * di = nullptr;                  // the devices come from SDL; no interface is made
  CDITastaturVerarbeiter * tastatur = nullptr;   // owned by the facade
  CDIMausVerarbeiter * mausVerarbeiter = nullptr; // owned by the facade
  std::unique_ptr<CEingabe> eingabe;              // set by stelleSdlEingabeEin
  CIntvector2D zeiger;                            // where the queued pointer was last moved to
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CAnwendungFeriant> anwendung;
  // A folder of the test reports that every frame read back is also kept in, for a person to look at.
  const char * mBerichtsOrdner = nullptr;
  // The setting the game plays in, as the start screen chooses it for its map; the default one when null.
  const char * mWelt = nullptr;
  // Whether the game plays with the shipped tuning constants and menu layout, as the program reads them
  // from its data root, rather than the built-in defaults the test programs keep.
  bool mMitgelieferteKonstanten = false;

  // Adds up the positions on the way from `von` down to `ziel`; false when `ziel` is not below it.
  static bool sucheWeg(IView & von, IView * ziel, CIntvector2D & position)
  {
    for (IUnterView * kind : von.getUnterViewListe())
      if (kind == ziel || sucheWeg(*kind, ziel, position))
      {
        position = position + kind->getPosition();
        return true;
      }
    return false;
  }

private:

  const char * mFensterName;
  const char * mSzenario;
  int mBreite;
  int mHoehe;
  std::filesystem::path mVorher;
  std::optional<CSpinButtonDatenVerzeichnis> mSpinDaten;
  std::unique_ptr<CProgrammFenster> mFenster;
};

#include "app/CAnwendungFeriant.h"
#include "app/CAnwendungStartBildschirm.h"
#include "app/CSpieloberflaeche.h"
#include "app/CStatusLeiste.h"
#include "app/CUebersichtskarte.h"
#include "agents/office/CBuero.h"
#include "agents/staff/CAngestelltenUebersichtMenue.h"
#include "app/tests/CMainPruefer.h"
#include "app/tests/TintenPruefer.h"
#include "gui/framework/controls/CSpinButton.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "graphics/IGrafik.h"
#include "platform/d3d/IDirect3DDevice8.h"
#include "gui/framework/decorators/CScrollDekorierer.h"
#include "graphics/CGrafik3D.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/menus/CMenueBefehlEreignisAusloesen.h"
#include "gui/framework/views/IUnterView.h"
#include "gui/lobby/CIPAdresseMenue.h"
#include "gui/lobby/CMultiPlayerMenue.h"
#include "gui/startscreens/AFreiesSpielUndMultiPlayerGrundAnzeiger.h"
#include "gui/startscreens/CFreiesSpielMenue.h"
#include "gui/startscreens/AUnterMenueWahlScreen.h"
#include "gui/startscreens/CEinzelSpielerMenue.h"
#include "gui/startscreens/CHauptMenue.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "gui/startscreens/CKampagneMenue.h"
#include "gui/startscreens/CKapitelAnzeiger.h"
#include "gui/startscreens/COptionenAnzeiger.h"
#include "gui/startscreens/COptionenMenue.h"
#include "gui/startscreens/CSpielLadenAnzeiger.h"
#include "gui/startscreens/CSpielLadenMenue.h"
#include "gui/startscreens/CSzenarienAnzeiger.h"
#include "gui/startscreens/CTutorialMenue.h"
#include "gui/gamestate/CSpielZustand.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/windows/CSpielErgebnisAnzeiger.h"
#include "gui/windows/CTutorialIngameAnzeiger.h"
#include "simulation/core/CKapitel.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/core/CKampagne.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CFeld.h"
#include "simulation/map/CMap.h"
#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteck.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <list>
#include <tuple>
#include <utility>
#include <vector>

namespace
{
// The shipped data below a throw-away root, linked, with a user folder of the root's own; made before
// the main object, which reads its settings, dictionary and layout when it is built.
struct SVerlinkteDaten
{
  explicit SVerlinkteDaten(const CTestDatenWurzel & wurzel)
  {
    namespace fs = std::filesystem;
    const fs::path daten = fs::path(FERIANT_QUELLVERZEICHNIS) / "data";
    for (const fs::directory_entry & e : fs::directory_iterator(daten))
      if (e.path().filename() != "benutzer")
        fs::create_directory_symlink(e.path(), wurzel.pfad() / e.path().filename());
    setzeZurueck();
    CBenutzerVerzeichnis::richteEin();
  }
  ~SVerlinkteDaten() { setzeZurueck(); }
  SVerlinkteDaten(const SVerlinkteDaten &) = delete;
  SVerlinkteDaten & operator=(const SVerlinkteDaten &) = delete;

  static void setzeZurueck()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CHelfer::reset();
    CUebersetzer::reset();
    CRechteckeVerzeichnis::zuruecksetzen();
  }
};

// The real program's window, modules and start screens on a copy of the shipped data (linked, with
// a user folder of its own), driven by mouse clicks through the start screens' view tree as the
// input module hands them on, with real frames drawn between the clicks.
class CStartBildschirmeDisplayTest : public ::testing::Test
{
protected:
  // The window takes the settings' size unless a test chooses one, as the options screen would.
  explicit CStartBildschirmeDisplayTest(int breite = 0, int hoehe = 0)
  {
    CHelfer::schalteGlobalesFlagEin("FensterModus");
    if (breite > 0 && hoehe > 0)
      CHelfer::setAufloesung(breite, hoehe);
    mFensterDa = CMainPruefer::erstelleFenster(mHaupt);
  }
  ~CStartBildschirmeDisplayTest() override
  {
    mStart.reset();
    if (mModuleDa)
      CMainPruefer::beendeModule(mHaupt);
    mParameter.reset();
    if (mFensterDa)
      CMainPruefer::zerstoereFenster(mHaupt);
    CPavrinManager::setStarteZumSzenarioDurch("Nein");
  }

  // Modules and the start screens, as the program has them at the main menu.
  bool starteStartBildschirme()
  {
    mModuleDa = CMainPruefer::erstelleModule(mHaupt);
    if (!mModuleDa)
      return false;
    // The start phase's own parameters, as the main loop makes them for it.
    mParameter = std::make_unique<CSimulationsParameter>();
    mStart = std::make_unique<CAnwendungStartBildschirm>();
    bild();
    return true;
  }
  // After a game the program takes every module down and builds them anew for the start screens.
  void beendeSpiel()
  {
    mStart.reset();
    CMainPruefer::beendeModule(mHaupt);
    mModuleDa = false;
    mParameter.reset();
  }
  CHauptMenueHinterGurndUndSteuerung & steuerung() const { return *mStart->getSteuerung(); }
  template <typename T> T * screen() const { return dynamic_cast<T *>(steuerung().getAktuellerScreen()); }

  // One frame drawn and presented through the real engine.
  void bild()
  {
    AHauptView * haupt = mStart->getHauptView();
    haupt->zeigeDich();
    CMain::mspPavrinManager->getGrafikEngine()->refresh();
  }

  // Moves the mouse onto the view's middle, presses and lets go, as one frame each, then draws.
  void klick(IUnterView & view)
  {
    CIntvector2D position;
    ASSERT_TRUE(findeViewPosition(steuerung(), &view, position));
    klickeDurchWurzel(steuerung(), position + CIntvector2D(view.getBreite() / 2, view.getHoehe() / 2), nullptr);
    bild();
  }
  // The chosen kind's chooser of the single-player menu, reached from the main menu.
  template <typename T> T * waehleArt(CRadioSchalter * (CEinzelSpielerMenue::*schalter)() const)
  {
    CHauptMenue * haupt = screen<CHauptMenue>();
    EXPECT_NE(haupt, nullptr);
    if (haupt == nullptr)
      return nullptr;
    klick(*haupt->getKnopfEinzelspieler());
    CEinzelSpielerMenue * einzel = screen<CEinzelSpielerMenue>();
    EXPECT_NE(einzel, nullptr);
    if (einzel == nullptr)
      return nullptr;
    klick(*(einzel->*schalter)());
    return dynamic_cast<T *>(einzel->getUnterMenue());
  }
  // The first entry of the chapter shown, then "Starten" on its scenario page.
  void starteErstenEintrag(CKapitelAnzeiger & seite)
  {
    ASSERT_NE(seite.getSzenarioKnopf(0), nullptr);
    klick(*seite.getSzenarioKnopf(0));
    auto * szenario = dynamic_cast<CSzenarienAnzeiger *>(seite.getSzenarioAnzeiger());
    ASSERT_NE(szenario, nullptr);
    klick(*szenario->getKnopfStarten());
  }
  // The game the start screens made runs: its application builds and draws a few frames; the
  // check, when given, looks at the game as it opens.
  void spieleEtwas(const std::function<void(CAnwendungFeriant &)> & pruefe = {})
  {
    ASSERT_TRUE(steuerung().istFertig());
    ASSERT_TRUE(CSLSimulation::istInitialisiert());
    mStart.reset();
    auto spiel = std::make_unique<CAnwendungFeriant>();
    if (pruefe)
      pruefe(*spiel);
    for (int i = 0; i < 3; ++i)
    {
      CSLSimulation::getSimulation().schritt();
      spiel->getHauptView()->zeigeDich();
      CMain::mspPavrinManager->getGrafikEngine()->refresh();
    }
  }

  // The frame as drawn now, kept as a picture when FERIANT_TESTBILDER names a folder.
  std::vector<D3DCOLOR> liesBild(const std::string & name)
  {
    auto * grafik = dynamic_cast<CGrafik3D *>(CMain::mspPavrinManager->getGrafikEngine());
    std::vector<D3DCOLOR> pixel;
    if (grafik == nullptr)
      return pixel;
    mStart->getHauptView()->zeigeDich();
    grafik->ZielGrafikFestlegen(nullptr);
    EXPECT_EQ(grafik->getDevice()->lesePixel(grafik->getBackBufferSurface(), pixel), D3D_OK);
    if (const char * bilder = std::getenv("FERIANT_TESTBILDER"))
    {
      std::error_code fehler;
      grafik->speichereBackbufferAlsPNG(std::string(bilder) + "/" + name + ".png", fehler);
    }
    grafik->refresh();
    return pixel;
  }
  int bildBreite() const { return dynamic_cast<CGrafik3D &>(*CMain::mspPavrinManager->getGrafikEngine()).getAufloesungX(); }

  // How high the text of each row stands on screen: the rows of pixels of the row that change when
  // its text is taken away (0 for a row that shows no text).
  std::vector<int> textHoehen(const std::vector<CRadioSchalter *> & zeilen, const std::string & name)
  {
    const std::vector<D3DCOLOR> mit = liesBild(name);
    std::vector<std::wstring> texte;
    for (CRadioSchalter * zeile : zeilen)
    {
      texte.push_back(zeile->getTextFeldZumAendern()->getText());
      zeile->getTextFeldZumAendern()->setText(L"");
      zeile->setSollGezeigtWerden(true);
    }
    const std::vector<D3DCOLOR> ohne = liesBild(name + "_ohne_text");
    const int breite = bildBreite();
    std::vector<int> hoehen;
    for (std::size_t i = 0; i < zeilen.size(); ++i)
    {
      zeilen[i]->getTextFeldZumAendern()->setText(texte[i]);
      zeilen[i]->setSollGezeigtWerden(true);
      CIntvector2D ecke;
      EXPECT_TRUE(findeViewPosition(steuerung(), zeilen[i], ecke));
      int oben = -1;
      int unten = -1;
      for (int y = ecke.getY(); y < ecke.getY() + zeilen[i]->getHoehe(); ++y)
        for (int x = ecke.getX(); x < ecke.getX() + zeilen[i]->getBreite(); ++x)
        {
          const auto stelle = static_cast<std::size_t>(y * breite + x);
          if (stelle < mit.size() && stelle < ohne.size() && mit[stelle] != ohne[stelle])
          {
            oben = oben < 0 ? y : oben;
            unten = y;
          }
        }
      hoehen.push_back(oben < 0 ? 0 : unten - oben + 1);
    }
    return hoehen;
  }

  CTestDatenWurzel mWurzel;
  SVerlinkteDaten mDaten{mWurzel};
  SMainZustandZurueck mZurueck;
  CMain mHaupt{nullptr, nullptr, nullptr, SW_SHOWNORMAL};
  bool mFensterDa = false;
  bool mModuleDa = false;
  std::unique_ptr<CSimulationsParameter> mParameter;
  std::unique_ptr<CAnwendungStartBildschirm> mStart;
};
} // namespace

// Main menu, single player, tutorial, its first lesson, start; then the campaign's first chapter the
// same way, saved; then that save from the load-game screen.
TEST_F(CStartBildschirmeDisplayTest, TutorialKampagneUndSpielstandAusDenMenues)
{
  ASSERT_TRUE(mFensterDa);

  ASSERT_TRUE(starteStartBildschirme());
  auto * tutorial = waehleArt<CTutorialMenue>(&CEinzelSpielerMenue::getSchalterTutorial);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_NE(tutorial->getKapitelAnzeiger()->getKapitel(), nullptr);
  ASSERT_NO_FATAL_FAILURE(starteErstenEintrag(*tutorial->getKapitelAnzeiger()));
  ASSERT_NO_FATAL_FAILURE(spieleEtwas());
  EXPECT_EQ(CSLSimulation::getSimulationsParameter().getSzenarioBeschreibung()->getDateiName(),
            "%Szenarien%tutorial_01.dat");
  beendeSpiel();

  ASSERT_TRUE(starteStartBildschirme());
  auto * kampagne = waehleArt<CKampagneMenue>(&CEinzelSpielerMenue::getSchalterKampagne);
  ASSERT_NE(kampagne, nullptr);
  EXPECT_EQ(kampagne->getKampagne().getAktuelleKapitelNummer(), 0u);
  ASSERT_NO_FATAL_FAILURE(starteErstenEintrag(*kampagne->getKapitelAnzeiger()));
  ASSERT_NO_FATAL_FAILURE(spieleEtwas());
  EXPECT_EQ(CSLSimulation::getSimulationsParameter().getSzenarioBeschreibung()->getDateiName(),
            "%Szenarien%kampagne_strand_01.dat");
  for (int i = 0; i < 20; ++i)
    CSLSimulation::getSimulation().schritt();
  const std::uint32_t schritte = CSLSimulation::getSimulation().getZeitInSchritten();
  ASSERT_TRUE(CSLSimulation::speichereSpielstand("Werbefeldzug-Test.sav"));
  // Where the player looked, as the game's save button keeps it beside the save.
  std::ofstream(mWurzel.pfad() / "benutzer" / "spielstaende" / "Werbefeldzug-Test.ansicht") << "SpielZustand 700 500 1 1\n";
  beendeSpiel();

  ASSERT_TRUE(starteStartBildschirme());
  auto * laden = waehleArt<CSpielLadenMenue>(&CEinzelSpielerMenue::getSchalterSpielLaden);
  ASSERT_NE(laden, nullptr);
  CSpielLadenAnzeiger & seite = *laden->getSpielLadenAnzeiger();
  ASSERT_EQ(seite.getAnzahlZeilen(), 1);
  ASSERT_NO_FATAL_FAILURE(klick(*seite.getZeile(0)));
  ASSERT_NO_FATAL_FAILURE(klick(*seite.getKnopfStarten()));
  ASSERT_NO_FATAL_FAILURE(spieleEtwas([](CAnwendungFeriant & spiel) {
    EXPECT_EQ(spiel.getSpielZustandObjekt()->getSpielansichtsPosition(), CIntvector2D(700, 500))
      << "the loaded game opens where its player left it";
  }));
  EXPECT_GE(CSLSimulation::getSimulation().getZeitInSchritten(), schritte);
}

// The first tutorial lesson started from the menus shows its tutorial panel at the first section.
// Once the local player has spent what gold asks for advisors, the next game day brings up the
// end-of-game screen over the paused game and records the medal in the user's copy of the tutorial
// list; "zur Kampagne" leaves the game for the tutorial chooser, which reads the medal back.
TEST_F(CStartBildschirmeDisplayTest, TutorialPanelUndSpielergebnisImEchtenSpiel)
{
  ASSERT_TRUE(mFensterDa);
  ASSERT_TRUE(starteStartBildschirme());
  auto * tutorial = waehleArt<CTutorialMenue>(&CEinzelSpielerMenue::getSchalterTutorial);
  ASSERT_NE(tutorial, nullptr);
  ASSERT_NO_FATAL_FAILURE(starteErstenEintrag(*tutorial->getKapitelAnzeiger()));
  ASSERT_TRUE(steuerung().istFertig());
  mStart.reset();
  auto spiel = std::make_unique<CAnwendungFeriant>();
  CSpieloberflaeche & flaeche = *spiel->getSpieloberflaeche();
  ASSERT_NE(flaeche.getTutorialIngameAnzeiger(), nullptr);
  EXPECT_TRUE(flaeche.getTutorialIngameAnzeiger()->istSichtbar());
  EXPECT_EQ(flaeche.getTutorialIngameAnzeiger()->getText(), CUText("TutorialAbschnitt1").getText());
  // The panel overlaps the place of the office's windows; it is drawn before them, so the staff
  // overview, where advisers are hired, lies whole above it.
  {
    std::vector<const IUnterView *> folge;
    std::function<void(IUnterView &)> walk = [&](IUnterView & view) {
      for (IUnterView * kind : view.getUnterViewListe())
      {
        folge.push_back(kind);
        walk(*kind);
      }
    };
    spiel->getSpielZustandObjekt()->oeffneMenue(MENUE_AngestelltenUebersicht);
    walk(*spiel->getHauptView());
    const IUnterView * fenster = flaeche.getBuero()->getAngestelltenUebersichtMenue();
    ASSERT_NE(fenster, nullptr);
    const auto panel = std::find(folge.begin(), folge.end(), flaeche.getTutorialIngameAnzeiger());
    EXPECT_LT(panel, std::find(folge.begin(), folge.end(), fenster));
    EXPECT_NE(std::find(folge.begin(), folge.end(), fenster), folge.end());
    spiel->getSpielZustandObjekt()->schliesseOffenesMenue();
  }
  CSpielErgebnisAnzeiger * ergebnis = flaeche.getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  EXPECT_FALSE(ergebnis->istSichtbar());
  auto bildImSpiel = [&] {
    spiel->getHauptView()->zeigeDich();
    CMain::mspPavrinManager->getGrafikEngine()->refresh();
  };
  bildImSpiel();

  ISpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  // Three advertisements: the gold step of the first chapter.
  lokal.getKonto().Ausgeben(3000);
  const_cast<CAngestelltenStatistik &>(lokal.getAngestelltenStatistik()).bucheAusgabeAngestellter(&lokal, "Berater", 3000);
  for (int i = 0; i < CZeit::getSchritteProTag() && !ergebnis->istSichtbar(); ++i)
    CSLSimulation::getSimulation().schritt();
  ASSERT_TRUE(ergebnis->istSichtbar());
  EXPECT_EQ(spiel->getSpielZustandObjekt()->getSpielGeschwindigkeit(), 0);
  EXPECT_EQ(ergebnis->getErfuellungsGrad(), "Gold");
  EXPECT_TRUE(ergebnis->getSollNichtMehrAngezeigtWerden());
  bildImSpiel();
  const std::string liste = mWurzel.lies("benutzer/config/Tutorial.dat");
  EXPECT_NE(liste.find("%Szenarien%tutorial_01.dat Gold"), std::string::npos) << liste;
  EXPECT_EQ(CPavrinManager::getStarteZumSzenarioDurch(), "Tutorial");

  // "zur Kampagne", pressed and let go over the button as the surface hands the mouse on.
  CIntvector2D position;
  ASSERT_TRUE(findeViewPosition(*spiel->getHauptView(), ergebnis->getKnopfNaechstesSzenario(), position));
  const CKnopf & knopf = *ergebnis->getKnopfNaechstesSzenario();
  const CIntvector2D mitte = position + CIntvector2D(knopf.getBreite() / 2, knopf.getHoehe() / 2);
  IView * halter = nullptr;
  for (const auto & [links, geaendert] : {std::pair{false, false}, std::pair{true, true}, std::pair{false, true}})
  {
    CMausZustand m(nullptr);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(geaendert);
    m.setRelativeMausPosition(mitte);
    m.setViewDieEingabeHat(halter);
    spiel->getHauptView()->verteileMausEingabe(&m);
    halter = m.getViewDieEingabeHat();
  }
  EXPECT_TRUE(CPavrinManager::getZurueckZumMenue());
  spiel.reset();
  beendeSpiel();
  CPavrinManager::setZurueckZumMenue(false);

  // The start screens open the tutorial chooser at once, with the medal read from the user's list.
  ASSERT_TRUE(starteStartBildschirme());
  auto * einzel = screen<CEinzelSpielerMenue>();
  ASSERT_NE(einzel, nullptr);
  auto * wieder = dynamic_cast<CTutorialMenue *>(einzel->getUnterMenue());
  ASSERT_NE(wieder, nullptr);
  EXPECT_EQ(wieder->getKampagne().getAktuellesKapitel().getWieGutIstSzenarioErfuellt(0), "Gold");
}

// The main menu's settings entry opens the options screen. A click on the music spinner's lower arrow
// turns the music down a step at once and saves it; a click on the detail spinner waits for "Anwenden",
// which saves it and goes back to the main menu; "Abbrechen" leads back without applying anything.
TEST_F(CStartBildschirmeDisplayTest, OptionenAusDemHauptmenue)
{
  ASSERT_TRUE(mFensterDa);
  ASSERT_TRUE(starteStartBildschirme());
  CHelfer::setLautstaerkeMusik(50);
  CHelfer::setDetailStufe(1);
  ASSERT_NE(screen<CHauptMenue>(), nullptr);
  CMenueBefehlEreignisAusloesen & einstellungen = *screen<CHauptMenue>()->getKnopfEinstellungen();
  EXPECT_FALSE(einstellungen.getKnopf()->istAusgegraut());
  klick(einstellungen);
  COptionenMenue * optionen = screen<COptionenMenue>();
  ASSERT_NE(optionen, nullptr);
  COptionenAnzeiger & panel = *optionen->getAnzeiger();
  EXPECT_EQ(panel.getSpinLautstaerkeMusik()->getWert(), 5);
  EXPECT_EQ(panel.getSpinDetail()->getWert(), 1);

  const std::filesystem::path ini = mWurzel.pfad() / "benutzer/config/konfiguration.ini";
  std::filesystem::remove(ini);
  klick(*panel.getSpinLautstaerkeMusik()->getKnopfRunter());
  EXPECT_EQ(CHelfer::mLautstaerkeMusik, 40);
  EXPECT_TRUE(std::filesystem::exists(ini)) << "a volume step is saved at once";

  std::filesystem::remove(ini);
  klick(*panel.getSpinDetail()->getKnopfHoch());
  EXPECT_EQ(CHelfer::mDetailStufe, 1) << "the detail level waits for the apply button";
  EXPECT_FALSE(std::filesystem::exists(ini));
  klick(*panel.getKnopfAnwenden());
  EXPECT_EQ(CHelfer::mDetailStufe, 2);
  EXPECT_TRUE(std::filesystem::exists(ini));
  EXPECT_FALSE(CPavrinManager::getAufloesungGeaendert());
  ASSERT_NE(screen<CHauptMenue>(), nullptr) << "detail alone returns to the main menu";

  klick(*screen<CHauptMenue>()->getKnopfEinstellungen());
  ASSERT_NE(screen<COptionenMenue>(), nullptr);
  klick(*screen<COptionenMenue>()->getKnopfAbbrechen());
  EXPECT_NE(screen<CHauptMenue>(), nullptr);
}

// Twenty-one saves on the load page: the list shows as many rows as its window holds and a scroll
// bar; the rows that do not fit are cut off at the window's edges, and scrolling moves the rows inside
// the window while the page above and below it stays as it was.
TEST_F(CStartBildschirmeDisplayTest, SpielstandListeRolltUndSchneidetAb)
{
  ASSERT_TRUE(mFensterDa);
  const std::filesystem::path ordner = mWurzel.pfad() / "benutzer" / "spielstaende";
  std::filesystem::create_directories(ordner);
  for (int i = 0; i < 21; ++i)
    std::ofstream(ordner / ("Insel_" + std::to_string(100 + i) + ".sav")) << "x";
  ASSERT_TRUE(starteStartBildschirme());
  auto * laden = waehleArt<CSpielLadenMenue>(&CEinzelSpielerMenue::getSchalterSpielLaden);
  ASSERT_NE(laden, nullptr);
  CSpielLadenAnzeiger & seite = *laden->getSpielLadenAnzeiger();
  ASSERT_EQ(seite.getAnzahlZeilen(), 21);
  auto * rolle = dynamic_cast<CScrollDekorierer *>(seite.getListenAnsicht());
  ASSERT_NE(rolle, nullptr);
  CIntvector2D ecke;
  ASSERT_TRUE(findeViewPosition(steuerung(), rolle, ecke));

  auto * grafik = dynamic_cast<CGrafik3D *>(CMain::mspPavrinManager->getGrafikEngine());
  ASSERT_NE(grafik, nullptr);
  const int breite = grafik->getAufloesungX();
  const int hoehe = grafik->getAufloesungY();
  const auto lies = [&](const char * name) { return liesBild(name); };
  // Pixels that differ between two frames in a band of rows of the list's columns.
  const auto unterschiede = [&](const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, int von, int bis) {
    int n = 0;
    for (int y = std::max(von, 0); y < std::min(bis, hoehe); ++y)
      for (int x = ecke.getX(); x < std::min(ecke.getX() + rolle->getBreite(), breite); ++x)
      {
        const auto i = static_cast<std::size_t>(y * breite + x);
        n += a.size() > i && b.size() > i && a[i] != b[i] ? 1 : 0;
      }
    return n;
  };
  const std::vector<D3DCOLOR> oben = lies("spielstandliste_oben");
  for (int i = 0; i < 4; ++i)
    ASSERT_NO_FATAL_FAILURE(klick(*rolle->getKnopfRunter()));
  EXPECT_LT(rolle->getVerschiebung(), 0);
  const std::vector<D3DCOLOR> gerollt = lies("spielstandliste_gerollt");
  const int zeile = rolle->getHoehe() / 8;
  const int unten = ecke.getY() + rolle->getHoehe();
  EXPECT_GT(unterschiede(oben, gerollt, ecke.getY(), unten), rolle->getBreite()) << "the rows moved in the window";
  EXPECT_EQ(unterschiede(oben, gerollt, unten, unten + 3 * zeile), 0) << "no row drawn below the window";
  EXPECT_EQ(unterschiede(oben, gerollt, ecke.getY() - 3 * zeile, ecke.getY()), 0) << "no row drawn above it";
}

// The remembered addresses of the join-by-address screen can be read: each row shows its address,
// its text stands as high as the texts of the load-game list, the other list of the start screens
// with the same rows.
TEST_F(CStartBildschirmeDisplayTest, GemerkteAdressenSindLesbar)
{
  ASSERT_TRUE(mFensterDa);
  mWurzel.schreibe("benutzer/config/IPNummern.Dat", "{ 127.0.0.1 192.168.0.10 10.0.0.5  }");
  const std::filesystem::path ordner = mWurzel.pfad() / "benutzer" / "spielstaende";
  std::filesystem::create_directories(ordner);
  for (const char * name : {"Insel-127.sav", "Insel-192.sav"})
    std::ofstream(ordner / name) << "x";
  ASSERT_TRUE(starteStartBildschirme());

  auto * laden = waehleArt<CSpielLadenMenue>(&CEinzelSpielerMenue::getSchalterSpielLaden);
  ASSERT_NE(laden, nullptr);
  CSpielLadenAnzeiger & seite = *laden->getSpielLadenAnzeiger();
  ASSERT_EQ(seite.getAnzahlZeilen(), 2);
  const std::vector<int> spielstaende = textHoehen({seite.getZeile(0), seite.getZeile(1)}, "spielstaende");
  ASSERT_GT(std::min(spielstaende[0], spielstaende[1]), 0);
  const int vergleich = std::min(spielstaende[0], spielstaende[1]);
  klick(*screen<CEinzelSpielerMenue>()->getKnopfZurueck());

  CHauptMenue * haupt = screen<CHauptMenue>();
  ASSERT_NE(haupt, nullptr);
  klick(*haupt->getKnopfMehrspieler());
  auto * mehr = screen<CMultiPlayerMenue>();
  ASSERT_NE(mehr, nullptr);
  klick(*mehr->getSchalterIPAdresse());
  auto * adressen = dynamic_cast<CIPAdresseMenue *>(mehr->getUnterMenue());
  ASSERT_NE(adressen, nullptr);
  std::vector<CRadioSchalter *> zeilen;
  for (std::size_t i = 0; i < 3; ++i)
  {
    ASSERT_NE(adressen->getZeile(i), nullptr);
    zeilen.push_back(adressen->getZeile(i));
  }
  EXPECT_EQ(zeilen[1]->getTextFeldZumAendern()->getText(), L"192.168.0.10");
  const std::vector<int> hoehen = textHoehen(zeilen, "gemerkte_adressen");
  for (std::size_t i = 0; i < hoehen.size(); ++i)
  {
    EXPECT_GE(hoehen[i], vergleich) << "Zeile " << i << ": " << hoehen[i] << " Pixel hoch, die Spielstaende "
                                    << vergleich;
    EXPECT_LE(hoehen[i], zeilen[i]->getHoehe()) << "Zeile " << i;
  }
}

// The single-player and the multiplayer menu show nothing left of their first button: where the
// switch that is on while nothing is chosen lies, each looks as the main menu does there. Along the
// left edge, where the background's sea meets its beach, no menu shows black between them.
TEST_F(CStartBildschirmeDisplayTest, WahlMenuesOhneMarkeVorDemErstenKnopf)
{
  ASSERT_TRUE(mFensterDa);
  ASSERT_TRUE(starteStartBildschirme());
  ASSERT_NE(screen<CHauptMenue>(), nullptr);
  const std::vector<D3DCOLOR> haupt = liesBild("hauptmenue");
  const int breite = bildBreite();
  const int hoehe = CMain::mspPavrinManager->getGrafikEngine()->getAufloesungY();
  const auto schwarzAmStrand = [&](const std::vector<D3DCOLOR> & bild) {
    int schwarz = 0;
    for (int y = hoehe * 68 / 100; y < hoehe * 78 / 100; ++y)
      for (int x = 0; x < breite / 12; ++x)
      {
        const auto stelle = static_cast<std::size_t>(y * breite + x);
        const D3DCOLOR c = stelle < bild.size() ? bild[stelle] : 0xFFFFFFFFu;
        schwarz += ((c >> 16) & 0xFF) < 16 && ((c >> 8) & 0xFF) < 16 && (c & 0xFF) < 16 ? 1 : 0;
      }
    return schwarz;
  };
  EXPECT_FALSE(haupt.empty());
  EXPECT_EQ(schwarzAmStrand(haupt), 0) << "black between sea and beach in the main menu";
  for (const int menue : {CHauptMenueHinterGurndUndSteuerung::mcEinzelSpielerMenue,
                          CHauptMenueHinterGurndUndSteuerung::mcMultiPlayerMenue})
  {
    SCOPED_TRACE("Menue " + std::to_string(menue));
    steuerung().aendereMenue(menue);
    auto * wahl = dynamic_cast<AUnterMenueWahlScreen *>(steuerung().getAktuellerScreen());
    ASSERT_NE(wahl, nullptr);
    const std::vector<D3DCOLOR> bild = liesBild("wahlmenue_" + std::to_string(menue));
    CRadioSchalter & keiner = *wahl->getSchalterDummy();
    CIntvector2D ecke;
    ASSERT_TRUE(findeViewPosition(steuerung(), &keiner, ecke));
    int anders = 0;
    for (int y = std::max(0, ecke.getY() - 2); y < ecke.getY() + keiner.getHoehe() + 2; ++y)
      for (int x = std::max(0, ecke.getX() - 2); x < ecke.getX() + keiner.getBreite() + 2; ++x)
      {
        const auto stelle = static_cast<std::size_t>(y * breite + x);
        anders += stelle < bild.size() && stelle < haupt.size() && bild[stelle] != haupt[stelle] ? 1 : 0;
      }
    EXPECT_EQ(anders, 0) << "a mark at " << ecke.getX() << "," << ecke.getY();
    EXPECT_EQ(schwarzAmStrand(bild), 0) << "black between sea and beach";
    steuerung().aendereMenue(CHauptMenueHinterGurndUndSteuerung::mcHauptMenue);
  }
}

namespace
{
// A free game as a player starts it from the menus, alone as its set-up's seats are at first: the
// entry of the chooser and the scenario that entry starts.
struct SErsterBlick
{
  const char * name;
  int eintrag;
  const char * szenario;
};
void PrintTo(const SErsterBlick & fall, std::ostream * aus) { *aus << fall.szenario; }

class CErsterBlickDisplayTest
  : public CStartBildschirmeDisplayTest,
    public ::testing::WithParamInterface<std::tuple<SErsterBlick, std::pair<int, int>>>
{
protected:
  CErsterBlickDisplayTest()
    : CStartBildschirmeDisplayTest(std::get<1>(GetParam()).first, std::get<1>(GetParam()).second)
  {
  }
};

std::string nameDesBlicks(const ::testing::TestParamInfo<CErsterBlickDisplayTest::ParamType> & info)
{
  const auto & [fall, groesse] = info.param;
  return std::string(fall.name) + "_" + std::to_string(groesse.first) + "x" + std::to_string(groesse.second);
}
} // namespace

// The player's office is on the map he sees when his game opens, not under the status bar, the
// overview map or the victory window the game opens with; he closes that window and a click on the
// office opens its window.
TEST_P(CErsterBlickDisplayTest, DasEigeneBueroIstZuSehen)
{
  const auto & [fall, groesse] = GetParam();
  ASSERT_TRUE(mFensterDa);
  ASSERT_TRUE(starteStartBildschirme());
  ASSERT_EQ(CMain::mspPavrinManager->getGrafikEngine()->getAufloesungX(), groesse.first);
  ASSERT_EQ(CMain::mspPavrinManager->getGrafikEngine()->getAufloesungY(), groesse.second);
  auto * wahl = waehleArt<CFreiesSpielMenue>(&CEinzelSpielerMenue::getSchalterFreiesSpiel);
  ASSERT_NE(wahl, nullptr);
  CKapitelAnzeiger & kapitel = *wahl->getKapitelAnzeiger();
  ASSERT_NE(kapitel.getSzenarioKnopf(fall.eintrag), nullptr);
  klick(*kapitel.getSzenarioKnopf(fall.eintrag));
  auto * einstellungen = dynamic_cast<AFreiesSpielUndMultiPlayerGrundAnzeiger *>(kapitel.getSzenarioAnzeiger());
  ASSERT_NE(einstellungen, nullptr);
  klick(*einstellungen->getKnopfStarten());
  ASSERT_TRUE(steuerung().istFertig());
  ASSERT_TRUE(CSLSimulation::istInitialisiert());
  EXPECT_EQ(CSLSimulation::getSimulationsParameter().getSzenarioBeschreibung()->getDateiName(), fall.szenario);
  mStart.reset();
  auto spiel = std::make_unique<CAnwendungFeriant>();
  ASSERT_FALSE(CAnwendungFeriant::stehenFremdeBueros()) << "a game of the player alone";
  CSpieloberflaeche & flaeche = *spiel->getSpieloberflaeche();
  CSpielZustand & zustand = *spiel->getSpielZustandObjekt();
  const auto zeige = [&] {
    spiel->getHauptView()->zeigeDich();
    CMain::mspPavrinManager->getGrafikEngine()->refresh();
  };
  zeige();

  const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
  ASSERT_FALSE(bueros.empty());
  IGebaeude * buero = bueros.front();
  const auto platz = [&](IUnterView & view) {
    CIntvector2D ecke;
    EXPECT_TRUE(findeViewPosition(*spiel->getHauptView(), &view, ecke));
    return CRechteck(ecke.getX(), ecke.getY(), view.getBreite(), view.getHoehe());
  };
  // The map the player sees: above the status bar, beneath neither the overview map nor the victory
  // window the game opens with.
  EXPECT_EQ(zustand.getOffenesMenue(), MENUE_Sieg);
  const CRechteck karte(0, 0, groesse.first, platz(*flaeche.getStatusLeiste()).getPositionY());
  const CRechteck uebersicht = platz(*flaeche.getUebersichtskarte());
  const CRechteck sieg = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), groesse.first, groesse.second);
  // Where the office shows there, as the game view finds the field under a point.
  const CMap & map = *CSLSimulation::getSimulation().getMap();
  std::vector<CIntvector2D> aufDemBuero;
  for (int y = karte.getPositionY(); y < karte.getPositionY() + karte.getHoehe(); y += 6)
    for (int x = karte.getPositionX(); x < karte.getPositionX() + karte.getBreite(); x += 6)
    {
      const CIntvector2D punkt(x, y);
      if (uebersicht.istIntvector2DInRechteck(punkt) || sieg.istIntvector2DInRechteck(punkt))
        continue;
      const CFeld * feld = map.getFeld(flaeche.getSpielAnsicht()->berechneFeldKoordinaten(punkt));
      if (feld != nullptr && !feld->hatKeinGebaeude() && feld->getGebaeude() == *buero)
        aufDemBuero.push_back(punkt);
    }
  ASSERT_FALSE(aufDemBuero.empty()) << "the office at field " << buero->getKoordinate().getSpalte() << ","
                                    << buero->getKoordinate().getZeile() << " is not on the map the player sees";

  // The player closes the victory window and clicks the middle of what he sees of his office.
  CIntvector2D summe(0, 0);
  for (const CIntvector2D & punkt : aufDemBuero)
    summe = summe + punkt;
  const CIntvector2D mitte(summe.getX() / static_cast<int>(aufDemBuero.size()),
                           summe.getY() / static_cast<int>(aufDemBuero.size()));
  const CIntvector2D ziel = *std::min_element(aufDemBuero.begin(), aufDemBuero.end(), [&](const auto & a, const auto & b) {
    const auto abstand = [&](const CIntvector2D & p) {
      return (p.getX() - mitte.getX()) * (p.getX() - mitte.getX()) + (p.getY() - mitte.getY()) * (p.getY() - mitte.getY());
    };
    return abstand(a) < abstand(b);
  });
  zustand.schliesseOffenesMenue();
  zeige();
  klickeDurchWurzel(*spiel->getHauptView(), ziel, nullptr);
  zeige();
  EXPECT_EQ(zustand.getOffenesMenue(), MENUE_GebaeudeInfo) << "a click at " << ziel.getX() << "," << ziel.getY();
  EXPECT_EQ(zustand.getSelektiertesGebaeude(), buero);
}

INSTANTIATE_TEST_SUITE_P(
  SpieleAllein, CErsterBlickDisplayTest,
  ::testing::Combine(
    ::testing::Values(
      SErsterBlick{"Strand", 0, "%Szenarien%freiesspiel_strand.dat"},
      SErsterBlick{"Savanne", 1, "%Szenarien%freiesspiel_safari.dat"},
      SErsterBlick{"Tiefsee", 2, "%Szenarien%freiesspiel_tiefsee.dat"}),
    ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024})),
  nameDesBlicks);

namespace
{
class CEinstellungenDisplayTest : public CStartBildschirmeDisplayTest,
                                  public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  CEinstellungenDisplayTest() : CStartBildschirmeDisplayTest(GetParam().first, GetParam().second) {}
};

std::string nameDerGroesse(const ::testing::TestParamInfo<std::pair<int, int>> & info)
{
  return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
}
} // namespace

// On the free game's settings page the player turns the kind of victory conditions through all its
// entries and each kind's values through theirs: whatever the rows show stands whole where it is
// drawn, caption and value, the value row without a caption as much as the others.
TEST_P(CEinstellungenDisplayTest, JederWertStehtGanzInSeinerZeile)
{
  ASSERT_TRUE(mFensterDa);
  ASSERT_TRUE(starteStartBildschirme());
  const int breite = std::get<0>(GetParam()), hoehe = std::get<1>(GetParam());
  ASSERT_EQ(bildBreite(), breite);
  auto * wahl = waehleArt<CFreiesSpielMenue>(&CEinzelSpielerMenue::getSchalterFreiesSpiel);
  ASSERT_NE(wahl, nullptr);
  CKapitelAnzeiger & kapitel = *wahl->getKapitelAnzeiger();
  ASSERT_NE(kapitel.getSzenarioKnopf(0), nullptr);
  klick(*kapitel.getSzenarioKnopf(0));
  auto * seite = dynamic_cast<AFreiesSpielUndMultiPlayerGrundAnzeiger *>(kapitel.getSzenarioAnzeiger());
  ASSERT_NE(seite, nullptr);

  const auto aufDemSchirm = [&](IUnterView & view) {
    CIntvector2D ecke;
    EXPECT_TRUE(findeViewPosition(steuerung(), &view, ecke));
    return CRechteck(ecke.getX(), ecke.getY(), view.getBreite(), view.getHoehe());
  };
  // Every caption and value of the settings rows, each alone against its own field.
  const auto pruefeZeilen = [&](const std::string & wann) {
    SCOPED_TRACE(wann);
    std::vector<CTextFeld *> felder;
    // Only where the rows are: the seat rows' colour switches below them light up on their own.
    int oben = hoehe;
    int unten = 0;
    for (CSpinButton * spin : std::initializer_list<CSpinButton *>{
           seite->getSpinUrlauberMixtur(), seite->getSpinStartGeld(), seite->getSpinSpielDauer(),
           seite->getSpinSiegBedingungenAuswahl(), seite->getSpinSiegBedingungen()})
      if (spin != nullptr)
      {
        const CRechteck zeile = aufDemSchirm(*spin);
        oben = std::min(oben, zeile.getPositionY());
        unten = std::max(unten, zeile.getPositionY() + zeile.getHoehe());
        for (CTextFeld * feld : {spin->getBeschriftungsAnzeige(), spin->getAuswahlTextAnzeige()})
          if (!feld->getText().empty())
            felder.push_back(feld);
      }
    const std::vector<tinten::STinte> tinten = tinten::jedeFuerSich(
      felder, CRechteck(0, oben, breite, unten - oben), [&](CTextFeld & feld) { return aufDemSchirm(feld); },
      [&](const char * name) { return liesBild("einstellungen_" + wann + "_" + name); }, breite, hoehe,
      static_cast<std::uint32_t>(hoehe / 80));
    tinten::stehenApart(tinten, felder, 2);
  };

  CSpinButton & art = *seite->getSpinSiegBedingungenAuswahl();
  std::vector<std::wstring> gezeigteWerte;
  for (int schritt = 0; schritt <= art.getObereGrenze(); ++schritt)
  {
    if (schritt > 0)
      klick(*art.getKnopfHoch());
    ASSERT_EQ(art.getWert(), schritt);
    pruefeZeilen("art" + std::to_string(schritt));
    CSpinButton * werte = seite->getSpinSiegBedingungen();
    if (werte == nullptr)
      continue;
    for (int wert = 0; wert <= werte->getObereGrenze(); ++wert)
    {
      while (werte->getWert() > wert)
        klick(*werte->getKnopfRunter());
      while (werte->getWert() < wert)
        klick(*werte->getKnopfHoch());
      ASSERT_EQ(werte->getWert(), wert);
      gezeigteWerte.push_back(werte->getAuswahlTextAnzeige()->getText());
      pruefeZeilen("art" + std::to_string(schritt) + "_wert" + std::to_string(wert));
    }
  }
  // The longest entries were among them: the balance totals in full, with their unit.
  EXPECT_NE(std::find(gezeigteWerte.begin(), gezeigteWerte.end(), CUText("SB_Sieg_Bilanzsumme_5000000").getText()),
            gezeigteWerte.end());
}

INSTANTIATE_TEST_SUITE_P(Groessen, CEinstellungenDisplayTest,
                         ::testing::Values(std::pair{800, 600}, std::pair{1024, 768}, std::pair{1280, 1024}),
                         nameDerGroesse);

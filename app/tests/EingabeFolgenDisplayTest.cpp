// A player's mouse and keyboard at many timings, the whole way from SDL's event queue through the
// platform's devices, the input handlers and the input facade to the in-game surface drawn by the real
// engine: every event is pushed into SDL's queue, and between two events the program may poll the
// devices (once or several times, as its message pump runs between frames) and hand a frame's input to
// the views. What the timings are comes from a seed; every layout (free-game map and window size) runs
// with its own. Afterwards the test looks at what a player would: each click on a button acted once, a
// double click on a building's button in the builder's window ordered nothing on the map beneath it,
// every tap of an arrow key moved the view and every tap of a zoom key zoomed, and a dragged path was
// ordered exactly as its preview showed, or not at all with the reason on screen. The frames are kept
// in the test reports' folder "eingabefolgen" and, when FERIANT_TESTBILDER names a folder, there.

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/controls/CKnopf.h"
#include "gui/framework/controls/CRadioSchalter.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CDITastaturVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/CSpielMenueModus.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "gui/windows/AAngestelltenOberMenue.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlFusswegBauen.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlsSammlung.h"
#include "gui/windows/CAngestelltenMenueVerwaltung.h"
#include "gui/windows/CAngestelltenOberMenueFabrik.h"
#include "gui/windows/CBauarbeiterMenueBefehle.h"
#include "gui/windows/COberMenueEintrag.h"
#include "app/CUebersichtskarte.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/KZoom.h"
#include "simulation/paths/IWegeSystem.h"
#include "simulation/players/CGeld.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CAngestelltenPool.h"
#include "simulation/staff/CBauarbeiter.h"
#include "simulation/staff/CBauarbeiterFabrik.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <list>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace
{
// A layout: the free game's map, the window's size, and the seed of the timings.
struct SEingabeLayout
{
  const char * szenario;
  int breite;
  int hoehe;
  unsigned int saat;
};

std::string eingabeLayoutName(const ::testing::TestParamInfo<SEingabeLayout> & info)
{
  std::string name = info.param.szenario;
  name = name.substr(name.find('_') + 1);
  name = name.substr(0, name.find('.'));
  return name + "_" + std::to_string(info.param.breite) + "x" + std::to_string(info.param.hoehe) + "_" +
         std::to_string(info.param.saat);
}

// The commands sent, with the path tool's preview at the moment each was sent.
class CWegBefehlsZeuge : public CMitschreibenderVermittler
{
public:
  explicit CWegBefehlsZeuge(CSpielAnsicht & ansicht) : mAnsicht(ansicht) {}
  std::int32_t behandleAbschicken(ISimulationsBefehl & befehl) override
  {
    const CSpielAnsichtsCursor * cursor = mAnsicht.getCursor();
    vorschauBeimSenden.emplace_back(cursor->mAnfangsFeld, cursor->mEndFeld);
    return CMitschreibenderVermittler::behandleAbschicken(befehl);
  }
  std::vector<std::pair<CKoordinate, CKoordinate>> vorschauBeimSenden;

private:
  CSpielAnsicht & mAnsicht;
};

class EingabeFolgenDisplayTest : public CSpielFensterDisplayTestBasis, public ::testing::WithParamInterface<SEingabeLayout>
{
protected:
  EingabeFolgenDisplayTest()
    : CSpielFensterDisplayTestBasis("EingabeFolgen", GetParam().szenario, GetParam().breite, GetParam().hoehe),
      zufall(GetParam().saat)
  {
    mBerichtsOrdner = "eingabefolgen";
  }

  void SetUp() override
  {
    // The screen the game's notices are kept on, as the program sets it from its settings: a notice
    // low on a larger window would otherwise count as off the screen and never show.
    mVorherigeAufloesung = {CHelfer::mAufloesungX, CHelfer::mAufloesungY};
    CHelfer::setAufloesung(GetParam().breite, GetParam().hoehe);
    CSpielFensterDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    breite = GetParam().breite;
    hoehe = GetParam().hoehe;
    stelleSdlEingabeEin();
  }
  void TearDown() override
  {
    CSpielFensterDisplayTestBasis::TearDown();
    CHelfer::setAufloesung(mVorherigeAufloesung.first, mVorherigeAufloesung.second);
  }

  // ---- the timings ----

  void poll() { eingabe->verarbeiteDI(); }
  // A due frame: the simulation's step, the input handed to the views, and what the frame draws.
  void frame()
  {
    poll();
    CSLSimulation::getSimulation().schritt();
    eingabe->bearbeiteEingabe();
    const CSpielAnsichtsCursor * cursor = spielAnsicht().getCursor();
    vorschau = cursor->istAktiv() ? std::optional(std::pair(cursor->mAnfangsFeld, cursor->mEndFeld)) : std::nullopt;
  }
  // What comes between one event and the next: nothing (both in one poll), a poll, or a poll and a frame.
  void danach()
  {
    switch (zufall() % 3)
    {
    case 0: break;
    case 1: poll(); break;
    default: frame(); break;
    }
  }
  void bewege(const CIntvector2D & p)
  {
    schiebeMausBewegung(p);
  }
  void knopf(bool unten)
  {
    schiebeMausKnopf(unten);
  }
  void taste(SDL_Scancode code, bool unten)
  {
    SDL_Event e{};
    e.type = unten ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    schiebe(e);
  }
  // A click at a point: the move there, the press and the release, each at a timing of its own; with
  // `doppelt` a second press and release follow at once, as a double click.
  void klickeBei(const CIntvector2D & p, bool doppelt)
  {
    bewege(p);
    danach();
    for (int i = 0; i < (doppelt ? 2 : 1); ++i)
    {
      knopf(true);
      danach();
      knopf(false);
      danach();
    }
  }
  void tippe(SDL_Scancode code)
  {
    taste(code, true);
    danach();
    taste(code, false);
    danach();
  }
  // Frames until every event is through.
  void ruhe(int frames = 3)
  {
    for (int i = 0; i < frames; ++i)
      frame();
  }

  // ---- the game ----

  // A builder of the local player, rich enough for every building, with his window open.
  CBauarbeiterMenueBefehle & oeffneBauarbeiterFenster()
  {
    const COberMenueEintrag & eintrag = stelleBauarbeiterEinMitFenster();
    mpFenster = eintrag.mpOberMenue;
    auto * befehle = dynamic_cast<CBauarbeiterMenueBefehle *>(eintrag.mpOberMenue->getBefehlsMenue());
    EXPECT_NE(befehle, nullptr);
    return *befehle;
  }
  // Turns the builder's window to a page through its page buttons, clicked through the event stream.
  void blaettere(CBauarbeiterMenueBefehle & befehle, int ziel)
  {
    const auto seitenKnopf = [&](int seite) -> CTView * {
      for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
        if (auto * k = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(befehl); k != nullptr && k->getWert() == seite)
          return k->getKnopf();
      return nullptr;
    };
    for (int versuch = 0; versuch < 2 && befehle.getAktuelleSeite() != ziel; ++versuch)
    {
      CTView * knopf = seitenKnopf(ziel) != nullptr ? seitenKnopf(ziel) : seitenKnopf(0);
      ASSERT_NE(knopf, nullptr) << "no way to page " << ziel;
      klickeBei(mitteAufDemSchirm(*knopf), false);
      ruhe();
    }
    ASSERT_EQ(befehle.getAktuelleSeite(), ziel);
  }
  // The building buttons of the window's pages that the player may click.
  std::vector<std::pair<int, std::string>> gebaeudeKnoepfe(CBauarbeiterMenueBefehle & befehle)
  {
    std::vector<std::pair<int, std::string>> knoepfe;
    for (int seite = 1; seite <= 6; ++seite)
    {
      blaettere(befehle, seite);
      for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
        if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl);
            g != nullptr && !g->getRadioSchalter()->istAusgegraut())
          knoepfe.emplace_back(seite, g->getGebaeudeTyp().getName());
    }
    return knoepfe;
  }
  CRadioSchalter * gebaeudeKnopf(CBauarbeiterMenueBefehle & befehle, const std::string & name)
  {
    for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
      if (auto * g = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(befehl); g != nullptr && g->getGebaeudeTyp().getName() == name)
        return g->getRadioSchalter();
    return nullptr;
  }
  // A point of the map in the view, away from the windows, the minimap and the status bar.
  CIntvector2D freierKartenPunkt()
  {
    const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), breite, hoehe);
    const int rechts = fenster.getRechts() + 10;
    const int x = rechts + static_cast<int>(zufall() % static_cast<unsigned>(std::max(1, breite * 80 / 100 - rechts)));
    const int y = hoehe * 35 / 100 + static_cast<int>(zufall() % static_cast<unsigned>(hoehe * 25 / 100));
    return {std::min(x, breite * 80 / 100), y};
  }
  // The notices standing now that did not stand at `vorher`: a new notice takes the place of those
  // it overlaps, so their number alone does not tell.
  std::size_t neueHinweise(const std::list<CAufsteigenderText *> & vorher)
  {
    std::size_t neu = 0;
    for (CAufsteigenderText * text : spielAnsicht().getAufsteigendeTexte())
      neu += std::find(vorher.begin(), vorher.end(), text) == vorher.end() ? 1 : 0;
    return neu;
  }

  std::mt19937 zufall;
  std::pair<int, int> mVorherigeAufloesung;
  int breite = 0;
  int hoehe = 0;
  std::optional<std::pair<CKoordinate, CKoordinate>> vorschau; // the path preview the last frame drew
  AAngestelltenOberMenue * mpFenster = nullptr;
};

// The zoom's steps and limits, as the surface uses them.
struct SZoomGrenzen : KZoom
{
  static float schritt() { return mcZoomFaktorSchritt; }
  static float groesster() { return mcMaximalerZoomFaktor; }
  static float kleinster() { return mcMinimalerZoomFaktor; }
};

const SEingabeLayout cEingabeLayouts[] = {
  {"%Szenarien%freiesspiel_strand.dat", 800, 600, 1},
  {"%Szenarien%freiesspiel_safari.dat", 1024, 768, 2},
  {"%Szenarien%freiesspiel_strand.dat", 1024, 768, 3},
  {"%Szenarien%freiesspiel_safari.dat", 800, 600, 4},
};
} // namespace

// Clicks and double clicks on a button over the map, each move, press and release at a timing of its
// own (a move and a press in one poll, a press and its release in one frame, several polls between
// frames): the button acts once per press, and the map beneath it, with the building tool in hand,
// gets no order. Then a double click on building buttons of the builder's window: the first click
// chooses the building and the window steps aside, the second goes nowhere, least of all to the map.
TEST_P(EingabeFolgenDisplayTest, JederKlickGehoertDemWasUnterIhmLiegt)
{
  CBauarbeiterMenueBefehle & befehle = oeffneBauarbeiterFenster();
  const std::vector<std::pair<int, std::string>> knoepfe = gebaeudeKnoepfe(befehle);
  ASSERT_GT(knoepfe.size(), 5u);

  // A button of the surface's own over the map, where the building chosen could stand.
  const std::pair<int, std::string> erstes = knoepfe[zufall() % knoepfe.size()];
  blaettere(befehle, erstes.first);
  klickeBei(mitteAufDemSchirm(*gebaeudeKnopf(befehle, erstes.second)), false);
  ruhe();
  ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen);
  const CIntvector2D ort = freierKartenPunkt();
  auto * knopf = new CKnopf(CViewRechteck(CRechteck(ort.getX() - 24, ort.getY() - 16, 48, 32)),
                            "%Ingamemenue%tutorial/tutorial_ingame_background.png",
                            "%Ingamemenue%tutorial/tutorial_ingame_background.png", KTasten::mcTC_NichtBelegt, true, false);
  anwendung->getSpieloberflaeche()->fuegeZu(knopf);
  std::vector<std::string> protokoll;
  {
    CEreignisZeuge zeuge(protokoll, "k", knopf->getEreignisAenderungSchaltZustand());
    CMitschreibenderVermittler vermittler;
    int druecke = 0;
    for (int i = 0; i < 16; ++i)
    {
      // From elsewhere on the map onto the button, as a player's hand jumps.
      bewege(freierKartenPunkt());
      danach();
      const bool doppelt = zufall() % 3 == 0;
      klickeBei(ort + CIntvector2D(static_cast<int>(zufall() % 9) - 4, static_cast<int>(zufall() % 9) - 4), doppelt);
      druecke += doppelt ? 2 : 1;
      if (zufall() % 2 == 0)
        ruhe(1 + static_cast<int>(zufall() % 20)); // sometimes a pause longer than a double click
    }
    ruhe();
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "k:1"), druecke) << "one action per press";
    EXPECT_EQ(std::count(protokoll.begin(), protokoll.end(), "k:0"), druecke) << "and one per release";
    EXPECT_TRUE(vermittler.namen.empty()) << "the map beneath the button got " << vermittler.namen.front();
  }
  bild("knopf_ueber_der_karte");
  anwendung->getSpieloberflaeche()->entferne(knopf);

  // Double clicks on building buttons above the map.
  for (int i = 0; i < 6; ++i)
  {
    tippe(SDL_SCANCODE_ESCAPE);
    ruhe();
    ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
    ASSERT_TRUE(mpFenster->istSichtbar() && !mpFenster->istBeiseite());
    const std::pair<int, std::string> gewaehlt = knoepfe[zufall() % knoepfe.size()];
    blaettere(befehle, gewaehlt.first);
    CRadioSchalter * schalter = gebaeudeKnopf(befehle, gewaehlt.second);
    ASSERT_NE(schalter, nullptr);
    const std::list<CAufsteigenderText *> texte = spielAnsicht().getAufsteigendeTexte();
    CMitschreibenderVermittler vermittler;
    klickeBei(mitteAufDemSchirm(*schalter), true);
    ruhe();
    EXPECT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_GebaeudeBauen) << gewaehlt.second;
    EXPECT_EQ(zustand().getAktuellerGebaeudeTyp().getName(), gewaehlt.second);
    EXPECT_TRUE(vermittler.namen.empty()) << gewaehlt.second << ": the double click ordered " << vermittler.namen.front();
    EXPECT_EQ(neueHinweise(texte), 0u) << gewaehlt.second << ": a refusal on the map beneath the window";
    if (i == 0)
      bild("doppelklick_auf_gebaeude");
  }
}

// Bursts of arrow-key and zoom-key taps, each press and release at a timing of its own, many within
// one frame: the view moves by a step per tap and zooms by a step per tap, also with the game paused.
TEST_P(EingabeFolgenDisplayTest, JederTastendruckZaehlt)
{
  zustand().schliesseOffenesMenue();
  const CMap & map = *CSLSimulation::getSimulation().getMap();
  zustand().setZentralesFeld(CKoordinate(map.getAnzahlSpalten() / 2, map.getAnzahlZeilen() / 2));
  ruhe();
  const float zoomSchritt = SZoomGrenzen::schritt();
  const float zoomMax = SZoomGrenzen::groesster();
  const float zoomMin = SZoomGrenzen::kleinster();
  for (int runde = 0; runde < 4; ++runde)
  {
    zustand().setSpielGeschwindigkeit(runde % 2); // paused, then running
    const CIntvector2D vorher = zustand().getSpielansichtsPosition();
    const int schritt = static_cast<int>(14.0f * zustand().getZoomfaktorSpielansicht());
    CIntvector2D erwartet = vorher;
    const int taps = 6 + static_cast<int>(zufall() % 15);
    const std::pair<SDL_Scancode, CIntvector2D> pfeile[] = {{SDL_SCANCODE_RIGHT, {1, 0}},
                                                           {SDL_SCANCODE_LEFT, {-1, 0}},
                                                           {SDL_SCANCODE_DOWN, {0, 1}},
                                                           {SDL_SCANCODE_UP, {0, -1}}};
    for (int i = 0; i < taps; ++i)
    {
      const auto & [code, richtung] = pfeile[zufall() % 4];
      tippe(code);
      erwartet = erwartet + richtung * schritt;
    }
    ruhe(8);
    EXPECT_EQ(zustand().getSpielansichtsPosition(), erwartet) << taps << " taps, round " << runde;

    // Zoom: a step per tap within the limits; the view glides to it on the GUI's clock.
    float zoom = zustand().getZielZoomfaktor();
    const int zoomTaps = 2 + static_cast<int>(zufall() % 5);
    for (int i = 0; i < zoomTaps; ++i)
    {
      const bool naeher = zufall() % 2 == 0;
      tippe(naeher ? SDL_SCANCODE_MINUS : SDL_SCANCODE_RIGHTBRACKET);
      zoom = naeher ? std::min(zoomMax, zoom * zoomSchritt) : std::max(zoomMin, zoom / zoomSchritt);
    }
    ruhe(8);
    EXPECT_FLOAT_EQ(zustand().getZielZoomfaktor(), zoom) << zoomTaps << " zoom taps, round " << runde;
  }
  bild("nach_den_tasten");
}

// Footpaths dragged from the map: one into the status bar, below the line the drawn pointer is held
// above while dragging, held there while the view scrolls on; one let go over the minimap; one across
// the minimap and back. Whatever the timings, the path ordered is the one the last frame's preview
// showed, from the field pressed on; or none is ordered and a notice on the map says why. The minimap never moves the view
// for a drag that began on the map.
TEST_P(EingabeFolgenDisplayTest, GezogenerWegIstDerGezeigteOderKeiner)
{
  CBauarbeiterMenueBefehle & befehle = oeffneBauarbeiterFenster();
  blaettere(befehle, 7);
  CRadioSchalter * fussweg = nullptr;
  for (IAngestelltenBefehl * befehl : befehle.getAktuelleSeitenSammlung()->getBefehle())
    if (auto * f = dynamic_cast<CAngestelltenBefehlFusswegBauen *>(befehl))
      fussweg = f->getRadioSchalter();
  ASSERT_NE(fussweg, nullptr);
  klickeBei(mitteAufDemSchirm(*fussweg), false);
  ruhe();
  ASSERT_EQ(zustand().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_FusswegBauen);
  CTView & karte = *anwendung->getSpieloberflaeche()->getUebersichtskarte();
  const CIntvector2D kartenMitte = mitteAufDemSchirm(karte);
  const CRechteck leiste = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("StatusLeiste"), breite, hoehe);
  // The player's office a little left of where the drags begin, so that most paths lie in his area.
  const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
  ASSERT_FALSE(bueros.empty());
  zustand().setZentralesFeld(bueros.front()->getKoordinate());
  zustand().addiereZuSpielansichtsPosition(-breite / 4, -hoehe / 10);
  ruhe();

  enum EZiel
  {
    UnterDemStreifen,
    UeberDerKarte,
    UeberDieKarteZurueck
  };
  std::vector<std::string> ablehnungen;
  const char * namen[] = {"unter dem Streifen", "ueber der Uebersichtskarte", "ueber die Uebersichtskarte und zurueck"};
  for (int runde = 0; runde < 6; ++runde)
  {
    const EZiel ziel = static_cast<EZiel>(runde % 3);
    const CIntvector2D start = ziel == UnterDemStreifen ? freierKartenPunkt()
                                                        : CIntvector2D(kartenMitte.getX() - static_cast<int>(zufall() % 60),
                                                                       hoehe * 40 / 100 + static_cast<int>(zufall() % 40));
    std::vector<CIntvector2D> weg;
    if (ziel == UnterDemStreifen)
      weg = {start + CIntvector2D(40, hoehe / 10),
             CIntvector2D(start.getX() + 60, leiste.getPositionY() + leiste.getHoehe() / 2)};
    else
      weg = {kartenMitte + CIntvector2D(0, 20), kartenMitte};
    if (ziel == UeberDieKarteZurueck)
      weg.push_back(start + CIntvector2D(-20 - static_cast<int>(zufall() % 40), 10 + static_cast<int>(zufall() % 40)));

    bewege(start);
    ruhe(1);
    const CKoordinate startFeld = spielAnsicht().berechneFeldKoordinaten(start);
    const CIntvector2D ansichtVorher = zustand().getSpielansichtsPosition();
    const std::list<CAufsteigenderText *> texte = spielAnsicht().getAufsteigendeTexte();
    CWegBefehlsZeuge zeuge(spielAnsicht());
    knopf(true);
    danach();
    for (const CIntvector2D & p : weg)
    {
      bewege(p);
      danach();
    }
    // The player holds the button a while (the view may scroll meanwhile), then lets go.
    ruhe(ziel == UnterDemStreifen ? 4 + static_cast<int>(zufall() % 10) : 2);
    const auto gezeigt = vorschau;
    if (runde < 3)
      bild((std::string("ziehen_") + std::to_string(runde)).c_str());
    knopf(false);
    ruhe();
    const std::string wo = namen[ziel];
    EXPECT_FALSE(zustand().wirdBauflaecheAufgezogen()) << wo;
    if (zeuge.vorschauBeimSenden.empty())
    {
      ASSERT_GT(neueHinweise(texte), 0u) << wo << ": nothing ordered, and nothing says why";
      const std::wstring grund = spielAnsicht().getAufsteigendeTexte().back()->getText();
      ablehnungen.push_back(wo + ": " + std::string(grund.begin(), grund.end()));
    }
    else
    {
      ASSERT_EQ(zeuge.vorschauBeimSenden.size(), 1u) << wo;
      ASSERT_TRUE(gezeigt.has_value()) << wo << ": a path ordered where no preview showed";
      EXPECT_EQ(zeuge.vorschauBeimSenden.front(), *gezeigt) << wo << ": ordered other than previewed";
      EXPECT_EQ(zeuge.vorschauBeimSenden.front().first, startFeld) << wo << ": not from the field pressed on";
    }
    if (ziel == UeberDerKarte)
    {
      EXPECT_TRUE(zeuge.vorschauBeimSenden.empty()) << wo << ": a path built where the player did not aim";
      EXPECT_EQ(zustand().getSpielansichtsPosition(), ansichtVorher) << wo << ": the minimap moved the view";
    }
    if (ziel == UeberDieKarteZurueck)
    {
      if (!zeuge.vorschauBeimSenden.empty())
      {
        EXPECT_EQ(zeuge.vorschauBeimSenden.front().second, spielAnsicht().berechneFeldKoordinaten(weg.back())) << wo;
      }
    }
    if (runde < 3)
      bild((std::string("losgelassen_") + std::to_string(runde)).c_str());
  }
  for (const std::string & ablehnung : ablehnungen)
    std::printf("  nicht gebaut, %s\n", ablehnung.c_str());
}

INSTANTIATE_TEST_SUITE_P(Layouts, EingabeFolgenDisplayTest, ::testing::ValuesIn(cEingabeLayouts), eingabeLayoutName);

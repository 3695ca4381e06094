// A footpath dragged down to the lowest row of the map the player sees, in each window size the game
// offers, with the shipped constants: while the button is held there the view stands still and the
// drawn pointer stays where the player's is, and the path is laid from the field pressed on to the
// field under the pointer. Pushed on into the status bar, the pointer is held on the map's edge above
// the bar, the path still shows, and the view scrolls down, as at any edge of the screen. Each event
// goes the whole way from SDL's queue through the platform's mouse, the mouse handler and the input
// facade to the surface, frame by frame with a simulation step each. The frames are kept in the test
// reports' folder "ziehen_unten".

#include "app/tests/SpielFensterTestHilfen.h"
#include "gui/framework/input/CDIMausVerarbeiter.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/views/CTextFeld.h"
#include "gui/gamestate/CSpielAnsichtsCursor.h"
#include "gui/gamestate/TSpielansichtsModus.h"
#include "simulation/commands/CSimulationsBefehlBauarbeiterBautWeg.h"
#include "simulation/map/CFeld.h"
#include "simulation/paths/KStrassen.h"
#include "simulation/players/CLokalerSpieler.h"
#include "simulation/staff/CBauarbeiter.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct SZiehFenster
{
  const char * name;
  const char * szenario;
  int breite;
  int hoehe;
};

class ZiehenAmUnterenRandDisplayTest : public CSpielFensterDisplayTestBasis,
                                       public KStrassen,
                                       public ::testing::WithParamInterface<SZiehFenster>
{
protected:
  ZiehenAmUnterenRandDisplayTest()
    : CSpielFensterDisplayTestBasis("ZiehenAmUnterenRand", GetParam().szenario, GetParam().breite, GetParam().hoehe)
  {
    mBerichtsOrdner = "ziehen_unten";
    mMitgelieferteKonstanten = true; // the pointer held while dragging where the shipped game holds it
  }

  void SetUp() override
  {
    CSpielFensterDisplayTestBasis::SetUp();
    if (HasFatalFailure())
      return;
    breite = GetParam().breite;
    hoehe = GetParam().hoehe;
    stelleSdlEingabeEin();
  }

  void frame()
  {
    eingabe->verarbeiteDI();
    CSLSimulation::getSimulation().schritt();
    eingabe->bearbeiteEingabe();
  }
  void frames(int n)
  {
    for (int i = 0; i < n; ++i)
      frame();
  }
  void bildVon(const char * was) { bild((std::string(GetParam().name) + "_" + was).c_str()); }
  CIntvector2D position() { return zustand().getSpielansichtsPosition(); }
  CMap & map() { return *CSLSimulation::getSimulation().getMap(); }
  CRechteck rechteck(const char * name) { return ProzentToPixel(CRechteckeVerzeichnis().getRechteck(name), breite, hoehe); }

  // The press from `von`, then the pointer on to `bis` in a few moves, a frame after each.
  void ziehe(const CIntvector2D & von, const CIntvector2D & bis)
  {
    schiebeMausBewegung(von);
    frame();
    schiebeMausKnopf(true);
    frame();
    ASSERT_NE(spielAnsicht().getAktionsStart().getX(), -1) << "a drag began";
    for (int i = 1; i <= 6; ++i)
    {
      schiebeMausBewegung(von + (bis - von) * i / 6);
      frame();
    }
  }
  void lasseLos()
  {
    schiebeMausKnopf(false);
    frames(3);
  }

  // Pixels of a rectangle of the screen that differ between two frames of this window's size.
  int unterschiedeIn(const std::vector<D3DCOLOR> & a, const std::vector<D3DCOLOR> & b, const CRechteck & r) const
  {
    int n = 0;
    for (int y = std::max(0, r.getPositionY()); y < std::min(hoehe, r.getPositionY() + r.getHoehe()); ++y)
      for (int x = std::max(0, r.getPositionX()); x < std::min(breite, r.getPositionX() + r.getBreite()); ++x)
      {
        const auto i = static_cast<std::size_t>(y * breite + x);
        n += a.size() > i && b.size() > i && a[i] != b[i] ? 1 : 0;
      }
    return n;
  }

  // The path's price beside the pointer on the lowest row: its box stands on the map, above the
  // status bar's band, and leaves the field under the pointer free; drawn, it changes no pixel of
  // the band and darkens its own box.
  void pruefeWorteAmZeiger(const CIntvector2D & zeiger, const CKoordinate & feld, const CRechteck & band)
  {
    CTextFeld * wort = spielAnsicht().getWegeAngaben();
    ASSERT_TRUE(wort != nullptr && wort->istSichtbar());
    const CIntvector2D ansicht = mitteAufDemSchirm(spielAnsicht()) -
                                 CIntvector2D(spielAnsicht().getBreite() / 2, spielAnsicht().getHoehe() / 2);
    const CRechteck box(ansicht.getX() + wort->getPositionX(), ansicht.getY() + wort->getPositionY(), wort->getBreite(),
                        wort->getHoehe());
    EXPECT_GE(box.getPositionY(), 0);
    EXPECT_LE(box.getPositionY() + box.getHoehe(), band.getPositionY()) << "the words run onto the status bar";
    EXPECT_LT(box.getPositionY() + box.getHoehe(), zeiger.getY()) << "too low for the map, the words stand above the pointer";
    // The field's flat diamond on screen; the point of the box nearest its middle lies outside it.
    const float zoom = zustand().getZoomfaktorSpielansicht();
    const CIntvector2D welt = CIntvector2D(feld.getAlsAbsolutePixelKoordinateFlach()) - position();
    const float mx = static_cast<float>(ansicht.getX()) + static_cast<float>(welt.getX()) / zoom;
    const float my = static_cast<float>(ansicht.getY()) + static_cast<float>(welt.getY()) / zoom;
    const float nx = std::clamp(mx, static_cast<float>(box.getPositionX()), static_cast<float>(box.getPositionX() + box.getBreite()));
    const float ny = std::clamp(my, static_cast<float>(box.getPositionY()), static_cast<float>(box.getPositionY() + box.getHoehe()));
    EXPECT_GE(std::abs(nx - mx) / (75.0f / zoom) + std::abs(ny - my) / (44.0f / zoom), 1.0f)
      << "the words cover the field the pointer is on";
    EXPECT_FALSE(box.istIntvector2DInRechteck(zeiger));

    const std::vector<D3DCOLOR> mit = bild((std::string(GetParam().name) + "_worte").c_str());
    wort->setSichtbar(false);
    const std::vector<D3DCOLOR> ohne = bild((std::string(GetParam().name) + "_ohne_worte").c_str());
    wort->setSichtbar(true);
    EXPECT_EQ(unterschiedeIn(mit, ohne, band), 0) << "the words are drawn over the status bar";
    EXPECT_GE(unterschiedeIn(mit, ohne, box), box.getBreite() * box.getHoehe() / 2) << "the words' box is not drawn where it lies";
  }

  int breite = 0;
  int hoehe = 0;
};
} // namespace

TEST_P(ZiehenAmUnterenRandDisplayTest, WegBisZurUnterstenZeileLaesstDieAnsichtStehen)
{
  CBauarbeiter * bauarbeiter = nullptr;
  stelleBauarbeiterEinMitFenster(&bauarbeiter);
  ASSERT_NE(bauarbeiter, nullptr);
  zustand().setSpielAnsichtsModus(SAM_FusswegBauen, nullptr);
  // The player's office in the middle of the view, so that the paths lie in his area.
  const std::list<IGebaeude *> & bueros = ALokalerSpielerKlient::getLokalerSpieler().getFeriantenInformationenListe();
  ASSERT_FALSE(bueros.empty());
  const CIntvector2D buero(bueros.front()->getKoordinate().getAlsAbsolutePixelKoordinateFlach());
  const float zoom = zustand().getZoomfaktorSpielansicht();
  const CIntvector2D ziel = buero - CIntvector2D(static_cast<int>(breite / 2 * zoom), static_cast<int>(hoehe / 2 * zoom));
  zustand().addiereZuSpielansichtsPosition(ziel.getX() - position().getX(), ziel.getY() - position().getY());
  frames(3);

  // The lowest row of fields the map shows, a little short of its edge: the interface's band that
  // carries the status bar begins below it.
  const CRechteck band = rechteck("InterfaceHintergrund");
  const CRechteck leiste = rechteck("StatusLeiste");
  const CRechteck staffelleiste = rechteck("AngestelltenUmschaltLeiste");
  ASSERT_GT(band.getPositionY(), hoehe / 2);
  ASSERT_LE(band.getPositionY(), leiste.getPositionY());
  const int untersteZeile = band.getPositionY() - 6;

  // From the middle of the view straight down, left of the staff bar, where a path can be laid that
  // begins and ends on fields with no road yet.
  const auto ohneStrasse = [&](const CIntvector2D & p) {
    return !map().getFeldConst(spielAnsicht().berechneFeldKoordinaten(p))->hatStrasse();
  };
  std::optional<std::pair<CIntvector2D, CIntvector2D>> zug;
  for (int x = breite / 8; x < staffelleiste.getPositionX() - 20 && !zug; x += 37)
  {
    const CIntvector2D von(x, hoehe / 2), bis(x + 20, untersteZeile);
    CSimulationsBefehlBauarbeiterBautWeg befehl(CIntvector2D(spielAnsicht().berechneFeldKoordinaten(von)),
                                                spielAnsicht().berechneFeldKoordinaten(bis), mcSA_Fussweg, bauarbeiter);
    if (ohneStrasse(von) && ohneStrasse(bis) && befehl.istAusfuehrbar())
      zug = std::pair(von, bis);
  }
  ASSERT_TRUE(zug) << "no path from the middle of the view to its lowest row can be laid";
  const auto [von, bis] = *zug;
  const CKoordinate startFeld = spielAnsicht().berechneFeldKoordinaten(von);
  const CKoordinate endFeld = spielAnsicht().berechneFeldKoordinaten(bis);
  // The fields the path is to take: those of its route that carry no road yet (a road of another kind
  // it crosses stays as it is).
  std::vector<CKoordinate> felder;
  for (const CKoordinate & k :
       CSimulationsBefehlBauarbeiterBautWeg(CIntvector2D(startFeld), endFeld, mcSA_Fussweg, bauarbeiter).getRoutenFelder())
    if (!map().getFeldConst(k)->hatStrasse())
      felder.push_back(k);

  // Held at the lowest row for many simulation steps: the view stands, the drawn pointer with it.
  const CIntvector2D vorher = position();
  ASSERT_NO_FATAL_FAILURE(ziehe(von, bis));
  frames(40);
  EXPECT_EQ(position(), vorher) << "the view ran on under a path dragged to the lowest row";
  EXPECT_EQ(mausVerarbeiter->getAktuellerZustand().getMausPosition(), bis)
    << "the drawn pointer was held short of the player's";
  EXPECT_EQ(spielAnsicht().getFeldUnterMaus(), endFeld);
  bildVon("unterste_zeile");
  ASSERT_NO_FATAL_FAILURE(pruefeWorteAmZeiger(bis, endFeld, band));
  lasseLos();
  EXPECT_EQ(position(), vorher);
  EXPECT_FALSE(zustand().wirdBauflaecheAufgezogen());
  for (const CKoordinate & k : {startFeld, endFeld})
    EXPECT_NE(std::find(felder.begin(), felder.end(), k), felder.end()) << k.alsString() << " is no field of the path";
  for (const CKoordinate & k : felder)
    EXPECT_TRUE(map().getFeldConst(k)->istVonStrassenArt(mcSA_Fussweg)) << k.alsString() << " has no footpath";
  bildVon("gelegt");

  // Pushed on into the status bar: the pointer is held on the map above the band, and the view
  // scrolls down under the path.
  const CIntvector2D inDieLeiste(von.getX(), leiste.getPositionY() + leiste.getHoehe() / 2);
  ASSERT_NO_FATAL_FAILURE(ziehe(von, inDieLeiste));
  frames(20);
  const CIntvector2D weg = position() - vorher;
  EXPECT_EQ(weg.getX(), 0);
  EXPECT_GT(weg.getY(), 0) << "the view did not scroll with the pointer pushed into the status bar";
  EXPECT_LT(mausVerarbeiter->getAktuellerZustand().getMausPosition().getY(), band.getPositionY())
    << "the drawn pointer went off the map while dragging";
  EXPECT_TRUE(spielAnsicht().getCursor()->istAktiv()) << "the path's preview went while the view scrolled";
  bildVon("in_die_leiste");
  lasseLos();
  EXPECT_FALSE(zustand().wirdBauflaecheAufgezogen());
}

INSTANTIATE_TEST_SUITE_P(Fenster, ZiehenAmUnterenRandDisplayTest,
                         ::testing::Values(SZiehFenster{"strand_800x600", "%Szenarien%freiesspiel_strand.dat", 800, 600},
                                           SZiehFenster{"safari_1024x768", "%Szenarien%freiesspiel_safari.dat", 1024, 768},
                                           SZiehFenster{"strand_1280x1024", "%Szenarien%freiesspiel_strand.dat", 1280, 1024}),
                         [](const ::testing::TestParamInfo<SZiehFenster> & info) { return std::string(info.param.name); });

// The game state on a running game of the shipped data: its fresh values, the order of its events
// when menus open and close and objects are selected or destroyed, the mouse restriction while a
// build area is dragged, its state line, the tool modes, and the view geometry (zoom stepping on the
// user-interface clock, position limits, map section, centring on a field).

#include "gui/gamestate/tests/SpielZustandTestHilfen.h"

#include "foundation/CHelfer.h"
#include "foundation/CKoordinate.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/buildings/CNullGebaeudeTyp.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/map/CMap.h"
#include "simulation/staff/CAngestellter.h"
#include "simulation/staff/CAngestellterTyp.h"
#include "simulation/staff/CAnimateurFabrik.h"
#include "simulation/staff/CBauarbeiterFabrik.h"
#include "simulation/staff/CBeraterFabrik.h"
#include "simulation/staff/CSpionFabrik.h"

#include "foundation/CFloatRechteck.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "gui/gamestate/TMenue.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using TSzListe = std::vector<std::string>;

namespace
{
class SpielZustandTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }

  CSpielZustand & z() { return *spiel.zustand; }
  template <class F>
  auto * neuerAngestellter(F & fabrik)
  {
    return fabrik.produziere(*fabrik.getPrototypListe().front());
  }
  IGebaeude & neuesGebaeude(std::size_t nummer = 0)
  {
    CGebaeudeFabrik & fabrik = spiel.simulation().getGebaeudeFabrik();
    auto typ = fabrik.getPrototypListe().begin();
    std::advance(typ, static_cast<long>(nummer));
    return fabrik.produziereMitAddons(**typ);
  }
  const CGebaeudeTyp * typ(std::size_t nummer)
  {
    auto t = spiel.simulation().getGebaeudeFabrik().getPrototypListe().begin();
    std::advance(t, static_cast<long>(nummer));
    return *t;
  }
  // Ticks of the user-interface clock.
  void ticke(int n)
  {
    for (int i = 0; i < n; ++i)
      spiel.manager->schritt();
  }
  void lies(const std::string & zeile)
  {
    std::istringstream ein(zeile);
    ein >> z();
  }

  CSpielZustandSpiel spiel;
};
} // namespace

TEST_F(SpielZustandTest, FrischerZustand)
{
  EXPECT_EQ(z().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_KeinModus);
  EXPECT_TRUE(z().getAktuellerGebaeudeTyp().istNullGebaeudeTyp());
  EXPECT_EQ(z().getOffenesMenue(), MENUE_Kein);
  EXPECT_FALSE(z().istMenueOffen());
  EXPECT_FALSE(z().wirdBauflaecheAufgezogen());
  EXPECT_EQ(z().getSelektierterAngestellter(), nullptr);
  EXPECT_EQ(z().getSelektierterUrlauber(), nullptr);
  EXPECT_EQ(z().getSelektiertesGebaeude(), nullptr);
  EXPECT_EQ(z().getSpielGeschwindigkeit(), 1);
  EXPECT_EQ(z().getAngezeigtesBeduerfnis(), BT_KeinBeduerfnis);
  EXPECT_EQ(z().getSpielansichtsPosition(), CIntvector2D(0, 0));
  EXPECT_EQ(z().getMapAusschnitt(), CRechteck(0, 0, 0, 0));
  EXPECT_FLOAT_EQ(z().getZoomfaktorSpielansicht(), 1.0f);
  EXPECT_FLOAT_EQ(z().getZielZoomfaktor(), 1.0f);

  // Nothing of the new state is pending: with equal factors the clock fires nothing, and the speed
  // setter stays silent.
  CSpielZustandMitschrift m(z());
  ticke(3);
  z().setSpielGeschwindigkeit(2);
  EXPECT_TRUE(m.liste.empty());
  EXPECT_EQ(z().getSpielGeschwindigkeit(), 2);
  z().setAngezeigtesBeduerfnis(BT_Sport);
  z().setAngezeigtesBeduerfnis(BT_Sport);
  EXPECT_EQ(m.liste, (TSzListe{"Beduerfnis 1", "Beduerfnis 1"}));
}

TEST_F(SpielZustandTest, GebaeudeInfoOeffnenUndZweimalDasselbeMenue)
{
  IGebaeude & g = neuesGebaeude();
  {
    CSpielZustandMitschrift m(z());
    z().oeffneMenueGebaeudeInfo(&g);
    EXPECT_EQ(m.liste, (TSzListe{"MenueModus 0>8", "Modus 8", "Modus 8", "Gebaeude obj", "Menue 0>3"}));
    EXPECT_EQ(z().getSelektiertesGebaeude(), &g);
    EXPECT_EQ(z().getOffenesMenue(), MENUE_GebaeudeInfo);
  }
  {
    // The same menu again: closed (selection cleared) and opened anew.
    CSpielZustandMitschrift m(z());
    z().oeffneMenue(MENUE_GebaeudeInfo);
    EXPECT_EQ(m.ohne({"Modus"}), (TSzListe{"Menue 3>0", "Gebaeude null", "Menue 0>3"}));
    EXPECT_EQ(z().getSelektiertesGebaeude(), nullptr);
  }
  {
    CSpielZustandMitschrift m(z());
    z().schliesseMenue(MENUE_Spion);
    EXPECT_TRUE(m.liste.empty()) << "another menu is open";
    z().schliesseOffenesMenue();
    z().schliesseOffenesMenue();
    EXPECT_EQ(m.liste, (TSzListe{"Menue 3>0", "Modus 8", "Modus 8", "Modus 8"}));
  }
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(g);
}

// Listeners of the menu event still see the selection of the menu that closes.
TEST_F(SpielZustandTest, MenueEreignisVorDemLeerenDerAuswahl)
{
  CBauarbeiter * a = neuerAngestellter(spiel.simulation().getBauarbeiterFabrik());
  IGebaeude & g = neuesGebaeude();
  z().oeffneMenueAngestellter(a);
  ASSERT_EQ(z().getOffenesMenue(), MENUE_Bauarbeiter);
  CSpielZustandMitschrift m(z());
  std::vector<CAngestellter *> gesehen;
  CSzTestVerbindung2<TMenue, TMenue> beobachter(
    [&](TMenue, TMenue) { gesehen.push_back(z().getSelektierterAngestellter()); });
  z().anmeldenAnEreignisAenderungOffenesMenue(&beobachter);
  z().oeffneMenueGebaeudeInfo(&g);
  z().abmeldenVonEreignisAenderungOffenesMenue(&beobachter);
  EXPECT_EQ(m.ohne({"Modus", "MenueModus"}), (TSzListe{"Menue 9>0", "Angestellter null", "Gebaeude obj", "Menue 0>3"}));
  ASSERT_EQ(gesehen.size(), 2u);
  EXPECT_EQ(gesehen[0], a);
  EXPECT_EQ(gesehen[1], nullptr);
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(g);
}

// Each staff kind opens its own menu; a building recycled or the selected staff member destroyed
// closes the menu that shows it, while any other one changes nothing.
TEST_F(SpielZustandTest, MenuesDerAngestelltenUndZerstoerteObjekte)
{
  ISimulationIntern & s = spiel.simulation();
  struct SFall
  {
    CAngestellter * a;
    TMenue menue;
  };
  const SFall faelle[] = {{neuerAngestellter(s.getAnimateurFabrik()), MENUE_Animateur},
                          {neuerAngestellter(s.getBauarbeiterFabrik()), MENUE_Bauarbeiter},
                          {neuerAngestellter(s.getBeraterFabrik()), MENUE_Berater},
                          {neuerAngestellter(s.getSpionFabrik()), MENUE_Spion}};
  for (const SFall & f : faelle)
  {
    z().oeffneMenueAngestellter(f.a);
    EXPECT_EQ(z().getOffenesMenue(), f.menue);
    EXPECT_EQ(z().getSelektierterAngestellter(), f.a);
    EXPECT_EQ(z().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info);
  }

  CBauarbeiter * ausgewaehlt = neuerAngestellter(s.getBauarbeiterFabrik());
  CBauarbeiter * anderer = neuerAngestellter(s.getBauarbeiterFabrik());
  z().oeffneMenueAngestellter(ausgewaehlt);
  s.getBauarbeiterFabrik().recycle(anderer);
  EXPECT_EQ(z().getOffenesMenue(), MENUE_Bauarbeiter);
  CSpielZustandMitschrift m(z());
  s.getBauarbeiterFabrik().recycle(ausgewaehlt);
  EXPECT_EQ(m.ohne({"Modus"}), (TSzListe{"Menue 9>0", "Angestellter null"}));
  EXPECT_EQ(z().getSelektierterAngestellter(), nullptr);

  IGebaeude & g = neuesGebaeude();
  IGebaeude & h = neuesGebaeude();
  z().oeffneMenueGebaeudeInfo(&g);
  s.getGebaeudeFabrik().recycleGebaeudeKompositum(h);
  EXPECT_EQ(z().getSelektiertesGebaeude(), &g);
  s.getGebaeudeFabrik().recycleGebaeudeKompositum(g);
  EXPECT_EQ(z().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(z().getSelektiertesGebaeude(), nullptr);
}

TEST_F(SpielZustandTest, BauflaecheSchraenktDieMausEin)
{
  CSzTestMaus maus;
  CEingabe::mpMausVerarbeiter = &maus;
  CSpielZustandMitschrift m(z());
  // The percentage the constants hold: 70 built in, the shipped data's own where the game reads it.
  struct SProzent : KSpielansicht
  {
    static int wert() { return mcEinschraenkungDesMausBereichs; }
  };
  const int linie = 600 * SProzent::wert() / 100;
  z().setBauflaecheWirdAufgezogen(true);
  EXPECT_EQ(maus.mBereich, CRechteck(0, 0, 800, linie)) << SProzent::wert() << " % of the 600 lines of the engine";
  maus.mBereich = CRechteck(-1, -1, -1, -1);
  z().setBauflaecheWirdAufgezogen(true);
  EXPECT_EQ(maus.mBereich, CRechteck(-1, -1, -1, -1)) << "unchanged flag: nothing happens";
  z().setBauflaecheWirdAufgezogen(false);
  EXPECT_EQ(maus.mBereich, CRechteck(0, 0, 800, 600));
  EXPECT_EQ(m.liste, (TSzListe{"Bauflaeche 1", "Bauflaeche 0"}));
  // A press below the line keeps its row in the area; one above it changes nothing.
  const int tief = (linie + 600) / 2;
  for (const auto & [druck, hoehe] :
       {std::pair{100, linie}, {linie - 1, linie}, {linie, linie + 1}, {tief, tief + 1}, {599, 600}, {900, 600}})
  {
    z().setBauflaecheWirdAufgezogen(true, druck);
    EXPECT_EQ(maus.mBereich, CRechteck(0, 0, 800, hoehe)) << druck;
    z().setBauflaecheWirdAufgezogen(false);
  }
  CEingabe::mpMausVerarbeiter = nullptr;
}

// The state line sets position and zoom silently and closes the menu; a zoom factor outside its
// limits (0 would divide by zero) is brought into them; a line that does not read whole changes
// nothing.
TEST_F(SpielZustandTest, ZustandsZeile)
{
  z().oeffneMenue(MENUE_Manager);
  struct SFall
  {
    const char * zeile;
    CIntvector2D position;
    float zoom;
    float ziel;
  };
  const SFall faelle[] = {{"SpielZustand 10 20 1.5 2", {10, 20}, 1.5f, 2.0f},
                          {"Egal -3 4 0 5", {-3, 4}, 1.0f, 2.0f},
                          {"SpielZustand 7 8", {-3, 4}, 1.0f, 2.0f},
                          {"SpielZustand 7 8 1e50 1", {-3, 4}, 1.0f, 2.0f},
                          {"SpielZustand 1 2 1.25 1.75\r\n", {1, 2}, 1.25f, 1.75f}};
  CSpielZustandMitschrift m(z());
  for (const SFall & f : faelle)
  {
    lies(f.zeile);
    EXPECT_EQ(z().getSpielansichtsPosition(), f.position) << f.zeile;
    EXPECT_FLOAT_EQ(z().getZoomfaktorSpielansicht(), f.zoom) << f.zeile;
    EXPECT_FLOAT_EQ(z().getZielZoomfaktor(), f.ziel) << f.zeile;
    EXPECT_EQ(z().getOffenesMenue(), MENUE_Kein);
  }
  EXPECT_TRUE(m.liste.empty());
  std::ostringstream aus;
  aus << z();
  EXPECT_EQ(aus.str(), "SpielZustand 1 2 1.25 1.75\n");

  z().ladeDaten(CDateiName("%Spielstaende%gibtEsNicht_.sav"));
  EXPECT_EQ(z().getSpielansichtsPosition(), CIntvector2D(1, 2));
}

TEST_F(SpielZustandTest, WerkzeugModusUndGebaeudeTyp)
{
  CSpielZustandMitschrift m(z());
  std::vector<std::string> aenderungen;
  CSzTestVerbindung2<const CSpielMenueModus *, const CSpielMenueModus *> aenderung(
    [&](const CSpielMenueModus * vorher, const CSpielMenueModus * jetzt) {
      aenderungen.push_back(std::to_string(vorher->getSpielAnsichtsModus()) +
                            (vorher->getAktuellerGebaeudeTyp().istNullGebaeudeTyp() ? "-" : "t") + ">" +
                            std::to_string(jetzt->getSpielAnsichtsModus()));
    });
  CSpielMenueModus & modus = *z().getSpielMenueModus();
  modus.getEreignisAenderung().anmelden(&aenderung);
  z().setSpielAnsichtsModus(SAM_Info, nullptr);
  z().setSpielAnsichtsModus(SAM_GebaeudeBauen, typ(0));
  z().setSpielAnsichtsModus(SAM_GebaeudeBauen, typ(0));
  z().setSpielAnsichtsModus(SAM_GebaeudeBauen, typ(1));
  EXPECT_EQ(m.liste, (TSzListe{"MenueModus 0>8", "Modus 8", "MenueModus 8>7", "Modus 7", "Modus 7",
                               "MenueModus 7>7", "Modus 7"}));
  EXPECT_EQ(aenderungen, (TSzListe{"0->8", "8->7", "7t>7"}));
  EXPECT_EQ(modus.setSpielAnsichtsModus(SAM_GebaeudeBauen, typ(1)), SAM_GebaeudeBauen);
  EXPECT_EQ(&z().getAktuellerGebaeudeTyp(), typ(1));

  m.liste.clear();
  z().setAktuellerGebaeudeTyp(&CNullGebaeudeTyp::getExemplar());
  EXPECT_TRUE(z().getAktuellerGebaeudeTyp().istNullGebaeudeTyp());
  EXPECT_EQ(&z().getAktuellerGebaeudeTyp(), &CNullGebaeudeTyp::getExemplar());
  EXPECT_EQ(modus.getSpielAnsichtsModus(), SAM_GebaeudeBauen);
  EXPECT_TRUE(m.liste.empty());
  modus.getEreignisAenderung().abmelden(&aenderung);

  // A copy keeps mode and type but none of the subscribers.
  CSpielMenueModus kopie(modus);
  EXPECT_EQ(kopie.getSpielAnsichtsModus(), SAM_GebaeudeBauen);
  kopie.setSpielAnsichtsModus(SAM_Abreissen, nullptr);
  EXPECT_EQ(aenderungen.size(), 3u);
}

TEST(SpielMenueModusTest, AbdunkelnUndRasterMitUndOhneEditieren)
{
  struct SFall
  {
    TSpielansichtsModus modus;
    bool dunkel;
    bool dunkelBeimEditieren;
    bool raster;
  };
  const SFall faelle[] = {
    {SAM_KeinModus, false, false, false},         {SAM_Info, false, false, false},
    {SAM_GebaeudeBauen, true, true, true},        {SAM_StrasseBauen, true, true, true},
    {SAM_FusswegBauen, true, true, true},         {SAM_LandHeben, true, false, true},
    {SAM_LandSenken, true, false, true},          {SAM_UntergrundZuGras, true, false, true},
    {SAM_UntergrundZuStrand, true, false, true},  {SAM_UntergrundZuTopStrand, false, false, true},
    {SAM_UntergrundZuFels, false, false, true},   {SAM_BuschPflanzen, false, false, true},
    {SAM_BaumEntfernen, true, false, true},       {SAM_Abreissen, true, false, false},
    {SAM_KartenStrasseBauen, false, false, false}, {SAM_SchleuseSabotieren, false, false, false}};
  CSpielMenueModus modus;
  for (const SFall & f : faelle)
  {
    modus.setSpielAnsichtsModus(f.modus, nullptr);
    EXPECT_EQ(modus.sollAbgedunkeltWerden(), f.dunkel) << f.modus;
    EXPECT_EQ(modus.sollRasterGezeigtWerden(), f.raster) << f.modus;
    CHelfer::schalteGlobalesFlagEin("Editieren");
    EXPECT_EQ(modus.sollAbgedunkeltWerden(), f.dunkelBeimEditieren) << f.modus;
    EXPECT_EQ(modus.sollRasterGezeigtWerden(), f.raster) << f.modus;
    CHelfer::schalteGlobalesFlagAus("Editieren");
  }
}

// Zoom: the target is clamped, the current factor follows by 0.07 per tick and lands on the target
// exactly; the first step keeps the centre of a 1024 by 768 view.
TEST_F(SpielZustandTest, ZoomSchritte)
{
  spiel.macheAnsicht();
  z().setSpielAnsichtsPosition(CIntvector2D(0, 0));
  CSpielZustandMitschrift m(z());
  z().setZoomfaktorSpielansicht(5.0f);
  EXPECT_FLOAT_EQ(z().getZielZoomfaktor(), 2.0f);
  EXPECT_TRUE(m.liste.empty());
  ticke(1);
  EXPECT_EQ(m.ohne({"Ausschnitt"}), (TSzListe{"Zoom 1.07<1", "PositionUm (-36,-27)", "Position (-36,-27)"}));
  m.liste.clear();
  ticke(20);
  EXPECT_EQ(m.ohne({"Ausschnitt", "Position", "PositionUm"}).size(), 14u) << "15 steps from 1.0 to 2.0";
  EXPECT_EQ(z().getZoomfaktorSpielansicht(), 2.0f);
  EXPECT_EQ(m.ohne({"Ausschnitt", "Position", "PositionUm"}).back(), "Zoom 2<1.98");

  lies("SpielZustand 0 0 1.96 2");
  ticke(1);
  EXPECT_EQ(z().getZoomfaktorSpielansicht(), 2.0f) << "not 2.03";
  z().setZoomfaktorSpielansicht(0.5f);
  EXPECT_FLOAT_EQ(z().getZielZoomfaktor(), 1.0f);
  m.liste.clear();
  ticke(1);
  ASSERT_FALSE(m.liste.empty());
  EXPECT_EQ(m.liste.front(), "Zoom 1.93<2");
}

// Limits: however far the player scrolls, the 1024 by 768 view stays on the map, with at most half a
// field of the sea around it showing; the delta event reports the clamped movement.
TEST_F(SpielZustandTest, PositionsGrenzenUndMapAusschnitt)
{
  spiel.macheAnsicht();
  const CMap & map = *spiel.simulation().getMap();
  const CFloatVektor2D letztes = map.Koordinate2PixelFlachFloat(CKoordinate(map.getGroesse() - CIntvector2D(1, 1)));
  z().setSpielAnsichtsPosition(CIntvector2D(0, 0));
  CSpielZustandMitschrift m(z());
  z().setSpielAnsichtsPosition(CIntvector2D(-5000, -5000));
  EXPECT_EQ(z().getSpielansichtsPosition(), CIntvector2D(-75, -44));
  EXPECT_EQ(m.ohne({"Ausschnitt"}), (TSzListe{"PositionUm (-75,-44)", "Position (-75,-44)"}));
  z().addiereZuSpielansichtsPosition(1000000, 1000000);
  EXPECT_EQ(z().getSpielansichtsPosition() + CIntvector2D(1024, 768),
            CIntvector2D(static_cast<int>(letztes.getX()) + 75, static_cast<int>(letztes.getY()) + 44))
    << "the view's lower right corner half a field beyond the last field";

  // The same position again: delta (0, 0) and the position, no section event.
  m.liste.clear();
  z().setSpielAnsichtsPosition(z().getSpielansichtsPosition());
  EXPECT_EQ(m.liste, (TSzListe{"PositionUm (0,0)", "Position " + szText(z().getSpielansichtsPosition())}));
  // A move inside the same field keeps the section.
  z().setSpielAnsichtsPosition(CIntvector2D(300, 176));
  m.liste.clear();
  z().setSpielAnsichtsPosition(CIntvector2D(301, 177));
  EXPECT_EQ(m.ohne({"Position", "PositionUm"}), TSzListe{});
  const CKoordinate feld = map.Pixel2FeldKoordinatenFlach(CIntvector2D(301, 177));
  EXPECT_EQ(z().getMapAusschnitt().getPosition(), CIntvector2D(feld.getSpalte() - 1, feld.getZeile() - 1));
  EXPECT_EQ(z().getMapAusschnitt().getGroesse(), CIntvector2D(18, 34));
  EXPECT_EQ(z().getMaximalGroesseDesMapAusschnitts(), CIntvector2D(33, 51));

  // Zooming out in the lower right corner keeps the wider view on the map as well.
  z().addiereZuSpielansichtsPosition(1000000, 1000000);
  z().setZoomfaktorSpielansicht(2.0f);
  ticke(20);
  ASSERT_EQ(z().getZoomfaktorSpielansicht(), 2.0f);
  EXPECT_EQ(z().getSpielansichtsPosition() + CIntvector2D(2048, 1536),
            CIntvector2D(static_cast<int>(letztes.getX()) + 75, static_cast<int>(letztes.getY()) + 44));
}

// Section size by view size and zoom: both sides end with the same parity, the smaller one grows.
TEST_F(SpielZustandTest, GroesseDesMapAusschnittsNachZoomUndParitaet)
{
  struct SFall
  {
    int breite;
    int hoehe;
    const char * zeile;
    CIntvector2D groesse;
  };
  const SFall faelle[] = {{1024, 768, "SpielZustand 0 0 1 1", {18, 34}},
                          {1024, 768, "SpielZustand 0 0 2 2", {33, 51}},
                          {1050, 50, "SpielZustand 0 0 1 1", {19, 19}}};
  for (const SFall & f : faelle)
  {
    spiel.ansicht.reset();
    lies(f.zeile);
    spiel.macheAnsicht(f.breite, f.hoehe);
    EXPECT_EQ(z().getMapAusschnitt().getGroesse(), f.groesse) << f.breite << "x" << f.hoehe << " " << f.zeile;
  }
}

TEST_F(SpielZustandTest, ZentralesFeld)
{
  spiel.macheAnsicht();
  ASSERT_EQ(z().getMapAusschnitt().getGroesse(), CIntvector2D(18, 34));
  z().setZentralesFeld(CKoordinate(20, 30));
  EXPECT_EQ(z().getSpielansichtsPosition(), CIntvector2D(150 * (20 - 6) / 2, 88 * (30 - 11) / 2));
}

// The view of a running game: zoom out over a real building, select it and real staff, and let the
// game take them away again.
TEST_F(SpielZustandTest, SpielAufDerStrandKarte)
{
  spiel.macheAnsicht();
  EXPECT_EQ(z().getSpielMenueModus()->getSpielAnsichtsModus(), SAM_Info) << "the game view starts informing";
  ASSERT_NE(spiel.ansicht->getCursor()->getBauFlaeche(), nullptr);
  IGebaeude & hotel = neuesGebaeude();
  z().setZentralesFeld(CKoordinate(12, 20));
  const CIntvector2D mitte = z().getSpielansichtsPosition();
  z().setZoomfaktorSpielansicht(2.0f);
  ticke(15);
  EXPECT_EQ(z().getZoomfaktorSpielansicht(), 2.0f);
  EXPECT_EQ(z().getMapAusschnitt().getGroesse(), CIntvector2D(33, 51));
  EXPECT_EQ(z().getSpielansichtsPosition(), mitte + CIntvector2D(512, 384) - CIntvector2D(1024, 768))
    << "the centre of the view stayed put over the zoom";

  z().oeffneMenueGebaeudeInfo(&hotel);
  CBauarbeiter * bauarbeiter = neuerAngestellter(spiel.simulation().getBauarbeiterFabrik());
  z().oeffneMenueAngestellter(bauarbeiter);
  EXPECT_EQ(z().getSelektiertesGebaeude(), nullptr);
  EXPECT_EQ(z().getSelektierterAngestellter(), bauarbeiter);
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(hotel);
  EXPECT_EQ(z().getOffenesMenue(), MENUE_Bauarbeiter);
  spiel.simulation().getBauarbeiterFabrik().recycle(bauarbeiter);
  EXPECT_EQ(z().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(z().getSelektierterAngestellter(), nullptr);
}

// Whatever window stands open on the right, the view goes far enough east for the map's last column to
// come out left of the window; closed again, the view comes back to the map's edge.
TEST_F(SpielZustandTest, JedesOffeneFensterLaesstDenOstrandErreichen)
{
  spiel.macheAnsicht();
  const CMap & map = *spiel.simulation().getMap();
  const CIntvector2D groesse = spiel.ansicht->getGroesse();
  // Where the shipped layout puts the windows.
  CRechteckeVerzeichnis().setRechteck("Menue", CFloatRechteck(58.0f, 25.0f, 41.0f, 59.0f));
  const CRechteck fenster = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("Menue"), groesse.getX(), groesse.getY());
  ASSERT_GT(fenster.getPositionX(), 0);
  for (float zoom : {1.0f, 2.0f})
  {
    z().setZoomfaktorSpielansicht(zoom);
    ticke(20);
    for (int menue = MENUE_Tukan; menue <= MENUE_Spion; ++menue)
    {
      z().oeffneMenue(static_cast<TMenue>(menue));
      z().addiereZuSpielansichtsPosition(1000000, 1000000);
      const CIntvector2D position = z().getSpielansichtsPosition();
      for (const CKoordinate & feld : {CKoordinate(map.getAnzahlSpalten() - 1, map.getAnzahlZeilen() / 2),
                                     CKoordinate(map.getAnzahlSpalten() - 1, map.getAnzahlZeilen() - 1)})
      {
        const CFloatVektor2D pixel = map.Koordinate2PixelFlachFloat(feld);
        const float aufDemSchirm = (pixel.getX() - static_cast<float>(position.getX())) / z().getZoomfaktorSpielansicht();
        EXPECT_LT(aufDemSchirm, static_cast<float>(fenster.getPositionX()))
          << "window " << menue << ", zoom " << zoom << ": field " << feld.getSpalte() << "/" << feld.getZeile()
          << " stays under the window";
        EXPECT_GE(aufDemSchirm, 0.0f);
      }
      z().schliesseOffenesMenue();
      const CIntvector2D geschlossen = z().getSpielansichtsPosition();
      EXPECT_LT(geschlossen.getX(), position.getX()) << "window " << menue << " closed";
      z().addiereZuSpielansichtsPosition(1000000, 0);
      EXPECT_EQ(z().getSpielansichtsPosition(), geschlossen) << "window " << menue << " closed";
    }
  }
}

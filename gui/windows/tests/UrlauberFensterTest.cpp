// The guest window and its pages on a game of the shipped data, drawn through the recording engine:
// the rating levels, the picture and dictionary names they are made of, what the fixed area and the
// pages show for a selected guest, which events refresh them, and the buttons that centre the view.

#include "gui/windows/tests/UrlauberFensterTestHilfen.h"

#include "foundation/CKoordinate.h"
#include "gui/drawing/CMobilMotionDaten.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/surfaces/CZeichenflaechenFabrik.h"
#include "gui/gamestate/CSpielAnsichtsEngine.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/IGebaeude.h"
#include "simulation/core/KZeit.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <limits>
#include <map>
#include <string>
#include <vector>

namespace
{
using UfZ = CUrlauberFensterTestZugang;

// Gives out the steps of a game day as an unsigned 32-bit number for the day calculations below.
struct SUfTag : KZeit
{
  static std::uint32_t schritte() { return static_cast<std::uint32_t>(mcSchritteProTag); }
};

// Holds a running game and builds the root and the window on first use, so a test without
// fenster() has no window listening. Tests select a guest through spiel.zustand and then read the
// views through UfZ.
class UrlauberFensterTest : public ::testing::Test
{
protected:
  // A fatal failure here makes the test framework skip the test body, so the tests can rely on a
  // started game.
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }

  // A root with a surface, so that views draw when their picture changes and buttons take clicks.
  CTView & wurzel()
  {
    if (mWurzel == nullptr)
    {
      mWurzel = std::make_unique<CTView>(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
      spiel.manager->getGUIFabrik()->dekoriereReal(mWurzel.get(), CFloatVektor2D(1.0f, 1.0f));
      mWurzel->erstelleEigeneZeichenflaeche(spiel.manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    }
    return *mWurzel;
  }
  // Returns the same window on later calls. It must be asked for before a guest is selected if the
  // test is to see the window react to the selection.
  CUrlauberMenue & fenster()
  {
    if (mFenster == nullptr)
    {
      // Plain new without a delete here, because the root takes the window over as its child.
      mFenster = new CUrlauberMenue();
      wurzel().fuegeZu(mFenster);
    }
    return *mFenster;
  }
  // Sends one half of a mouse click: links true is the press, false the release. Both halves are
  // marked as a change of the button, so a full click takes two calls.
  void klick(CKnopf & knopf, bool links, bool shift = false)
  {
    // The keyboard outlives the call, so keys held earlier are cleared first; a full Shift-click
    // has to pass shift in both halves.
    tastatur.gehalten.clear();
    if (shift)
      tastatur.gehalten.insert(STastenBlick::shift);
    CMausZustand m(&tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(true);
    m.setRelativeMausPosition(CIntvector2D(1, 1));
    m.setViewDieEingabeHat(&knopf);
    knopf.verteileMausEingabe(&m);
  }
  // Produces the building at this place in the factory's list of prototypes. The number is not
  // checked and must be below the length of the list. The tests hand the building back with
  // recycleGebaeudeKompositum.
  IGebaeude & neuesGebaeude(std::size_t nummer)
  {
    CGebaeudeFabrik & fabrik = spiel.simulation().getGebaeudeFabrik();
    auto typ = fabrik.getPrototypListe().begin();
    std::advance(typ, static_cast<long>(nummer));
    return fabrik.produziereMitAddons(**typ);
  }

  CUrlauberFensterSpiel spiel;
  CKnopfTestTastatur tastatur;

private:
  std::unique_ptr<CTView> mWurzel;     // declared after the game: goes first
  CUrlauberMenue * mFenster = nullptr; // a child of the root
};
} // namespace

TEST(UrlauberFensterRegelTest, StufenUndIhreBilddateien)
{
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float unendlich = std::numeric_limits<float>::infinity();
  // The lower bound belongs to the better level: 90.0 gives 0, 89.9 gives 1. Values above the
  // scale stay at level 0, while negative numbers and not-a-number fall to level 4, so the result
  // can always pick one of five pictures.
  const struct
  {
    float wert;
    int stufe;
  } faelle[] = {{29.9f, 4},  {30.0f, 3}, {49.9f, 3}, {50.0f, 2}, {69.9f, 2}, {70.0f, 1},     {89.9f, 1},     {90.0f, 0},
                {150.0f, 0}, {0.0f, 4},  {-5.0f, 4}, {nan, 4},   {-nan, 4},  {unendlich, 0}, {-unendlich, 4}};
  for (const auto & fall : faelle)
  {
    // Two functions give the level, one of them for the window, and both must agree, or the fixed
    // area and the pages would show different pictures for one value.
    EXPECT_EQ(UfZ::index(fall.wert), fall.stufe) << fall.wert;
    EXPECT_EQ(UfZ::fensterIndex(fall.wert), fall.stufe) << fall.wert;
  }
  // The file with the digit n + 1 shows level n.
  EXPECT_EQ(CFuenfStufenBilder::dateiName("%Ingamemenue%urlauber/smile", 0), "%Ingamemenue%urlauber/smile1.png");
  EXPECT_EQ(CFuenfStufenBilder::dateiName("%Ingamemenue%urlauber/smile", 4), "%Ingamemenue%urlauber/smile5.png");
}

// A type name becomes part of a file name only when it is a plain name.
TEST(UrlauberFensterRegelTest, TypIkonNurFuerSchlichteNamen)
{
  EXPECT_EQ(CUrlauberTypIkonen::ikonDatei("Familie"), "%Ingamemenue%urlauber/ikon_Familie.png");
  EXPECT_EQ(CUrlauberTypIkonen::ikonDatei("Typ_2"), "%Ingamemenue%urlauber/ikon_Typ_2.png");
  // An empty result stands for no picture. Apart from the empty name, these names hold a character
  // other than an ASCII letter, digit or underscore; \xE4 is a single byte outside ASCII.
  for (const char * name :
       {"", "../../benutzer/config/x", "a/b", "a\\b", "%ConfigDir%x", "C:x", "Fa milie", "..", "Ge\xE4hnt"})
    EXPECT_EQ(CUrlauberTypIkonen::ikonDatei(name), "") << name;
}

TEST(UrlauberFensterRegelTest, UmfrageSchluesselUndWeltPraefix)
{
  // The key is the prefix, the type name, an underscore and the level from 0 to 4. Unlike the
  // picture files it does not add 1: a value of 50 leads to the picture with digit 3, but to the
  // key ending in _2.
  const struct
  {
    const char * praefix;
    float wert;
    const char * schluessel;
  } faelle[] = {{"QualitaetsZufriedenheit_", 90.0f, "QualitaetsZufriedenheit_Taucher_0"},
                {"QualitaetsZufriedenheit_", 89.9f, "QualitaetsZufriedenheit_Taucher_1"},
                {"GebaeudeZufriedenheit_", 50.0f, "GebaeudeZufriedenheit_Taucher_2"},
                {"AnspruchZufriedenheit_", 30.0f, "AnspruchZufriedenheit_Taucher_3"},
                {"StrandZufriedenheit_", 29.9f, "StrandZufriedenheit_Taucher_4"},
                {"TiefseeZufriedenheit_", std::numeric_limits<float>::quiet_NaN(), "TiefseeZufriedenheit_Taucher_4"}};
  for (const auto & fall : faelle)
    EXPECT_EQ(CUrlauberUmfrageUnterMenue::umfrageSchluessel(fall.praefix, "Taucher", fall.wert), fall.schluessel);
  EXPECT_STREQ(CUrlauberUmfrageUnterMenue::weltPraefix(0), "StrandZufriedenheit_");
  EXPECT_STREQ(CUrlauberUmfrageUnterMenue::weltPraefix(1), "SafariZufriedenheit_");
  EXPECT_STREQ(CUrlauberUmfrageUnterMenue::weltPraefix(2), "TiefseeZufriedenheit_");
  // Other numbers give a null pointer, which must be checked before a key is built from it.
  for (int anderer : {3, -1, 4})
    EXPECT_EQ(CUrlauberUmfrageUnterMenue::weltPraefix(anderer), nullptr) << anderer;
}

TEST(UrlauberFensterRegelTest, AnspruchsGruppenHochUndMittel)
{
  using S = CUrlauberZufriedenheitUnterMenue;
  // The high group has the largest value, the middle group the next one strictly below it. In {4,
  // 5, 2, 1} the 5 makes culture high and the 4 makes fitness middle. In {5, 1, 3, 5} family wins
  // the tie at 5, and scene follows with 3.
  const struct
  {
    int f, k, s, a; // fitness, culture, scene, family
    S::EAnspruchGruppe hoch, mittel;
  } faelle[] = {
    {2, 2, 2, 2, S::AG_Familie, S::AG_Kultur}, // nothing below the maximum: only the last fallback fits
    {0, 0, 0, 0, S::AG_Familie, S::AG_Familie},
    {5, 1, 3, 5, S::AG_Familie, S::AG_Szene}, // fitness is no second: it is not below the maximum
    {1, 3, 3, 5, S::AG_Familie, S::AG_Szene}, // 3 comes from culture, scene is asked before culture
    {5, 4, 1, 2, S::AG_Fitness, S::AG_Kultur},
    {1, 5, 1, 4, S::AG_Kultur, S::AG_Familie},
    {1, 2, 5, 3, S::AG_Szene, S::AG_Familie},
    {4, 5, 2, 1, S::AG_Kultur, S::AG_Fitness},
    {3, 3, 4, 0, S::AG_Szene, S::AG_Fitness}, // family below the maximum is taken without comparing
  };
  for (const auto & fall : faelle)
  {
    // Set by group name, so the columns of the table need not follow the order of the enumeration.
    TAnsprueche<int> ansprueche;
    ansprueche.set(S::AG_Fitness, fall.f);
    ansprueche.set(S::AG_Kultur, fall.k);
    ansprueche.set(S::AG_Szene, fall.s);
    ansprueche.set(S::AG_Familie, fall.a);
    EXPECT_EQ(S::anspruchHoch(ansprueche), fall.hoch) << ansprueche;
    EXPECT_EQ(S::anspruchMittel(ansprueche), fall.mittel) << ansprueche;
  }
}

TEST_F(UrlauberFensterTest, TagesTextUndUmfrageTexteJedesTypsImWoerterbuch)
{
  const std::uint32_t tag = SUfTag::schritte();
  // Days are counted in whole days from 0: one step before a full day still reads 0, and 3 days
  // plus 5 steps read 3.
  EXPECT_EQ(CUrlauberUebersichtUnterMenue::tagesText(0), L"0.Tag");
  EXPECT_EQ(CUrlauberUebersichtUnterMenue::tagesText(tag - 1), L"0.Tag");
  EXPECT_EQ(CUrlauberUebersichtUnterMenue::tagesText(tag), L"1.Tag");
  EXPECT_EQ(CUrlauberUebersichtUnterMenue::tagesText(3 * tag + 5), L"3.Tag");

  // Every guest type of the shipped data speaks at every level of every aspect.
  const auto & typen = spiel.simulation().getUrlauberFabrik().getPrototypListe();
  // Without this an empty list would let the loop pass without checking a single text.
  ASSERT_FALSE(typen.empty());
  for (const CUrlauberTyp * typ : typen)
  {
    // Six aspects at five levels make 30 keys for a type.
    for (const char * praefix : {"GebaeudeZufriedenheit_", "AnspruchZufriedenheit_", "StrandZufriedenheit_",
                                 "SafariZufriedenheit_", "TiefseeZufriedenheit_", "QualitaetsZufriedenheit_"})
      for (int stufe = 0; stufe < 5; ++stufe)
      {
        const std::string schluessel = praefix + typ->getName() + "_" + std::to_string(stufe);
        // A lookup that gives back the key itself counts as a missing entry.
        EXPECT_NE(ufText(schluessel.c_str()), std::wstring(schluessel.begin(), schluessel.end()))
          << "missing " << schluessel;
      }
  }
}

TEST_F(UrlauberFensterTest, FesterBereichUndSeitenZeigenDenGewaehltenUrlauber)
{
  // The window is built before the guest, so it is already there when the guest's events arrive.
  CUrlauberMenue & m = fenster();
  // Nothing selected: the placeholders stand and no page holds a guest.
  EXPECT_EQ(m.getUrlauber(), nullptr);
  EXPECT_EQ(UfZ::name(m).getText(), ufText("Name des Urlaubers"));
  EXPECT_EQ(UfZ::prozent(m).getText(), ufText("XXX%"));
  EXPECT_EQ(ufBildName(UfZ::smiley(m)), "smile1.png");
  EXPECT_EQ(ufBildName(UfZ::komfort(m)), "ikon_komfort5.png");
  EXPECT_EQ(UfZ::tage(*m.getUebersicht()).getText(), L"xx.Tag");
  EXPECT_TRUE(m.getUebersicht()->istSichtbar());
  EXPECT_FALSE(m.getZufriedenheit()->istSichtbar());
  EXPECT_FALSE(m.getUmfrage()->istSichtbar());

  CUrlauber & gast = spiel.neuerUrlauber("Familie");
  // The values stand for hunger, sport, recovery, fun and adventure and hit five different levels:
  // 50 gives picture 3, 49.9 gives 4, 90 gives 1, 29.9 gives 5 and 70 gives 2.
  CUrlauberFensterSpiel::setzeBeduerfnisse(gast, 50.0f, 49.9f, 90.0f, 29.9f, 70.0f);
  EXPECT_EQ(UfZ::name(m).getText(), ufText("Name des Urlaubers")) << "an event of a guest not shown changes nothing";
  // The guest is selected in the game state and not in the window, which has to pick up the change
  // by itself.
  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  ASSERT_EQ(m.getUrlauber(), &gast);

  const int z = gast.getZufriedenheit();
  // The satisfaction is worked out by the game, so the expected picture is derived from it: a
  // value of 75 is level 1 and gives smile2.png.
  const std::string smiley = "smile" + std::to_string(UfZ::index(static_cast<float>(z)) + 1) + ".png";
  EXPECT_EQ(UfZ::name(m).getText(), ufText(gast.getName().c_str()));
  EXPECT_EQ(UfZ::prozent(m).getText(), std::to_wstring(z) + L"%");
  EXPECT_EQ(ufBildName(UfZ::smiley(m)), smiley);
  EXPECT_EQ(ufBildName(UfZ::komfort(m)), "ikon_komfort" + std::to_string(gast.getKomfortKlasse()) + ".png");
  EXPECT_EQ(ufBildName(UfZ::hunger(m)), "ikon_hunger3.png");
  EXPECT_EQ(ufBildName(UfZ::sport(m)), "ikon_sport4.png");
  EXPECT_EQ(ufBildName(UfZ::erholung(m)), "ikon_erholung1.png");
  EXPECT_EQ(ufBildName(UfZ::spass(m)), "ikon_spass5.png");
  EXPECT_EQ(ufBildName(UfZ::abenteuer(m)), "ikon_abenteuer2.png");
  EXPECT_EQ(ufBildName(UfZ::knopf(m).getGrafikObjektAn()), "ikon_Familie.png");

  // The hidden pages were refreshed as well.
  CUrlauberZufriedenheitUnterMenue & zuf = *m.getZufriedenheit();
  EXPECT_EQ(UfZ::name(zuf).getText(), ufText(gast.getName().c_str()));
  EXPECT_EQ(UfZ::prozent(zuf).getText(), std::to_wstring(z) + L"%");
  EXPECT_EQ(ufBildName(UfZ::smiley(zuf)), smiley);
  EXPECT_EQ(ufBildName(UfZ::hotel(zuf)),
            "ikon_hotel" + std::to_string(UfZ::index(gast.getHotelZufriedenheit()) + 1) + ".png");
  EXPECT_EQ(ufBildName(UfZ::komfort(zuf)), "ikon_komfort3.png");
  EXPECT_EQ(ufBildName(UfZ::knopf(zuf).getGrafikObjektAn()), "ikon_Familie.png");
  // Indexed with the group that anspruchHoch and anspruchMittel return, so the order must be that
  // of EAnspruchGruppe.
  const std::string gruppen[] = {"fitness", "kultur", "szene", "familie"};
  EXPECT_EQ(ufBildName(UfZ::anspruchHoch(zuf)),
            "ikon_" + gruppen[CUrlauberZufriedenheitUnterMenue::anspruchHoch(gast.getAnsprueche())] + "_hoch.png");
  EXPECT_EQ(ufBildName(UfZ::anspruchMittel(zuf)),
            "ikon_" + gruppen[CUrlauberZufriedenheitUnterMenue::anspruchMittel(gast.getAnsprueche())] + "_mittel.png");

  CUrlauberUmfrageUnterMenue & umfrage = *m.getUmfrage();
  // Builds the expected answer from the guest's own value, so the checks hold whatever
  // satisfaction the game works out.
  const auto umfrageText = [&](const char * praefix, float wert)
  { return ufText(CUrlauberUmfrageUnterMenue::umfrageSchluessel(praefix, "Familie", wert).c_str()); };
  EXPECT_EQ(UfZ::gebaeude(umfrage).getText(), umfrageText("GebaeudeZufriedenheit_", gast.getGebaeudeZufriedenheit()));
  EXPECT_EQ(UfZ::anspruch(umfrage).getText(), umfrageText("AnspruchZufriedenheit_", gast.getAnspruchZufriedenheit()));
  EXPECT_EQ(UfZ::welt(umfrage).getText(), umfrageText("StrandZufriedenheit_", gast.getWeltenZufriedenheit()))
    << "the shipped game is played on the beach";
  EXPECT_EQ(UfZ::qualitaet(umfrage).getText(),
            umfrageText("QualitaetsZufriedenheit_", gast.getQualitaetsZufriedenheit()));

  CUrlauberUebersichtUnterMenue & uebersicht = *m.getUebersicht();
  EXPECT_EQ(UfZ::tage(uebersicht).getText(),
            CUrlauberUebersichtUnterMenue::tagesText(gast.getBisherigeAufenthaltsZeit()));
  EXPECT_EQ(UfZ::geld(uebersicht).getText(), Int2Geld(gast.getKontostand()));

  // A cleared selection forgets the guest and keeps every content.
  spiel.zustand->schliesseOffenesMenue();
  EXPECT_EQ(m.getUrlauber(), nullptr);
  EXPECT_EQ(zuf.getUrlauber(), nullptr);
  EXPECT_EQ(UfZ::name(m).getText(), ufText(gast.getName().c_str()));
  EXPECT_EQ(ufBildName(UfZ::hunger(m)), "ikon_hunger3.png");
  EXPECT_EQ(ufBildName(UfZ::knopf(zuf).getGrafikObjektAn()), "ikon_Familie.png");
  // Needs of 0 would turn the hunger picture into ikon_hunger5.png, so an unwanted refresh would
  // show.
  CUrlauberFensterSpiel::setzeBeduerfnisse(gast, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f);
  EXPECT_EQ(ufBildName(UfZ::hunger(m)), "ikon_hunger3.png") << "no guest shown, no refresh";
}

TEST_F(UrlauberFensterTest, NurEreignisseDesGezeigtenUrlaubersFrischenAuf)
{
  CUrlauberMenue & m = fenster();
  CUrlauber & gezeigt = spiel.neuerUrlauber("Taucher");
  CUrlauber & anderer = spiel.neuerUrlauber("Familie");
  spiel.zustand->oeffneMenueUrlauberInfo(&gezeigt);
  CUrlauberZufriedenheitUnterMenue & zuf = *m.getZufriedenheit();
  CUrlauberUmfrageUnterMenue & umfrage = *m.getUmfrage();
  CUrlauberUebersichtUnterMenue & uebersicht = *m.getUebersicht();
  // One text field from the fixed area and one from each page. The "#" written into them
  // disappears when a view refreshes, which shows for all four whether an event reached them.
  CTextFeld * marken[] = {&UfZ::name(m), &UfZ::name(zuf), &UfZ::qualitaet(umfrage), &UfZ::tage(uebersicht)};
  for (CTextFeld * feld : marken)
    feld->setText(L"#");

  // This guest is not selected, so the marks must survive.
  CUrlauberFensterSpiel::setzeBeduerfnisse(anderer, 10.0f, 10.0f, 10.0f, 10.0f, 10.0f);
  for (CTextFeld * feld : marken)
    EXPECT_EQ(feld->getText(), L"#");

  CUrlauberFensterSpiel::setzeBeduerfnisse(gezeigt, 95.0f, 95.0f, 95.0f, 95.0f, 95.0f);
  for (CTextFeld * feld : marken)
    EXPECT_NE(feld->getText(), L"#");
  // 95 lies in the best level 0, which is the file with digit 1.
  EXPECT_EQ(ufBildName(UfZ::sport(m)), "ikon_sport1.png");
  EXPECT_EQ(ufBildName(UfZ::komfort(zuf)), "ikon_komfort5.png");
  EXPECT_EQ(ufBildName(UfZ::knopf(m).getGrafikObjektAn()), "ikon_Taucher.png");

  // The purse alone: the overview keeps its money text until a change it listens to.
  const std::wstring geldVorher = UfZ::geld(uebersicht).getText();
  gezeigt.getKonto().Einnehmen(777u);
  EXPECT_EQ(UfZ::geld(uebersicht).getText(), geldVorher);
  // Changing the length of the stay is such a change; it brings the money text up to date with the
  // 777 taken in before.
  gezeigt.setzeUrlaubsDauer(100);
  EXPECT_EQ(UfZ::geld(uebersicht).getText(), Int2Geld(gezeigt.getKontostand()));
}

// Opening for a second guest while tab 3 is active keeps tab 3; the pages draw their new pictures
// before the fixed area does.
TEST_F(UrlauberFensterTest, SeitenVorDemFestenBereichUndReiterBleibt)
{
  CUrlauberMenue & m = fenster();
  CUrlauber & erster = spiel.neuerUrlauber("Familie");
  CUrlauber & zweiter = spiel.neuerUrlauber("Sportler");
  spiel.zustand->oeffneMenueUrlauberInfo(&erster);
  // Tab 3 is the survey page, and tab 2 further below the satisfaction page.
  m.selektiereSchalter(3);
  spiel.zustand->oeffneMenueUrlauberInfo(&zweiter);
  EXPECT_TRUE(m.getUmfrage()->istSichtbar());
  EXPECT_FALSE(m.getUebersicht()->istSichtbar());
  EXPECT_EQ(UfZ::qualitaet(*m.getUmfrage()).getText(),
            ufText(CUrlauberUmfrageUnterMenue::umfrageSchluessel("QualitaetsZufriedenheit_", "Sportler",
                                                                 zweiter.getQualitaetsZufriedenheit())
                     .c_str()));

  // On the satisfaction tab both guest buttons are on screen; a new guest draws the page's first.
  m.selektiereSchalter(2);
  CUrlauber & dritter = spiel.neuerUrlauber("Taucher");
  // Drops the earlier drawing calls, so the search below sees just those that follow the new
  // selection.
  spiel.grafik.aufrufe.clear();
  spiel.zustand->oeffneMenueUrlauberInfo(&dritter);
  const IGrafikObjekt * seitenIkon = UfZ::seitenTypIkon(*m.getZufriedenheit(), dritter.getUrlauberTyp());
  const IGrafikObjekt * festesIkon = UfZ::fensterTypIkon(m, dritter.getUrlauberTyp());
  // Page and fixed area must hold picture objects of their own, otherwise the recorded calls could
  // not be told apart.
  ASSERT_NE(seitenIkon, festesIkon);
  int seite = -1;
  int fest = -1;
  // Finds the first call that draws either picture; later repeats do not matter for the order.
  for (int i = 0; i < static_cast<int>(spiel.grafik.aufrufe.size()); ++i)
  {
    const IGrafikObjekt * quelle = spiel.grafik.aufrufe[static_cast<std::size_t>(i)].quelle;
    if (seite < 0 && quelle == seitenIkon)
      seite = i;
    if (fest < 0 && quelle == festesIkon)
      fest = i;
  }
  // A picture that was not drawn leaves -1, and -1 for the page would pass the comparison below.
  ASSERT_GE(seite, 0);
  ASSERT_GE(fest, 0);
  EXPECT_LT(seite, fest);
}

TEST_F(UrlauberFensterTest, KnoepfeZentrierenBeimLoslassen)
{
  spiel.macheAnsicht();
  CUrlauberMenue & m = fenster();
  CUrlauber & gast = spiel.neuerUrlauber("Familie");
  IGebaeude & hotel = neuesGebaeude(0);
  IGebaeude & ziel = neuesGebaeude(1);
  // Must live until the target building is handed back at the end, since that building names him
  // as its owner.
  CDummySpieler besitzer;
  ziel.setBesitzer(besitzer);
  gast.setHotel(&hotel);
  gast.setAktuellesZielGebaeude(&ziel);
  const CIntvector2D weg(3000, 1500);

  // Without a guest, or with one not yet placed anywhere, the buttons do nothing.
  spiel.zustand->setSpielAnsichtsPosition(weg);
  // Read back from the state, so the comparisons do not depend on the position being taken over
  // unchanged.
  const CIntvector2D fern = spiel.zustand->getSpielansichtsPosition();
  // The first pass has no guest selected, the second one a guest who has not been placed on the
  // map.
  for (bool mitGast : {false, true})
  {
    if (mitGast)
      spiel.zustand->oeffneMenueUrlauberInfo(&gast);
    klick(UfZ::knopf(m), true);
    klick(UfZ::knopf(m), false);
    klick(UfZ::knopf(*m.getZufriedenheit()), true);
    klick(UfZ::knopf(*m.getZufriedenheit()), false);
    EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), fern);
  }
  spiel.zustand->schliesseOffenesMenue();
  // From here on the guest stands on the map; he is selected again afterwards, so that window and
  // pages show him in this state.
  spiel.stelleAuf(gast, CFloatVektor2D(600.0f, 900.0f));

  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  CUrlauberUebersichtUnterMenue & uebersicht = *m.getUebersicht();
  // The target has an owner: its background is tinted in his colour; the hotel has none.
  EXPECT_EQ(ufBildName(UfZ::zielHintergrund(uebersicht)), "gebaeudehintergrund.png");
  EXPECT_EQ(UfZ::zielHintergrund(uebersicht).getEinfaerbung(), besitzer.getFarbe());
  EXPECT_EQ(ufBildName(UfZ::hotelHintergrund(uebersicht)), "leer.png");

  // The first two buttons lead to the guest, the other two to his hotel and his target building.
  const struct
  {
    CKnopf * knopf;
    CKoordinate feld;
  } knoepfe[] = {{&UfZ::knopf(m), gast.getFeldKoordinate()},
                 {&UfZ::knopf(*m.getZufriedenheit()), gast.getFeldKoordinate()},
                 {&UfZ::hotelKnopf(uebersicht), hotel.getKoordinate()},
                 {&UfZ::zielKnopf(uebersicht), ziel.getKoordinate()}};
  for (const auto & k : knoepfe)
  {
    // The state works out the expected position itself: centre on the field, note where the view
    // is, move away again. The click then has to bring back exactly that position.
    spiel.zustand->setZentralesFeld(k.feld);
    const CIntvector2D dort = spiel.zustand->getSpielansichtsPosition();
    spiel.zustand->setSpielAnsichtsPosition(weg);
    klick(*k.knopf, true);
    EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), fern) << "a press alone centres nothing";
    // Ends the plain press with Shift held, so the mixed click is covered as well as the full
    // Shift-click after it.
    klick(*k.knopf, false, true);
    klick(*k.knopf, true, true);
    klick(*k.knopf, false, true);
    EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), fern) << "Shift makes it the second function";
    klick(*k.knopf, true);
    klick(*k.knopf, false);
    EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), dort);
  }

  // A guest without hotel or target shows empty buttons, and they do nothing.
  gast.setHotel(nullptr);
  // The guest is selected again after both links are cut, and the overview must then show the
  // empty pictures.
  gast.setAktuellesZielGebaeude(nullptr);
  spiel.zustand->schliesseOffenesMenue();
  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  EXPECT_EQ(ufBildName(UfZ::zielKnopf(uebersicht).getGrafikObjektAn()), "leer.png");
  EXPECT_EQ(ufBildName(UfZ::zielHintergrund(uebersicht)), "leer.png");
  spiel.zustand->setSpielAnsichtsPosition(weg);
  klick(UfZ::zielKnopf(uebersicht), true);
  klick(UfZ::zielKnopf(uebersicht), false);
  EXPECT_EQ(spiel.zustand->getSpielansichtsPosition(), fern);
  spiel.zustand->schliesseOffenesMenue();
  // By now the guest has neither hotel nor target and the menu is closed, so neither leads to a
  // building that has been handed back.
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(hotel);
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(ziel);
}

// With the drawer of moving objects, one figure speaks for itself and a group in the plural; a guest
// without figures counts as a group; one on its way is always on its way.
TEST_F(UrlauberFensterTest, EinzelnOderGruppe)
{
  spiel.macheAnsicht();
  // Must come before getEngine() and the drawer of moving objects are used below.
  spiel.ansicht->initialisiere();
  CUrlauberMenue & m = fenster();
  CUrlauber & gast = spiel.neuerUrlauber("Sportler");
  spiel.zustand->oeffneMenueUrlauberInfo(&gast);
  CUrlauberUebersichtUnterMenue & uebersicht = *m.getUebersicht();
  ASSERT_TRUE(gast.istUnterwegs());
  // The guest has no figure yet, so the texts use the plural.
  EXPECT_FALSE(uebersicht.reistAllein());
  EXPECT_EQ(UfZ::hotelText(uebersicht).getText(), ufText("Unser Hotel"));
  EXPECT_EQ(UfZ::zielText(uebersicht).getText(), ufText("Unterwegs zu"));
  // From here on the guest counts as having arrived, and the text changes from being on the way to
  // being there.
  gast.setzeAufenthaltszeitImGebaeude();
  EXPECT_EQ(UfZ::zielText(uebersicht).getText(), ufText("Sind gerade hier"));

  // A reference to the guest's own motion data, so figures added here change what reistAllein
  // answers: none is a group, one is alone, two are a group again.
  CMobilMotionDaten & daten = spiel.ansicht->getEngine()->getMobilZeichner()->getMotionDaten(&gast);
  daten.fuegeMotionHinzu(nullptr); // a figure the test never draws
  EXPECT_TRUE(uebersicht.reistAllein());
  // Called again so that the overview refreshes and words its text for the new number of figures.
  gast.setzeAufenthaltszeitImGebaeude();
  EXPECT_EQ(UfZ::zielText(uebersicht).getText(), ufText("Bin gerade hier"));
  // The hotel text is read after a different change, the length of the stay, and must use the
  // singular as well.
  gast.setzeUrlaubsDauer(100);
  EXPECT_EQ(UfZ::hotelText(uebersicht).getText(), ufText("Mein Hotel"));

  daten.fuegeMotionHinzu(nullptr);
  EXPECT_FALSE(uebersicht.reistAllein());
  gast.setzeAufenthaltszeitImGebaeude();
  EXPECT_EQ(UfZ::zielText(uebersicht).getText(), ufText("Sind gerade hier"));

  IGebaeude & ziel = neuesGebaeude(1);
  // A new target puts the guest back on the way, where the text is the same as it was for a group
  // without figures.
  gast.setzeZielGebaeude(ziel);
  EXPECT_EQ(UfZ::zielText(uebersicht).getText(), ufText("Unterwegs zu"));
  // Removes the null figures again, so that nothing can draw them once the test is over.
  daten = CMobilMotionDaten();
  spiel.zustand->schliesseOffenesMenue();
  // The guest must let go of the target before the factory takes the building back.
  gast.setAktuellesZielGebaeude(nullptr);
  spiel.simulation().getGebaeudeFabrik().recycleGebaeudeKompositum(ziel);
}

// The window and its pages hand back every picture they loaded exactly once, and a guest type whose
// name is no plain name leads to no file outside the pictures' folder.
TEST_F(UrlauberFensterTest, BilderEinmalZurueckUndKeinFremderPfad)
{
  // Asked for before the window is built, so the name is known to the factory when the window
  // loads its pictures. Used as part of a path, it would climb out of the picture folder.
  spiel.simulation().getUrlauberFabrik().getUrlauberTyp("../../benutzer/config/boese");
  {
    CUrlauberFensterSpiel & s = spiel;
    // This window has its own scope instead of coming from fenster(), because it has to be
    // destroyed before the returned pictures can be counted.
    auto fensterZeiger = std::make_unique<CUrlauberMenue>();
    CUrlauber & gast = s.neuerUrlauber("Familie");
    s.zustand->oeffneMenueUrlauberInfo(&gast);
    s.zustand->schliesseOffenesMenue();
  }
  // Counts the returns of each picture object; a count of 2 would mean that it was given back
  // twice.
  std::map<const IGrafikObjekt *, int> zurueck;
  for (const SZeichenAufruf & a : spiel.grafik.aufrufe)
    if (a.art == SZeichenAufruf::EArt::Recycle)
      ++zurueck[a.ziel];
  // Makes sure that pictures were returned in number, as the loop below would also pass with an
  // empty map.
  EXPECT_GT(zurueck.size(), 100u);
  for (const auto & [bild, anzahl] : zurueck)
    EXPECT_EQ(anzahl, 1) << ufBildName(bild);
  // Searches the names of all files loaded during the game, not just those of this window.
  for (const std::string & datei : spiel.grafik.geladeneDateien)
    EXPECT_EQ(datei.find("boese"), std::string::npos) << datei;
}

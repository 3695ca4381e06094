// The staff command factory, its pages and the command objects on a game of the shipped data: keys
// and rectangles of the grid cells, pages with and without background, the table of tool commands
// (mode, price, picture), the dismiss button, the page switches and the building buttons.

#include "gui/windows/tests/AngestelltenBefehleTestHilfen.h"

#include "foundation/CDateiName.h"
#include "gui/framework/decorators/CHintergrundGrafikDekorierer.h"
#include "gui/windows/AAngestelltenBefehlWerkzeug.h"
#include "gui/windows/CAngestelltenBefehlEntlassen.h"
#include "gui/windows/CAngestelltenBefehlEreignisFeuern.h"
#include "gui/windows/CAngestelltenBefehlGebaeudeBauen.h"
#include "gui/windows/CAngestelltenBefehlSubMenueWechseln.h"
#include "simulation/buildings/CGebaeudeFabrik.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/commands/CGebaeudePlatzierung.h"
#include "simulation/commands/CSimulationsBefehlSpielerPlatziertGebaeudeTyp.h"
#include "simulation/core/ASimulationsParameter.h"
#include "simulation/core/CUrlaubsWelt.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/map/CMap.h"
#include "simulation/players/CDummySpieler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>

namespace
{
using TAbProduktion = IAngestelltenBefehl * (CAngestelltenBefehlsFabrik::*)(CAngestelltenBefehlsSammlung *, int, int);

// Fixture for the tests that need a running game. Its spiel member is built anew for each test and
// carries the command factory, the root view, the game state and the local player. A test usually
// makes a page with seite(), puts commands on it through the factory, works their switches or
// buttons, and then reads the game state. It ends by recycling the page, which takes the page's
// commands along.
class AngestelltenBefehleTest : public ::testing::Test
{
protected:
  // A fatal failure here makes gtest skip the test body, so no test goes on to use the factory,
  // state or player of a game that did not start.
  void SetUp() override { ASSERT_TRUE(spiel.gestartet); }

  // A page of nine by four cells over 900 by 400 pixels of the root.
  CAngestelltenBefehlsSammlung * seite(const std::string & hintergrund = "")
  {
    // The size is chosen for easy numbers: 900 / 9 and 400 / 4 give cells of 100 by 100 pixels, so
    // column 2, row 1 begins at (200, 100). The left and top edges are 0, so a cell's position
    // within the page is also its position in this rectangle. An empty background name gives a
    // page whose getHintergrund() is null.
    return spiel.fabrik->produziereBefehlsSammlung(&spiel.wurzel(), &angestellter(), CViewRechteck(CRechteck(0, 0, 900, 400)),
                                                   9, 4, hintergrund);
  }
  // The employee that the pages from seite() belong to. It is fetched at the first call and then
  // kept, so several pages of a test and the test body itself deal with the same one.
  CAngestellter & angestellter()
  {
    if (mpAngestellter == nullptr)
      mpAngestellter = &spiel.bauarbeiter();
    return *mpAngestellter;
  }
  // Gives the radio switch behind a command that the factory returned as a plain interface
  // pointer. The cast is to a reference, so a command of a kind without a radio switch throws
  // std::bad_cast and fails the test rather than yielding a null pointer. The dismiss, page switch
  // and event commands are reached through getKnopf() instead.
  static CRadioSchalter & schalter(IAngestelltenBefehl * befehl)
  {
    return *dynamic_cast<AAngestelltenBefehlMitRadioSchalter &>(*befehl).getRadioSchalter();
  }
  // Reads the tool mode from the game state at each call, so a comparison before and after a click
  // sees the change.
  TSpielansichtsModus modus() { return spiel.zustand->getSpielMenueModus()->getSpielAnsichtsModus(); }

  CAngestelltenFensterSpiel spiel;

private:
  // Null until angestellter() is called for the first time. The fixture keeps the pointer but does
  // not delete it.
  CAngestellter * mpAngestellter = nullptr;
};
} // namespace

// Needs no game, since the functions checked are static; hence TEST and not the fixture.
TEST(AngestelltenBefehlsRegelTest, MatrixTastenDerZellen)
{
  const struct
  {
    // In the formula r counts from 0 and c from 1. Column 2, row 1 gives 142 + 7 * 1 + 3 = 152.
    // Column 6 shares the key of column 5: in row 2 both end at 142 + 14 + 6 = 162, not 163.
    // Columns from 7 on, row 3 and negative positions have no key and give 0, although a page of
    // nine by four has such cells.
    int spalte, zeile, taste;
  } faelle[] = {
    // mcTC_MenueMatrix<r>x<c> is 142 + 7r + c; mcTC_NichtBelegt is 0.
    {0, 0, 143}, {5, 0, 148}, {6, 0, 148}, {2, 1, 152}, {6, 2, 162}, {7, 1, 0}, {0, 3, 0}, {8, 3, 0}, {-1, 0, 0}, {0, -1, 0},
  };
  for (const auto & f : faelle)
    EXPECT_EQ(CAngestelltenBefehlsFabrik::getMatrixTaste(f.spalte, f.zeile), f.taste) << f.spalte << "," << f.zeile;
  // The suffix goes in front of the file extension; a name without an extension gets it at the
  // end.
  EXPECT_EQ(AAngestelltenBefehlWerkzeug::anBildName("a/knopf_baumenue_heben.png"), "a/knopf_baumenue_heben_an.png");
  EXPECT_EQ(AAngestelltenBefehlWerkzeug::anBildName("knopf"), "knopf_an");
}

TEST_F(AngestelltenBefehleTest, ZellenRechteckeMitUndOhneRand)
{
  CAngestelltenBefehlsSammlung * s = seite();
  const struct
  {
    // Selects which of the two functions is asked for the same cell, column 2, row 1.
    bool rand;
    // Without margin the cell is 2 * 100 = 200 from the left and 1 * 100 = 100 from the top. The
    // margin takes 10 pixels off each side, so the corner moves to (210, 110) and each length
    // shrinks to 100 - 2 * 10 = 80.
    int x, y, b, h;
  } faelle[] = {{false, 200, 100, 100, 100}, {true, 210, 110, 80, 80}};
  for (const auto & f : faelle)
  {
    const CViewRechteck r = f.rand ? s->getZellenRechteckMitRand(2, 1, 1, 1, false) : s->getZellenRechteck(2, 1, 1, 1, false);
    EXPECT_EQ(CRechteck(r), CRechteck(f.x, f.y, f.b, f.h)) << f.rand;
  }
  // The third and fourth arguments are the span in cells: nine columns and one row from the left
  // edge of row 3 give the page's full width at y = 3 * 100.
  EXPECT_EQ(CRechteck(s->getZellenRechteck(0, 3, 9, 1, false)), CRechteck(0, 300, 900, 100));
  EXPECT_EQ(CRechteck(s->getZellenRechteck(9, 0, 1, 1, false)), CRechteck(900, 0, 100, 100))
    << "a cell right of the grid is placed all the same";
  spiel.fabrik->recycleBefehl(s);
}

TEST_F(AngestelltenBefehleTest, SeiteMitUndOhneHintergrundUndIhrRecycling)
{
  CTView & wurzel = spiel.wurzel();
  // Counted beforehand so that the checks are relative and hold whatever views the root already
  // has.
  const std::size_t vorher = wurzel.getUnterViewListe().size();
  CAngestelltenBefehlsSammlung * ohne = seite();
  CAngestelltenBefehlsSammlung * mit = seite("%Ingamemenue%blenden/hintergrund1x3.png");
  ASSERT_EQ(wurzel.getUnterViewListe().size(), vorher + 2);
  // The page with a background was made last, so its background is the newest child of the root.
  // The cast compares the addresses as the list holds them, as IUnterView.
  EXPECT_EQ(wurzel.getUnterViewListe().back(), static_cast<IUnterView *>(mit->getHintergrund()));
  EXPECT_EQ(ohne->getHintergrund(), nullptr);
  EXPECT_TRUE(ohne->getRadioGruppe()->istSichtbar()) << "visible from its construction";
  EXPECT_FALSE(ohne->getLeerSchalter()->istSichtbar());
  EXPECT_TRUE(ohne->getLeerSchalter()->getSchaltZustand()) << "the empty switch is the selected one";

  IAngestelltenBefehl * heben = spiel.fabrik->produziereBefehlLandHeben(ohne, 7, 1);
  IAngestelltenBefehl * senken = spiel.fabrik->produziereBefehlLandSenken(ohne, 8, 1);
  EXPECT_EQ(modus(), SAM_KeinModus) << "placing a command runs none";
  // The page's own empty switch counts as an element of the group too: 1 + 2 commands = 3.
  EXPECT_EQ(ohne->getRadioGruppe()->getAnzahlElemente(), 3);
  // Pages and commands are both products of the factory: two pages and two commands.
  EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), 4);

  // Hiding a page has to reach both its background and its radio group.
  mit->zeige(false);
  EXPECT_FALSE(mit->getHintergrund()->istSichtbar());
  EXPECT_FALSE(mit->getRadioGruppe()->istSichtbar());

  // Resetting the selection switches every command off and runs nothing.
  schalter(heben).setSchaltZustand(true);
  // Proves that switching on really ran the command. Otherwise the empty record further down would
  // say nothing about the reset.
  ASSERT_EQ(modus(), SAM_LandHeben);
  // Created after the switch was turned on, so the mode change that caused is not in the record
  // and whatever turns up in the list comes from the reset.
  CSpielZustandMitschrift mitschrift(*spiel.zustand);
  ohne->setzeAuswahlZurueck();
  EXPECT_FALSE(schalter(heben).getSchaltZustand());
  EXPECT_FALSE(schalter(senken).getSchaltZustand());
  EXPECT_TRUE(mitschrift.liste.empty());

  spiel.fabrik->recycleBefehl(ohne);
  spiel.fabrik->recycleBefehl(mit);
  // A null pointer is accepted and leaves the factory's list alone.
  spiel.fabrik->recycleBefehl(nullptr);
  EXPECT_EQ(wurzel.getUnterViewListe().size(), vorher);
  EXPECT_EQ(spiel.fabrik->getAnzahlProdukte(), 0) << "a recycled page takes its commands out of the list";
}

// Every tool command: the mode it sets, the price its tooltip shows and its pictures.
TEST_F(AngestelltenBefehleTest, WerkzeugBefehleSetzenIhrenModusUndZeigenIhrenPreis)
{
  using F = CAngestelltenBefehlsFabrik;
  using P = KAbPreise;
  const std::string bau = "angestellte/bauarbeiter/";
  const std::string ani = "angestellte/animateur/";
  const std::string ber = "angestellte/berater/";
  const std::string spi = "angestellte/spion/";
  const struct
  {
    // The factory method as a member pointer. All tool commands share the signature page, column,
    // row, which is what lets a single loop cover them.
    TAbProduktion produziere;
    // The tooltip key. The button carries it as the name of its view rectangle, and the text is
    // looked up by it.
    const char * schluessel;
    std::string bild; // below the picture folder
    // Empty and 0 are different cases. Without a value the tooltip's first parameter has to be
    // empty; with 0 it has to be the formatted amount of zero, as for the lock and the rock
    // ground.
    std::optional<int> preis;
    TSpielansichtsModus modus;
  } faelle[] = {
    {&F::produziereBefehlAbreissen, "AnBef_Abreissen", bau + "knopf_baumenue_abreissen.png", {}, SAM_Abreissen},
    {&F::produziereBefehlBauenFortsetzen, "AnBef_BauenFortsetzen", bau + "knopf_baumenue_weiterbauen.png", {}, SAM_GebaeudeWeiterBauen},
    {&F::produziereBefehlStrasseBauen, "AnBef_StrasseBauen", bau + "knopf_baumenue_strassebauen.png", P::mcPreisStrasse, SAM_StrasseBauen},
    {&F::produziereBefehlFusswegBauen, "AnBef_FusswegBauen", bau + "knopf_baumenue_fusswegbauen.png", P::mcPreisFussweg, SAM_FusswegBauen},
    {&F::produziereBefehlKartenStrassenBauen, "AnBef_KartenStrassenBauen", "angestellte/kartenstrassenbauen.png", {}, SAM_KartenStrasseBauen},
    {&F::produziereBefehlSchleuseBauen, "AnBef_SchleuseBauen", bau + "knopf_schleusebauen.png", 0, SAM_SchleuseBauen},
    {&F::produziereBefehlLandHeben, "AnBef_LandHeben", bau + "knopf_baumenue_heben.png", P::mcPreisLandHeben, SAM_LandHeben},
    {&F::produziereBefehlLandSenken, "AnBef_LandSenken", bau + "knopf_baumenue_senken.png", P::mcPreisLandSenken, SAM_LandSenken},
    {&F::produziereBefehlUntergrundZuGrasAendern, "AnBef_UntergrundZuGrasAendern", bau + "knopf_untergrundgras.png", P::mcPreisAenderungZuGras, SAM_UntergrundZuGras},
    {&F::produziereBefehlUntergrundZuErdeAendern, "AnBef_UntergrundZuErdeAendern", bau + "knopf_untergrunderde.png", P::mcPreisAenderungZuErde, SAM_UntergrundZuErde},
    {&F::produziereBefehlUntergrundZuStrandAendern, "AnBef_UntergrundZuStrandAendern", bau + "knopf_untergrundstrand.png", P::mcPreisAenderungZuStrand, SAM_UntergrundZuStrand},
    {&F::produziereBefehlUntergrundZuTopStrandAendern, "AnBef_UntergrundZuTopStrandAendern", bau + "knopf_untergrundtopstrand.png", 0, SAM_UntergrundZuTopStrand},
    {&F::produziereBefehlUntergrundZuFelsAendern, "AnBef_UntergrundZuFelsAendern", bau + "knopf_untergrundfels.png", 0, SAM_UntergrundZuFels},
    {&F::produziereBefehlBaumPflanzen, "AnBef_BaumPflanzen", bau + "knopf_laubbaeume.png", P::mcPreisBaum, SAM_BaumPflanzen},
    {&F::produziereBefehlPalmePflanzen, "AnBef_PalmePflanzen", bau + "knopf_palmen.png", P::mcPreisPalme, SAM_PalmePflanzen},
    {&F::produziereBefehlBuschPflanzen, "AnBef_BuschPflanzen", bau + "knopf_buesche.png", P::mcPreisBusch, SAM_BuschPflanzen},
    {&F::produziereBefehlBaumEntfernen, "AnBef_BaumEntfernen", bau + "knopf_baeumefaellen.png", P::mcPreisAbholzen, SAM_BaumEntfernen},
    {&F::produziereBefehlHungerErhoehen, "AnBef_HungerErhoehen", ani + "knopf_beduerfnis_erhoehung_hunger.png", P::mcKostenFuerBeduerfnisHeben, SAM_HungerErhoehen},
    {&F::produziereBefehlSportErhoehen, "AnBef_SportErhoehen", ani + "knopf_beduerfnis_erhoehung_sport.png", P::mcKostenFuerBeduerfnisHeben, SAM_SportErhoehen},
    {&F::produziereBefehlSpassErhoehen, "AnBef_SpassErhoehen", ani + "knopf_beduerfnis_erhoehung_spass.png", P::mcKostenFuerBeduerfnisHeben, SAM_SpassErhoehen},
    {&F::produziereBefehlAbenteuerErhoehen, "AnBef_AbenteuerErhoehen", ani + "knopf_beduerfnis_erhoehung_abenteuer.png", P::mcKostenFuerBeduerfnisHeben, SAM_AbenteuerErhoehen},
    {&F::produziereBefehlErholungErhoehen, "AnBef_ErholungErhoehen", ani + "knopf_beduerfnis_erhoehung_Erholung.png", P::mcKostenFuerBeduerfnisHeben, SAM_ErholungErhoehen},
    {&F::produziereBefehlHungerSenken, "AnBef_HungerSenken", ani + "knopf_beduerfnis_senken_hunger.png", P::mcKostenFuerBeduerfnisSenken, SAM_HungerSenken},
    {&F::produziereBefehlSportSenken, "AnBef_SportSenken", ani + "knopf_beduerfnis_senken_sport.png", {}, SAM_SportSenken},
    {&F::produziereBefehlSpassSenken, "AnBef_SpassSenken", ani + "knopf_beduerfnis_senken_spass.png", P::mcKostenFuerBeduerfnisSenken, SAM_SpassSenken},
    {&F::produziereBefehlAbenteuerSenken, "AnBef_AbenteuerSenken", ani + "knopf_beduerfnis_senken_abenteuer.png", P::mcKostenFuerBeduerfnisSenken, SAM_AbenteuerSenken},
    {&F::produziereBefehlErholungSenken, "AnBef_ErholungSenken", ani + "knopf_beduerfnis_senken_erholung.png", P::mcKostenFuerBeduerfnisSenken, SAM_ErholungSenken},
    {&F::produziereBefehlGebaeudeStillegen, "AnBef_GebaeudeStillegen", ber + "knopf_stilllegen.png", P::mcKostenFuerStillegen, SAM_GebaeudeStillegen},
    {&F::produziereBefehlStillegenAufheben, "AnBef_StillegenAufheben", ber + "knopf_inbetrieb.png", P::mcKostenFuerStillegenAufheben, SAM_GebaeudeStillegenAufheben},
    {&F::produziereBefehlPreisNiveauHeben, "AnBef_PreisNiveauHeben", ber + "knopf_preisheben.png", P::mcKostenFuerPreisHeben, SAM_PreisNiveauHeben},
    {&F::produziereBefehlPreisNiveauSenken, "AnBef_PreisNiveauSenken", ber + "knopf_preissenken.png", P::mcKostenFuerPreisSenken, SAM_PreisNiveauSenken},
    {&F::produziereBefehlWerbungAllgemein, "AnBef_WerbungAllgemein", ber + "knopf_werbung_allgemein.png", P::mcKostenFuerWerbungAllgemein, SAM_WerbungAllgemein},
    {&F::produziereBefehlWerbungFamilie, "AnBef_WerbungFamilie", ber + "knopf_werbung_familie.png", P::mcKostenFuerWerbungFamilie, SAM_WerbungFamilie},
    {&F::produziereBefehlWerbungFitness, "AnBef_WerbungFitness", ber + "knopf_werbung_fitness.png", P::mcKostenFuerWerbungFitness, SAM_WerbungFitness},
    {&F::produziereBefehlWerbungKultur, "AnBef_WerbungKultur", ber + "knopf_werbung_kultur.png", P::mcKostenFuerWerbungKultur, SAM_WerbungKultur},
    {&F::produziereBefehlWerbungSzene, "AnBef_WerbungSzene", ber + "knopf_werbung_szene.png", P::mcKostenFuerWerbungSzene, SAM_WerbungSzene},
    {&F::produziereBefehlGebaeudeAusspionieren, "AnBef_GebaeudeAusspionieren", spi + "schalter_spionieren.png", P::mcKostenFuerGebaeudeAusspionieren, SAM_GebaeudeAusspionieren},
    {&F::produziereBefehlGebaeudeWegbomben, "AnBef_GebaeudeWegbomben", "angestellte/gebaeude_wegbomben.png", {}, SAM_Sabotieren},
    {&F::produziereBefehlAngestelltenAusschalten, "AnBef_AngestelltenAusschalten", spi + "schalter_sabotage_angestellte.png", P::mcKostenFuerAngestellenAusschalten, SAM_AngestelltenAusschalten},
    {&F::produziereBefehlSpionVerjagen, "AnBef_SpionVerjagen", "/" + spi + "schalter_spion_verjagen.png", P::mcKostenFuerSpionVerjagen, SAM_SpionVerjagen},
    {&F::produziereBefehlWanderbaustelleErrichten, "AnBef_WanderbaustelleErrichten", spi + "schalter_wanderbaustelle.png", {}, SAM_WanderbaustelleErrichten},
    {&F::produziereBefehlUrlauberVerschrecken, "AnBef_UrlauberVerschrecken", spi + "schalter_urlaubsschreck.png", P::mcKostenFuerUrlauberVerschrecken, SAM_UrlauberVerschrecken},
    {&F::produziereBefehlSabotageBeheben, "AnBef_SabotageBeheben", spi + "schalter_sabotage_aufheben.png", P::mcKostenFuerSabotageBeheben, SAM_SabotageBeheben},
    {&F::produziereBefehlSchleuseSabotieren, "AnBef_SchleuseSabotieren", "/" + spi + "schalter_schleuse_sabotieren.png", P::mcKostenFuerSchleuseSabotieren, SAM_SchleuseSabotieren},
  };
  CAngestelltenBefehlsSammlung * s = seite();
  // The command of the row before, null in the first round, needed to see that switching on the
  // next tool turns this one off.
  IAngestelltenBefehl * vorheriger = nullptr;
  int spalte = 0;
  for (const auto & f : faelle)
  {
    SCOPED_TRACE(f.schluessel);
    // The cells are filled row by row: index 11 lands in column 11 % 9 = 2, row 11 / 9 % 4 = 1.
    // The table has more rows than the page's 36 cells, so the final % 4 starts again at the top:
    // index 36 is back in column 0, row 0, on top of the first command. The call goes through
    // get() because standard smart pointers have no ->* operator.
    IAngestelltenBefehl * befehl = (spiel.fabrik.get()->*f.produziere)(s, spalte % 9, spalte / 9 % 4);
    ++spalte;
    CRadioSchalter & sch = schalter(befehl);
    EXPECT_EQ(sch.getViewRechteck().getName(), f.schluessel) << "the tooltip key";
    const std::wstring text = sch.getToolTipText();
    // The key is widened character by character for the comparison. A tooltip that merely repeats
    // its key counts as a missing text.
    EXPECT_NE(text, std::wstring(f.schluessel, f.schluessel + std::string(f.schluessel).size())) << "in the dictionary";
    if (f.preis)
    {
      EXPECT_NE(text.find(Int2Geld(*f.preis)), std::wstring::npos) << "the price stands in the text";
    }
    // The price is checked twice: inside the finished text and here as the bare parameter. For a
    // command without a price the parameter must be empty, which the text search above cannot show
    // because it is skipped then.
    EXPECT_EQ(sch.getToolTipParameter1(), f.preis ? Int2Geld(*f.preis) : std::wstring());
    const std::string name = sch.getGrafikObjekt().getGrafikDateiName().getName();
    // Searched for rather than compared, because the file name may have a folder in front of the
    // part given in the table.
    EXPECT_NE(name.find(f.bild), std::string::npos) << name;
    EXPECT_NE(ufBildName(sch.getGrafikObjektAn()).find("_an.png"), std::string::npos);
    EXPECT_EQ(sch.istSichtbar(), f.modus != SAM_Sabotieren) << "only the bombing switch is hidden";
    // spalte has already moved on, hence the - 1 to get back to the cell of this command. Commands
    // in columns 7 and 8 and in row 3 are expected to report 0, no key.
    EXPECT_EQ(sch.wodurchAngesprochen(), CAngestelltenBefehlsFabrik::getMatrixTaste((spalte - 1) % 9, (spalte - 1) / 9 % 4));

    // Switching on runs the command, and the radio group turns off the tool of the row before.
    // That needs all rows on one page, which is why the page is made outside the loop.
    sch.setSchaltZustand(true);
    EXPECT_EQ(modus(), f.modus);
    if (vorheriger != nullptr)
    {
      EXPECT_FALSE(schalter(vorheriger).getSchaltZustand()) << "one tool of a page at a time";
    }
    vorheriger = befehl;
  }
  spiel.fabrik->recycleBefehl(s);
}

TEST_F(AngestelltenBefehleTest, EntlassenSchicktBeimLoslassenGenauEineEntlassungUndSchliesstDasMenue)
{
  CSaTestVermittler vermittler;
  // Makes the commands sent take effect as well as being recorded. The check that the employee has
  // lost the employer depends on it.
  vermittler.ausfuehren = true;
  CAngestellter & b = angestellter();
  CAngestelltenBefehlsSammlung * s = seite();
  auto * entlassen = dynamic_cast<CAngestelltenBefehlEntlassen *>(spiel.fabrik->produziereBefehlEntlassen(s, 5, 1));
  ASSERT_NE(entlassen, nullptr);
  EXPECT_EQ(entlassen->getKnopf()->getViewRechteck().getName(), "AnBef_Entlassen");
  EXPECT_EQ(abBild(*entlassen->getKnopf()), "knopf_entlassen.png");
  // Opens the menu for the same employee the page was made for, so that there is an open menu and
  // a selection for the dismissal to clear.
  spiel.zustand->oeffneMenueAngestellter(&b);
  ASSERT_EQ(spiel.zustand->getOffenesMenue(), MENUE_Bauarbeiter);

  // true stands for pressing the mouse button, false for letting it go. The two halves are sent
  // separately so that the state in between can be checked.
  spiel.klick(*entlassen->getKnopf(), true);
  EXPECT_TRUE(vermittler.namen.empty()) << "pressing alone does nothing";
  EXPECT_EQ(spiel.zustand->getOffenesMenue(), MENUE_Bauarbeiter);

  spiel.klick(*entlassen->getKnopf(), false);
  // Comparing with a list of one name checks the kind of command and that it was sent once. It has
  // to be fatal, because the next check reads texte[0], which an empty list would not have.
  ASSERT_EQ(vermittler.namen, std::vector<std::string>{"CSimulationsBefehlAngestelltenEntlassen"});
  EXPECT_NE(vermittler.texte[0].find(szText(static_cast<const ISpieler *>(&spiel.lokal()))), std::string::npos)
    << "for the local player: " << vermittler.texte[0];
  EXPECT_FALSE(b.hatArbeitgeber()) << "the dismissal was carried out";
  EXPECT_EQ(spiel.zustand->getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(spiel.zustand->getSelektierterAngestellter(), nullptr);
  spiel.fabrik->recycleBefehl(s);
}

// The window trusts nothing: the dismissal of a staff member the local player does not employ is sent
// all the same and refused by the simulation when it executes.
TEST_F(AngestelltenBefehleTest, EntlassungEinesFremdenWirdVonDerSimulationAbgelehnt)
{
  CSaTestVermittler vermittler;
  vermittler.ausfuehren = true;
  CDummySpieler anderer;
  // A second employee, apart from the one kept by the fixture, so that the employer can be changed
  // here without touching that one.
  CAngestellter & fremd = spiel.bauarbeiter(false);
  fremd.setArbeitgeber(&anderer);
  // Built directly and not with seite(), which would bind the page to the fixture's own employee.
  CAngestelltenBefehlsSammlung * s = spiel.fabrik->produziereBefehlsSammlung(
    &spiel.wurzel(), &fremd, CViewRechteck(CRechteck(0, 0, 900, 400)), 9, 4, "");
  auto * entlassen = dynamic_cast<CAngestelltenBefehlEntlassen *>(spiel.fabrik->produziereBefehlEntlassen(s, 5, 1));
  spiel.druecke(*entlassen->getKnopf());
  // One command was sent, so the refusal did not happen in the window; the unchanged employer
  // checked next shows that it came on execution.
  EXPECT_EQ(vermittler.namen.size(), 1u);
  EXPECT_EQ(fremd.getArbeitgeber(), &anderer);
  spiel.fabrik->recycleBefehl(s);
  // anderer is a local variable and ends with this test, while the employee belongs to the game,
  // which the fixture keeps longer. Without this step the employee would be left with a pointer to
  // a player that no longer exists.
  fremd.setArbeitgeber(nullptr);
}

// The page switch and the event button act on release only; the switch hides the old page with no
// command of it left on and leaves the tool mode alone.
TEST_F(AngestelltenBefehleTest, SeitenWechselUndEreignisKnopf)
{
  CAngestelltenBefehlsSammlung * a = seite();
  CAngestelltenBefehlsSammlung * b = seite();
  // Gives the start position of a real menu: one page visible, the other hidden. Otherwise the
  // later check that b is visible would prove nothing.
  b->zeige(false);
  // The page variables are handed to the switch by address. On release it takes the target from
  // ziel and writes it into aktuell, so both must outlive every click on the button.
  CAngestelltenBefehlsSammlung * aktuell = a;
  CAngestelltenBefehlsSammlung * ziel = b;
  IAngestelltenBefehl * heben = spiel.fabrik->produziereBefehlLandHeben(a, 0, 0);
  auto * wechsel = dynamic_cast<CAngestelltenBefehlSubMenueWechseln *>(spiel.fabrik->produziereBefehlSubMenueWechseln(
    a, "%Ingamemenue%allgemein/knopf_vor.png", "%Ingamemenue%allgemein/knopf_vor_an.png", &aktuell, &ziel, 4, 2,
    "AnBef_Verlassen"));
  // A tool is switched on first, so that the page change has something to turn off and a mode to
  // leave in place.
  schalter(heben).setSchaltZustand(true);
  ASSERT_EQ(modus(), SAM_LandHeben);

  spiel.klick(*wechsel->getKnopf(), true);
  EXPECT_EQ(aktuell, a);
  spiel.klick(*wechsel->getKnopf(), false);
  EXPECT_EQ(aktuell, b);
  EXPECT_FALSE(a->getRadioGruppe()->istSichtbar());
  EXPECT_TRUE(b->getRadioGruppe()->istSichtbar());
  EXPECT_FALSE(schalter(heben).getSchaltZustand());
  EXPECT_EQ(modus(), SAM_LandHeben) << "the tool mode is left as it was";

  CEreignis1<int> ereignis;
  std::vector<int> gefeuert;
  // Stands in for a listener and notes each value received, which shows both how often the event
  // fired and with what.
  CSzTestVerbindung1<int> zeuge([&](int wert) { gefeuert.push_back(wert); });
  ereignis.anmelden(&zeuge);
  // The last argument, 7, is fixed when the button is made and comes back as the event's value on
  // release.
  auto * knopf = dynamic_cast<CAngestelltenBefehlEreignisFeuern *>(spiel.fabrik->produziereBefehlEreignisFeuern(
    b, 3, 2, "%Ingamemenue%allgemein/knopf_zurueck.png", "%Ingamemenue%allgemein/knopf_zurueck_an.png",
    "AnBef_MenueZurueck", ereignis, 7));
  EXPECT_EQ(knopf->getKnopf()->getViewRechteck().getName(), "AnBef_MenueZurueck");
  spiel.klick(*knopf->getKnopf(), true);
  EXPECT_TRUE(gefeuert.empty());
  spiel.klick(*knopf->getKnopf(), false);
  EXPECT_EQ(gefeuert, std::vector<int>{7});
  // Locals are destroyed in reverse order, so the listener goes before the event. Signing it off
  // first keeps the event from holding a pointer to a dead listener.
  ereignis.abmelden(&zeuge);
  spiel.fabrik->recycleBefehl(a);
  spiel.fabrik->recycleBefehl(b);
}

namespace
{
// A building type with a prerequisite whose type has none, both buildable by the local player's kind
// rules, from the shipped types.
struct SAbVoraussetzung
{
  // The type to be built, pointing at the factory's prototype and not owned. Null means that no
  // pair was found, which is what the caller tests.
  const CGebaeudeTyp * typ = nullptr;
  // The type that has to stand first; set together with typ or not at all.
  const CGebaeudeTyp * vorher = nullptr;
};
// Takes the first hotel or attraction with a non-empty prerequisite list and looks among the same
// prototypes for the one whose name equals the first entry. That one must be a hotel or attraction
// without prerequisites of its own. If it does not qualify, the outer loop goes on to the next
// type. With no match at all, both pointers of the result are null.
SAbVoraussetzung abFindeVoraussetzung()
{
  const CGebaeudeFabrik & fabrik = ASimulationsKlientExtern::getGebaeudeFabrikConst();
  for (const CGebaeudeTyp * typ : fabrik.getPrototypListe())
  {
    const auto & liste = typ->getErstBaubarWennGebaeudeVorhandenListe();
    if (liste.empty() || !(typ->istHotel() || typ->istAttraktion()))
      continue;
    for (const CGebaeudeTyp * vorher : fabrik.getPrototypListe())
      if (vorher->getName() == liste.front().getText() && vorher->getErstBaubarWennGebaeudeVorhandenListe().empty() &&
          (vorher->istHotel() || vorher->istAttraktion()))
        return {typ, vorher};
  }
  return {};
}
// First hotel or attraction of the comfort class that needs no other building, or null if there is
// none. Leaving out types with prerequisites matters to the callers: on their buttons a missing
// building must not be a further reason for being grey.
const CGebaeudeTyp * abTypDerKlasse(int klasse)
{
  for (const CGebaeudeTyp * typ : ASimulationsKlientExtern::getGebaeudeFabrikConst().getPrototypListe())
    if ((typ->istHotel() || typ->istAttraktion()) && typ->getKomfortKlasse() == klasse &&
        typ->getErstBaubarWennGebaeudeVorhandenListe().empty())
      return typ;
  return nullptr;
}
} // namespace

TEST_F(AngestelltenBefehleTest, GebaeudeKnopfSetztWerkzeugUndTyp)
{
  // Two different comfort classes guarantee two different types, so the change of the current type
  // can be seen.
  const CGebaeudeTyp * hotel = abTypDerKlasse(3);
  const CGebaeudeTyp * anderes = abTypDerKlasse(4);
  ASSERT_NE(hotel, nullptr);
  ASSERT_NE(anderes, nullptr);
  CAngestelltenBefehlsSammlung * s = seite();
  auto * a = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(spiel.fabrik->produziereBefehlGebaeudeBauen(s, 2, 1, *hotel));
  auto * b = dynamic_cast<CAngestelltenBefehlGebaeudeBauen *>(spiel.fabrik->produziereBefehlGebaeudeBauen(s, 3, 1, *anderes));
  CRadioSchalter & sa = *a->getRadioSchalter();
  EXPECT_EQ(CRechteck(sa.getViewRechteck()), CRechteck(s->getZellenRechteckMitRand(2, 1, 1, 1, false)));
  EXPECT_EQ(sa.getViewRechteck().getName(), "AnBef_GebaeudeBauen");
  EXPECT_EQ(sa.getToolTipParameter1(), CUText(hotel->getName()).getText());
  EXPECT_EQ(sa.getToolTipParameter2(), ufText("- Baupreis:") + L" " + Int2Geld(hotel->getBauPreis()));
  EXPECT_EQ(sa.getToolTipParameter3(), CUText(hotel->getName() + "_beschreibung").getText());
  // The count is that of the player's own buildings of the type, 0 in a new game.
  EXPECT_EQ(sa.getToolTipParameter4(), ufText("Sie besitzen") + L" 0 " + ufText("Gebaeude dieser Art."));
  EXPECT_FALSE(sa.istAusgegraut());

  sa.setSchaltZustand(true);
  EXPECT_EQ(modus(), SAM_GebaeudeBauen);
  // Addresses are compared: the state must refer to the factory's prototype itself, not to a copy.
  EXPECT_EQ(&spiel.zustand->getAktuellerGebaeudeTyp(), hotel);
  // Both buttons set the same mode, so the change shows in the building type and in the first
  // button going off.
  b->getRadioSchalter()->setSchaltZustand(true);
  EXPECT_EQ(&spiel.zustand->getAktuellerGebaeudeTyp(), anderes);
  EXPECT_FALSE(sa.getSchaltZustand());
  spiel.fabrik->recycleBefehl(s);
}

// Greyed by the account and back when it rises; greyed for good by the scenario's comfort limits;
// never greyed in the editor.
TEST_F(AngestelltenBefehleTest, GebaeudeKnopfAusgegrautNachKontoSzenarioUndEditor)
{
  const CGebaeudeTyp * klasse3 = abTypDerKlasse(3);
  const CGebaeudeTyp * klasse4 = abTypDerKlasse(4);
  const CGebaeudeTyp * klasse5 = abTypDerKlasse(5);
  ASSERT_TRUE(klasse3 && klasse4 && klasse5);
  CGeld & konto = spiel.lokal().getKonto();
  CAngestelltenBefehlsSammlung * s = seite();
  // Makes a new button for the type and returns its switch. All of them land in cell (0, 0) on top
  // of each other, which does no harm as they are only asked for their state. The pointers hold
  // until the page is recycled at the end of the test. A button made here shows the state at its
  // creation; those made earlier have to follow later changes by themselves.
  auto grau = [&](const CGebaeudeTyp & typ) {
    return dynamic_cast<CAngestelltenBefehlGebaeudeBauen &>(*spiel.fabrik->produziereBefehlGebaeudeBauen(s, 0, 0, typ))
      .getRadioSchalter();
  };

  // One short of the price, to hit the limit exactly. With a price of 5000 the account holds 4999
  // and the button is grey; taking in 1 makes 5000, which is enough; spending 1 makes it grey
  // again.
  konto.setStartGeld(klasse3->getBauPreis() - 1);
  CRadioSchalter * arm = grau(*klasse3);
  EXPECT_TRUE(arm->istAusgegraut());
  EXPECT_EQ(arm->getToolTipParameter4(), ufText("Sie benoetigen zunaechst mehr Geld!"));
  konto.Einnehmen(1);
  EXPECT_FALSE(arm->istAusgegraut()) << "the account reached the price";
  EXPECT_EQ(arm->getToolTipParameter4(), ufText("Sie besitzen") + L" 0 " + ufText("Gebaeude dieser Art."));
  konto.Ausgeben(1);
  EXPECT_TRUE(arm->istAusgegraut());
  EXPECT_EQ(arm->getToolTipParameter4(), ufText("Sie benoetigen zunaechst mehr Geld!"))
    << "greyed while the page is open, it says why";

  // The account is still one short of the price here, so outside the editor this new button would
  // be grey. The editor has to be switched off again before the scenario cases, where grey buttons
  // are expected.
  CAbEditor editor;
  EXPECT_FALSE(grau(*klasse3)->istAusgegraut()) << "the editor greys nothing";
  editor.aus();

  // Enough money for the buildings, so that in the cases below the scenario is the one remaining
  // reason for a grey button.
  konto.setStartGeld(10000000);
  ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
  // A copy of the scenario in force, because the loop replaces the object held by the parameters.
  // It stays null if there was none, and then null is handed back at the end.
  std::unique_ptr<CSzenarioBeschreibung> vorher;
  if (parameter.getSzenarioBeschreibung() != nullptr)
    vorher = std::make_unique<CSzenarioBeschreibung>(*parameter.getSzenarioBeschreibung());
  const struct
  {
    // Appended to the end of the otherwise identical scenario text. The first entry leaves comfort
    // class 3, the second classes 3 and 4, and without an entry class 5 can be built as well.
    const char * schalter;
    bool klasse4Grau, klasse5Grau;
  } faelle[] = {{"# NurKomfortStufe3Baubar", true, true}, {"# KomfortStufe3und4Baubar", false, true}, {"", false, false}};
  for (const auto & f : faelle)
  {
    std::istringstream ein(std::string("TypFreiesSpiel \"Insel\" \"Eine Insel\" \"Baue ein Hotel\" insel.map "
                                       "%Szenarien%insel.png { UrlauberKomfort3 40 Flugtage { Mo 1 } } Gold Siegbedingungen: { } "
                                       "Silber Siegbedingungen: { } Bronze Siegbedingungen: { } { } ") +
                           f.schalter);
    // The parameters receive a bare new object, and at the end the released copy, so ownership
    // passes to them in both cases.
    parameter.setSzenarioBeschreibung(new CSzenarioBeschreibung(ein));
    CRadioSchalter * vier = grau(*klasse4);
    CRadioSchalter * fuenf = grau(*klasse5);
    EXPECT_EQ(vier->istAusgegraut(), f.klasse4Grau) << f.schalter;
    EXPECT_EQ(fuenf->istAusgegraut(), f.klasse5Grau) << f.schalter;
    // For a forbidden type the sentence replaces the usual tooltip key as the name of the
    // rectangle.
    EXPECT_EQ(fuenf->getViewRechteck().getName(),
              f.klasse5Grau ? "Das Gebaeude ist in diesem Szenario nicht baubar" : "AnBef_GebaeudeBauen");
    EXPECT_NE(fuenf->getToolTipText().find(CUText(klasse5->getName()).getText()), std::wstring::npos)
      << "the player reads which building it is, also where the scenario forbids it";
    // A booking makes the buttons check their state again. A button greyed for lack of money may
    // come back then, one greyed by the scenario must not.
    konto.Einnehmen(1);
    EXPECT_EQ(fuenf->istAusgegraut(), f.klasse5Grau) << "the scenario's limit holds whatever the account";
  }
  parameter.setSzenarioBeschreibung(vorher.release());
  spiel.fabrik->recycleBefehl(s);
}

// A missing prerequisite greys the button with its name; placing it for the local player brings the
// button back, while another player's building only refreshes the text.
TEST_F(AngestelltenBefehleTest, GebaeudeKnopfKommtZurueckWennDieVoraussetzungSteht)
{
  const SAbVoraussetzung v = abFindeVoraussetzung();
  if (v.typ == nullptr)
    GTEST_SKIP() << "no shipped type with a prerequisite";
  CAngestelltenBefehlsSammlung * s = seite();
  CRadioSchalter & knopf =
    *dynamic_cast<CAngestelltenBefehlGebaeudeBauen &>(*spiel.fabrik->produziereBefehlGebaeudeBauen(s, 0, 0, *v.typ))
       .getRadioSchalter();
  EXPECT_TRUE(knopf.istAusgegraut());
  // The tooltip names the first entry of the prerequisite list, the same one the pair was chosen
  // by.
  EXPECT_EQ(knopf.getToolTipParameter4(),
            ufText("Sie benoetigen zunaechst:") + L" " + CUText(v.typ->getErstBaubarWennGebaeudeVorhandenListe().front()).getText());

  CDummySpieler anderer;
  CMap::TVeraenderungsListe veraenderungen;
  const CKoordinate fremdesFeld(20, 20);
  IGebaeude * fremd = CGebaeudePlatzierung::platziere("Test", v.vorher, &fremdesFeld, true, &anderer, veraenderungen);
  ASSERT_NE(fremd, nullptr);
  // The building was placed directly and not by the player's command, so the event for a new
  // building is raised by hand here. The buttons learn of the building through it.
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(*fremd);
  EXPECT_TRUE(knopf.istAusgegraut()) << "another player's building changes nothing";

  const CKoordinate feld(40, 40);
  IGebaeude * eigenes = CGebaeudePlatzierung::platziere("Test", v.vorher, &feld, true, &spiel.lokal(), veraenderungen);
  ASSERT_NE(eigenes, nullptr);
  CSimulationsBefehlSpielerPlatziertGebaeudeTyp::ausloesenEreignisNeuesGebaeude(*eigenes);
  EXPECT_FALSE(knopf.istAusgegraut());
  // The count is for the button's own type, not the prerequisite, so it is still 0 although the
  // player now owns a building.
  EXPECT_EQ(knopf.getToolTipParameter4(), ufText("Sie besitzen") + L" 0 " + ufText("Gebaeude dieser Art."));

  // With the building it needs in hand, only the money can be missing, on an open page as on a new one.
  CGeld & konto = spiel.lokal().getKonto();
  konto.setStartGeld(v.typ->getBauPreis());
  // Brings the account to the price less 1 by a booking while the button is already there, so the
  // open button has to notice the change itself.
  konto.Ausgeben(1);
  EXPECT_TRUE(knopf.istAusgegraut());
  EXPECT_EQ(knopf.getToolTipParameter4(), ufText("Sie benoetigen zunaechst mehr Geld!"));
  // A second button, in the next cell, made when the money is already short. It must reach the
  // same state and text at its creation as the first one did by following the change.
  CRadioSchalter & neu =
    *dynamic_cast<CAngestelltenBefehlGebaeudeBauen &>(*spiel.fabrik->produziereBefehlGebaeudeBauen(s, 1, 0, *v.typ))
       .getRadioSchalter();
  EXPECT_TRUE(neu.istAusgegraut());
  EXPECT_EQ(neu.getToolTipParameter4(), ufText("Sie benoetigen zunaechst mehr Geld!"));
  spiel.fabrik->recycleBefehl(s);
}

// In the savanna the safari buildings go only into a national park, and their buttons say so before
// the player picks one; on the beach no button says it. Every type of the factory, in both settings.
TEST_F(AngestelltenBefehleTest, GebaeudeKnopfSagtWennNurImNationalparkBaubar)
{
  ASimulationsParameter & parameter = ASimulationsParameterKlient::getSimulationsParameter();
  // Puts the world back when the test is left, also when the fatal check in the loop returns
  // early. It holds a clone, because the parameters' own world is replaced in the loop, and hands
  // that clone over to them in its destructor. Being a local of the test, it does so while the
  // fixture's game still exists.
  struct SZurueck
  {
    ASimulationsParameter & parameter;
    IUrlaubsWelt * welt;
    ~SZurueck()
    {
      parameter.setUrlaubsWelt(welt);
      CDateiName::setWeltenPfad("");
    }
  } zurueck{parameter, parameter.getUrlaubsWelt()->clone()};
  // So much money that the hint about too little of it cannot take the place of the text looked
  // for in the fourth parameter.
  spiel.lokal().getKonto().setStartGeld(100000000);
  const std::wstring wort = CUText("Nur im Nationalpark baubar").getText();
  for (const char * welt : {"SafariWelt", "StrandWelt"})
  {
    parameter.setUrlaubsWelt(CUrlaubsWelt::newUrlaubsWelt(welt));
    ASSERT_NE(ASimulationsParameterKlient::getUrlaubsWelt(), nullptr) << welt;
    const bool savanne = std::string(welt) == "SafariWelt";
    int markiert = 0;
    for (const CGebaeudeTyp * typ : ASimulationsKlientExtern::getGebaeudeFabrikConst().getPrototypListe())
    {
      // A page for each type, recycled at the end of the round, so buttons do not pile up and none
      // outlives the world it was made in.
      CAngestelltenBefehlsSammlung * s = seite();
      auto & knopf =
        *dynamic_cast<CAngestelltenBefehlGebaeudeBauen &>(*spiel.fabrik->produziereBefehlGebaeudeBauen(s, 0, 0, *typ))
           .getRadioSchalter();
      // rfind with position 0 tries the start of the text alone, so this asks whether the hint
      // comes first; more text may follow it.
      const bool sagtEs = knopf.getToolTipParameter4().rfind(wort, 0) == 0;
      EXPECT_EQ(sagtEs, savanne && typ->istWeltenSpezifisch()) << welt << ": " << typ->getName();
      markiert += sagtEs ? 1 : 0;
      spiel.fabrik->recycleBefehl(s);
    }
    if (savanne)
    {
      // A lower limit against an empty success: if no type counted as specific to the world, the
      // comparison in the loop would hold for every type without a single button carrying the
      // hint.
      EXPECT_GE(markiert, 3) << "Jeep-Safari, Reitstall and Aussichtsplattform at least";
    }
  }
}

#include "agents/buildings/tests/SiegFensterTestHilfen.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "gui/framework/views/CGUITakt.h"
#include "simulation/core/CZeit.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace
{
// Books an advisor expense on the player's finance statistics: the balance since the start falls.
void siegFensterAusgabe(ISpieler & spieler, std::uint32_t betrag)
{
  const_cast<CAngestelltenStatistik &>(spieler.getAngestelltenStatistik())
    .bucheAusgabeAngestellter(&spieler, "Berater", betrag);
}

// Loads the shipped German dictionary for the rest of the test; the destructor drops it again.
struct SDeutscheTexte
{
  SDeutscheTexte()
  {
    CUebersetzer::reset();
    const std::string einstellungen = CDateiName(std::string("%ConfigDir%")).getName();
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer("TexteDeutsch");
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", einstellungen);
  }
  ~SDeutscheTexte() { CUebersetzer::reset(); }
  SDeutscheTexte(const SDeutscheTexte &) = delete;
  SDeutscheTexte & operator=(const SDeutscheTexte &) = delete;
};

// The picture a button draws now: the on picture while it is on.
std::string siegFensterGezeigt(CGrundKnopf & knopf)
{
  const IGrafikObjekt * bild = knopf.getSchaltZustand() && knopf.getGrafikObjektAn() != nullptr
                                 ? knopf.getGrafikObjektAn()
                                 : &knopf.getGrafikObjekt();
  const std::string & name = bild->getGrafikDateiName().getName();
  return name.substr(name.find_last_of('/') + 1);
}

std::wstring siegFensterErfuellung(int erfuellt, int gesamt)
{
  return std::to_wstring(erfuellt) + L" " + sfText("SB_VorherigeKategorie_Erfuellung1") + L" " +
         std::to_wstring(gesamt) + L" " + sfText("SB_VorherigeKategorie_Erfuellung2");
}
} // namespace

// The three scenario pages over one set of cups: Bronze holds four conditions (met, not yet met, out of
// reach, balance), Silber two, Gold none. Rows, boxes, the lower-cup row and its figures; then the
// flag of the silver set counts, a later refresh switches a condition's box off again but neither the
// lower-cup box nor a red highlight.
TEST(SiegFensterTest, SzenarioSeitenZeilenKaestchenUndNiedrigererPokal)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Szenario);
  ASSERT_TRUE(spiel.gestartet);
  spiel.setze("Bronze", "Hoechstzeit = 50 Spielzeit = 50 Hoechstzeit = 0 Bilanzsumme = 0");
  spiel.setze("Silber", "Hoechstzeit = 50 Bilanzsumme = 0");
  spiel.setze("Gold", "");
  const CViewRechteck rechteck(CRechteck(0, 0, 400, 300));
  auto bronze = std::make_unique<CSiegUnterMenue>(rechteck, "Bronze");
  auto silber = std::make_unique<CSiegUnterMenue>(rechteck, "Silber");
  auto gold = std::make_unique<CSiegUnterMenue>(rechteck, "Gold");
  using Z = CSiegFensterTestZugang;

  // Bronze: four condition rows, no lower cup.
  for (int r = 1; r <= 4; ++r)
    ASSERT_NE(Z::box(*bronze, r), nullptr) << r;
  EXPECT_EQ(Z::bedingung(*bronze, 2), spiel.satz("Bronze").getNtSiegBedingung(1)->getSiegBedingungBeschreibung());
  const bool an[] = {true, false, false, true};
  const bool rot[] = {false, false, true, false};
  for (int r = 1; r <= 4; ++r)
  {
    EXPECT_EQ(Z::box(*bronze, r)->getSchaltZustand(), an[r - 1]) << r;
    EXPECT_EQ(Z::box(*bronze, r)->istGeHighLighted(), rot[r - 1]) << r;
    EXPECT_FALSE(Z::box(*bronze, r)->getWillDieEingabeHaben()) << "display only";
  }

  // Silber: its two rows and the bronze row; Bronze is not met, so its row is off and, out of reach, red.
  EXPECT_NE(Z::box(*silber, 2), nullptr);
  EXPECT_EQ(Z::box(*silber, 3), nullptr);
  EXPECT_EQ(Z::bedingung(*silber, 4), sfText("SB_VorherigeKategorie_Bedingung1") + L" " + sfText("Bronze") + L" " +
                                        sfText("SB_VorherigeKategorie_Bedingung2"));
  EXPECT_EQ(Z::erfuellung(*silber, 4), siegFensterErfuellung(2, 4));
  EXPECT_FALSE(Z::box(*silber, 4)->getSchaltZustand());
  EXPECT_TRUE(Z::box(*silber, 4)->istGeHighLighted());

  // Gold has no conditions of its own: only the silver row, two silver conditions plus the silver
  // set's bronze flag make three.
  for (int r = 1; r <= 3; ++r)
    EXPECT_EQ(Z::box(*gold, r), nullptr) << r;
  EXPECT_EQ(Z::erfuellung(*gold, 4), siegFensterErfuellung(2, 3));
  EXPECT_FALSE(Z::box(*gold, 4)->getSchaltZustand());
  EXPECT_FALSE(spiel.satz("Silber").istVorherigeSiegKategorieErfuellt(spiel.lokal())) << "the page sets no flag";

  // The daily check gives the local player the silver set's flag: three of three.
  spiel.satz("Silber").setVorherigeSiegKategorieErfuellt(true, spiel.lokal());
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_EQ(Z::erfuellung(*gold, 4), siegFensterErfuellung(3, 3));
  EXPECT_TRUE(Z::box(*gold, 4)->getSchaltZustand());

  // Spending turns the balance negative: the balance boxes go off, the silver row of gold stays on.
  siegFensterAusgabe(*spiel.lokal(), 100);
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_FALSE(Z::box(*bronze, 4)->getSchaltZustand());
  EXPECT_EQ(Z::erfuellung(*gold, 4), siegFensterErfuellung(2, 3));
  EXPECT_TRUE(Z::box(*gold, 4)->getSchaltZustand());
  EXPECT_TRUE(Z::box(*bronze, 3)->istGeHighLighted());

  // The rows made stay the rows freed, also after the sets changed.
  spiel.setze("Bronze", "");
  spiel.setze("Gold", "Hoechstzeit = 50 Hoechstzeit = 50 Hoechstzeit = 50");
  bronze.reset();
  gold.reset();
  silber.reset();
}

// The window in a scenario game opens on the bronze tab; its overview has a box per condition and a
// lower-cup box on gold and silver. Bronze without conditions is met at once; Gold without
// conditions needs the silver count of the local player and a silver winner. An unreachable cup
// turns red; clicks change nothing.
TEST(SiegFensterTest, FensterImSzenarioErsterReiterUndPokale)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Szenario);
  ASSERT_TRUE(spiel.gestartet);
  spiel.setze("Bronze", "");
  spiel.setze("Silber", "Hoechstzeit = 50 Spielzeit = 50");
  spiel.setze("Gold", "");
  auto fenster = std::make_unique<CSiegMenue>();
  using Z = CSiegFensterTestZugang;
  EXPECT_FALSE(fenster->istMehrspielerAnsicht());
  EXPECT_EQ(Z::ueberschrift(*fenster).getText(), sfText("Missionsstatus"));
  for (int tab = 1; tab <= 3; ++tab)
  {
    auto * seite = dynamic_cast<CSiegUnterMenue *>(fenster->getSeite(tab));
    ASSERT_NE(seite, nullptr) << tab;
    EXPECT_EQ(seite->getKategorie(), std::string(tab == 1 ? "Gold" : tab == 2 ? "Silber" : "Bronze"));
    EXPECT_EQ(seite->istSichtbar(), tab == 3) << tab;
  }

  EXPECT_EQ(Z::box(*fenster, 2, 1), nullptr) << "Bronze has no conditions";
  EXPECT_NE(Z::box(*fenster, 1, 2), nullptr);
  EXPECT_EQ(Z::box(*fenster, 1, 3), nullptr);
  EXPECT_NE(Z::box(*fenster, 1, 4), nullptr);
  EXPECT_NE(Z::box(*fenster, 0, 4), nullptr);
  EXPECT_EQ(Z::box(*fenster, 0, 1), nullptr);
  EXPECT_TRUE(Z::pokal(*fenster, 2)->getSchaltZustand()) << "no conditions: met at the first refresh";
  EXPECT_FALSE(Z::pokal(*fenster, 1)->getSchaltZustand());
  EXPECT_FALSE(Z::pokal(*fenster, 0)->getSchaltZustand());

  // Silber met by the local player's count (both conditions and the flag): Gold's box and cup follow
  // as soon as the silver set names a winner.
  spiel.setze("Silber", "Hoechstzeit = 50");
  spiel.satz("Silber").setVorherigeSiegKategorieErfuellt(true, spiel.lokal());
  spiel.bedingungen().sindSiegbedingungenErfuellt("Silber");
  EXPECT_TRUE(Z::gold(*fenster, 0));
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_TRUE(Z::box(*fenster, 0, 4)->getSchaltZustand());
  EXPECT_TRUE(Z::pokal(*fenster, 0)->getSchaltZustand());
  EXPECT_FALSE(Z::gold(*fenster, 2)) << "Bronze has no lower cup";

  // A cup out of reach is red for good; the switches take no clicks.
  spiel.setze("Bronze", "Hoechstzeit = 0");
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_TRUE(Z::pokal(*fenster, 2)->istGeHighLighted());
  spiel.setze("Bronze", "");
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_TRUE(Z::pokal(*fenster, 2)->istGeHighLighted());
  for (int k = 0; k < 3; ++k)
    EXPECT_FALSE(Z::pokal(*fenster, k)->getWillDieEingabeHaben()) << k;

  // Teardown frees the boxes it made, not those the changed sets would suggest.
  spiel.setze("Gold", "Hoechstzeit = 50 Hoechstzeit = 50");
  fenster.reset();
}

// In a free game every tab shows the comparison: rows for the players there with their colour icons,
// the bronze targets (the later of two time conditions wins), money and counts in the
// player's colour; equal points name no leader; the clock refreshes every 20 ticks.
TEST(SiegFensterTest, VergleichImFreienSpiel)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Einzelspieler);
  ASSERT_TRUE(spiel.gestartet);
  spiel.setze("Bronze", "Spielzeit = 10 Urlauber = N 0 J 100 Hoechstzeit = 20 Bilanzsumme = 5000");
  ASSERT_EQ(spiel.satz("Bronze").getAnzahlSiegBedingungen(), 4u);
  CNetzwerkSpieler * zweiter = CNetzwerkSpieler::newNetzwerkSpieler(5); // freed with the game
  zweiter->setName("Zweiter");
  auto fenster = std::make_unique<CSiegMenue>();
  using Z = CSiegFensterTestZugang;
  ASSERT_TRUE(fenster->istMehrspielerAnsicht());
  auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(3));
  ASSERT_NE(seite, nullptr);
  for (int tab = 1; tab <= 2; ++tab)
    EXPECT_NE(dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(tab)), nullptr);

  EXPECT_EQ(Z::name(*seite, 0)->getText(), CUText(spiel.lokal()->getNamen()).getText());
  EXPECT_EQ(Z::name(*seite, 1)->getText(), CUText(zweiter->getNamen()).getText());
  EXPECT_EQ(Z::punkte(*seite, 1)->getTextFarbe(), zweiter->getFarbe());
  EXPECT_EQ(Z::name(*seite, 2), nullptr);
  EXPECT_EQ(Z::bilanz(*seite, 3), nullptr);
  const char * ikonen[] = {"ikon_spieler_gelb.png", "ikon_spieler_rot.png", "ikon_spieler_gruen.png",
                           "ikon_spieler_blau.png"};
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(gfBild(*Z::farbe(*seite, i)), ikonen[i]) << i;
  EXPECT_EQ(Z::farbe(*seite, 2), nullptr);
  const CSiegBedingungen & bronze = spiel.satz("Bronze");
  EXPECT_EQ(Z::maxDauer(*seite), bronze.getNtSiegBedingung(2)->getSiegBedingungBeschreibung());
  EXPECT_EQ(Z::urlauberZiel(*seite), bronze.getNtSiegBedingung(1)->getSiegBedingungBeschreibung());
  EXPECT_EQ(Z::bilanzZiel(*seite), bronze.getNtSiegBedingung(3)->getSiegBedingungBeschreibung());

  // Both players have no guests: equal points, nobody leads; the local player is yellow.
  EXPECT_EQ(gfBild(*Z::fuehrenderFarbe(*fenster)), "-");
  EXPECT_EQ(Z::fuehrenderText(*fenster), sfText("Fuehrender Spieler: keiner"));
  EXPECT_NE(Z::fuehrenderText(*fenster), sfText("Fuehrender Spieler:"));
  EXPECT_EQ(gfBild(*Z::eigeneFarbe(*fenster)), "ikon_spieler_gelb.png");

  // Money as money, counts as plain numbers; the clock brings a change within 20 ticks.
  EXPECT_EQ(Z::bilanz(*seite, 0)->getText(), Int2Geld(0));
  EXPECT_EQ(Z::urlauber(*seite, 0)->getText(), L"0");
  siegFensterAusgabe(*spiel.lokal(), 1500);
  CGUITakt & takt = spiel.manager->getTaktManager();
  for (int i = 0; i < 20; ++i)
    takt.schritt();
  EXPECT_EQ(Z::bilanz(*seite, 0)->getText(), Int2Geld(-1500));
  EXPECT_EQ(Z::punkte(*seite, 0)->getText(), L"0") << "guests count first in this bronze set";
  fenster.reset();
}

// A player strictly ahead leads, with his colour beside the label.
TEST(SiegFensterTest, FuehrendIstNurWerVorneLiegt)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Einzelspieler);
  ASSERT_TRUE(spiel.gestartet);
  spiel.setze("Bronze", "Bilanzsumme = 5000");
  CNetzwerkSpieler * zweiter = CNetzwerkSpieler::newNetzwerkSpieler(5); // freed with the game
  zweiter->setName("Zweiter");
  siegFensterAusgabe(*spiel.lokal(), 1500);
  ASSERT_GT(spiel.bedingungen().getPunktZahl(zweiter), spiel.bedingungen().getPunktZahl(spiel.lokal()));
  auto fenster = std::make_unique<CSiegMenue>();
  using Z = CSiegFensterTestZugang;
  EXPECT_EQ(gfBild(*Z::fuehrenderFarbe(*fenster)), "ikon_spieler_rot.png");
  EXPECT_EQ(Z::fuehrenderText(*fenster), sfText("Fuehrender Spieler:"));
}

// A player who leaves a network game keeps his row and his colour, marked as gone in white, on a line
// of its own under his row; a seat closed from the start has no row: the players after it move up,
// each with his own seat's icon.
TEST(SiegFensterTest, WerDasSpielVerlaesstBehaeltSeineZeile)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Einzelspieler);
  ASSERT_TRUE(spiel.gestartet);
  CNetzwerkSpieler * gast = CNetzwerkSpieler::newNetzwerkSpieler(77);
  gast->setName("Gast");
  ASpieler::erstelle<CDummySpieler>(); // a closed seat, freed with the game
  CNetzwerkSpieler * vierter = CNetzwerkSpieler::newNetzwerkSpieler(78);
  vierter->setName("Vierter");
  auto fenster = std::make_unique<CSiegMenue>();
  using Z = CSiegFensterTestZugang;
  auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(3));
  ASSERT_NE(seite, nullptr);
  const std::uint32_t farbe = gast->getFarbe();
  CNetzwerkSpieler::deleteNetzwerkSpieler(77);
  CGUITakt & takt = spiel.manager->getTaktManager();
  for (int i = 0; i < 20; ++i)
    takt.schritt();
  ASSERT_NE(Z::name(*seite, 1), nullptr);
  EXPECT_EQ(Z::name(*seite, 1)->getText(), L"Gast");
  EXPECT_EQ(Z::name(*seite, 1)->getTextFarbe(), farbe);
  // The mark reads as the page does: in a size near the row's, in white whatever the player's colour,
  // in a place of its own; his name, balance, guests and points stay to be read beside it.
  ASSERT_NE(Z::verlassen(*seite, 1), nullptr);
  EXPECT_TRUE(Z::verlassen(*seite, 1)->istSichtbar());
  EXPECT_EQ(Z::verlassen(*seite, 1)->getText(), CSiegUnterMenueMultiPlayer::mcOhneSpielerMarke);
  EXPECT_GE(Z::verlassen(*seite, 1)->getSchriftGroesse() * 3, Z::bilanz(*seite, 0)->getSchriftGroesse() * 2);
  EXPECT_EQ(Z::verlassen(*seite, 1)->getTextFarbe(), 0xFFFFFFFFu);
  const CTextFeld & marke = *Z::verlassen(*seite, 1);
  for (CTextFeld * feld : {Z::name(*seite, 1), Z::bilanz(*seite, 1), Z::urlauber(*seite, 1), Z::punkte(*seite, 1)})
  {
    EXPECT_TRUE(feld->istSichtbar());
    EXPECT_FALSE(feld->getText().empty());
    const bool getrennt = feld->getPositionX() + feld->getBreite() <= marke.getPositionX() ||
                          marke.getPositionX() + marke.getBreite() <= feld->getPositionX() ||
                          feld->getPositionY() + feld->getHoehe() <= marke.getPositionY() ||
                          marke.getPositionY() + marke.getHoehe() <= feld->getPositionY();
    EXPECT_TRUE(getrennt) << CHelfer::wstring2string(feld->getText()) << " lies under the mark";
  }
  EXPECT_EQ(Z::verlassen(*seite, 0), nullptr);
  ASSERT_NE(Z::name(*seite, 2), nullptr);
  EXPECT_EQ(Z::name(*seite, 2)->getText(), L"Vierter");
  EXPECT_EQ(Z::name(*seite, 2)->getTextFarbe(), vierter->getFarbe());
  EXPECT_EQ(gfBild(*Z::farbe(*seite, 2)), "ikon_spieler_blau.png");
  EXPECT_EQ(Z::name(*seite, 3), nullptr);
  EXPECT_EQ(Z::farbe(*seite, 3), nullptr);
  EXPECT_EQ(Z::name(*seite, 0)->getText(), CUText(spiel.lokal()->getNamen()).getText());
  fenster.reset();
}

// A game saved while a player other than the first leads, and loaded again from that file: the window
// names the same player as before the save, by his seat's colour, and he is the one with the most points. All real players
// stand below zero, so a seat closed from the start, untouched at 0, must not pass for the leader.
TEST(SiegFensterTest, NachDemLadenFuehrtDerselbeSpieler)
{
  const char * ikonen[] = {"ikon_spieler_gelb.png", "ikon_spieler_rot.png", "ikon_spieler_gruen.png",
                           "ikon_spieler_blau.png"};
  struct SFall
  {
    int spieler;     // seats, the local player's first
    int vorne;       // the leader's seat, from 0
    int geschlossen; // a seat closed from the start, or -1
    bool netzwerk;   // the map of a network game, else of a free game
  };
  for (const SFall fall : {SFall{2, 1, -1, false}, SFall{3, 2, -1, false}, SFall{3, 1, 2, true},
                           SFall{4, 3, 1, true}, SFall{4, 2, 3, false}})
  {
    SCOPED_TRACE(std::to_string(fall.spieler) + " seats, seat " + std::to_string(fall.vorne) + " leads, seat " +
                 std::to_string(fall.geschlossen) + " closed");
    CSiegFensterSpiel spiel(fall.netzwerk ? CSiegFensterSpiel::EArt::Netzwerk : CSiegFensterSpiel::EArt::Einzelspieler);
    ASSERT_TRUE(spiel.gestartet);
    spiel.setze("Bronze", "Bilanzsumme = 5000");
    // Seats beyond the local player's, freed with the game.
    for (int sitz = 1; sitz < fall.spieler; ++sitz)
      if (sitz == fall.geschlossen)
        ASpieler::erstelle<CDummySpieler>();
      else
        CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(40 + sitz))->setName("Sitz" + std::to_string(sitz));
    // Every real player spends, the leader least, the others each a different sum.
    for (int sitz = 0; sitz < fall.spieler; ++sitz)
      if (sitz != fall.geschlossen)
        siegFensterAusgabe(*ASpieler::getSpielerMitDerNummer(sitz + 1),
                           static_cast<std::uint32_t>(sitz == fall.vorne ? 500 : 1000 + 300 * sitz));
    using Z = CSiegFensterTestZugang;
    // What the window named before the save.
    std::string vorher;
    {
      auto fenster = std::make_unique<CSiegMenue>();
      EXPECT_EQ(Z::fuehrenderText(*fenster), sfText("Fuehrender Spieler:")) << "before the save";
      vorher = gfBild(*Z::fuehrenderFarbe(*fenster));
      EXPECT_EQ(vorher, ikonen[fall.vorne]) << "before the save";
    }
    const std::string pfad = (std::filesystem::current_path() / "fuehrend.sav").string();
    ASSERT_TRUE(CSLSimulation::speichereSpielstandUnter(pfad));
    ASSERT_TRUE(CSLSimulation::ladeSpielstandVon(pfad));

    ASSERT_EQ(ASpieler::getSpielerListe().size(), static_cast<std::size_t>(fall.spieler));
    ISpieler * bester = nullptr;
    for (ISpieler * spieler : ASpieler::getSpielerListe())
      if (!spieler->istDummySpieler() &&
          (bester == nullptr || spiel.bedingungen().getPunktZahl(spieler) > spiel.bedingungen().getPunktZahl(bester)))
        bester = spieler;
    ASSERT_NE(bester, nullptr);
    EXPECT_EQ(bester->getSpielerNummer(), fall.vorne);
    auto fenster = std::make_unique<CSiegMenue>();
    EXPECT_EQ(Z::fuehrenderText(*fenster), sfText("Fuehrender Spieler:"));
    EXPECT_EQ(gfBild(*Z::fuehrenderFarbe(*fenster)), vorher) << "another leader after the load";
    EXPECT_EQ(gfBild(*Z::fuehrenderFarbe(*fenster)), ikonen[fall.vorne]);
    EXPECT_EQ(gfBild(*Z::eigeneFarbe(*fenster)), ikonen[0]);
    fenster.reset();
  }
}

// With the shipped dictionary the lower cup's row reads as one sentence: its second part is the full
// stop alone and follows the cup's name without a space.
TEST(SiegFensterTest, NiedrigererPokalIstEinSatz)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Szenario);
  ASSERT_TRUE(spiel.gestartet);
  spiel.setze("Bronze", "Hoechstzeit = 50");
  spiel.setze("Silber", "Hoechstzeit = 50");
  spiel.setze("Gold", "");
  CUebersetzer::reset();
  const std::string einstellungen = CDateiName(std::string("%ConfigDir%")).getName();
  CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
  CUebersetzer("TexteDeutsch");
  CPfadeVerzeichnis::setzeUm("%ConfigDir%", einstellungen);
  const CViewRechteck rechteck(CRechteck(0, 0, 400, 300));
  using Z = CSiegFensterTestZugang;
  for (const auto & [kategorie, satz] : {std::pair{"Silber", L"Gewinnen Sie den Pokal Bronze."},
                                         std::pair{"Gold", L"Gewinnen Sie den Pokal Silber."}})
  {
    auto seite = std::make_unique<CSiegUnterMenue>(rechteck, kategorie);
    EXPECT_EQ(Z::bedingung(*seite, 4), satz) << kategorie;
  }
  CUebersetzer::reset();
}

// A free game whose settings gave each cup its own balance target, opened on bronze and then clicked
// through the tabs in either order: each tab shows its own cup's targets, as money with thousands
// marks and a sentence without a blank before its full stop, the cup beside the comparison is the
// tab's, and the chosen tab is the one on, drawn in its own picture.
TEST(SiegFensterTest, FreiesSpielJederReiterZeigtSeinenPokal)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Einzelspieler);
  ASSERT_TRUE(spiel.gestartet);
  const SDeutscheTexte texte;
  struct SFall
  {
    int tab;
    const char * kategorie;
    const char * bedingungen;
    const wchar_t * bilanz;
    const wchar_t * dauer;
    const char * pokal;
  };
  const SFall faelle[] = {
    {1, "Gold", "Bilanzsumme = 5000000 Hoechstzeit = 40", L"Erwirtschaften Sie insgesamt 5.000.000 \u20ac Bilanz.",
     L"Erreichen Sie die Ziele bis sp\u00e4testens Woche 40.", "szenario_pokal_gold.png"},
    {2, "Silber", "Hoechstzeit = 30 Bilanzsumme = 2500000", L"Erwirtschaften Sie insgesamt 2.500.000 \u20ac Bilanz.",
     L"Erreichen Sie die Ziele bis sp\u00e4testens Woche 30.", "szenario_pokal_silber.png"},
    {3, "Bronze", "Spielzeit = 20 Bilanzsumme = 1500000", L"Erwirtschaften Sie insgesamt 1.500.000 \u20ac Bilanz.",
     L"Spielen Sie mindestens 20 Wochen.", "szenario_pokal_bronze.png"},
  };
  for (const SFall & fall : faelle)
    spiel.setze(fall.kategorie, fall.bedingungen);
  using Z = CSiegFensterTestZugang;
  auto pruefe = [&](CSiegMenue & fenster, const SFall & fall)
  {
    auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster.getSeite(fall.tab));
    ASSERT_NE(seite, nullptr) << fall.kategorie;
    for (int tab = 1; tab <= 3; ++tab)
    {
      EXPECT_EQ(fenster.getSeite(tab)->istSichtbar(), tab == fall.tab) << fall.kategorie << " " << tab;
      EXPECT_EQ(Z::reiter(fenster, tab)->getSchaltZustand(), tab == fall.tab) << fall.kategorie << " " << tab;
      const std::string gezeigt = siegFensterGezeigt(*Z::reiter(fenster, tab));
      EXPECT_EQ(gezeigt.find("_an.png") != std::string::npos, tab == fall.tab) << fall.kategorie << " " << gezeigt;
    }
    EXPECT_EQ(seite->getKategorie(), fall.kategorie);
    EXPECT_EQ(Z::bilanzZiel(*seite), fall.bilanz) << fall.kategorie;
    EXPECT_EQ(Z::maxDauer(*seite), fall.dauer) << fall.kategorie;
    EXPECT_EQ(gfBild(*Z::pokalBild(fenster)), fall.pokal) << fall.kategorie;
  };
  const std::array<int, 3> reihenfolgen[] = {{1, 2, 3}, {2, 1, 3}};
  for (const std::array<int, 3> & reihenfolge : reihenfolgen)
  {
    auto fenster = std::make_unique<CSiegMenue>();
    pruefe(*fenster, faelle[2]);
    for (int i = 0; i < 3; ++i)
    {
      const SFall & fall = faelle[reihenfolge[static_cast<std::size_t>(i)] - 1];
      Z::reiter(*fenster, fall.tab)->setSchaltZustand(true); // as a click on the tab does
      pruefe(*fenster, fall);
    }
  }
}

// A scenario page as the player reads it with the shipped dictionary: money targets and the money
// so far with thousands marks, negative ones too, and a week number followed by its full stop.
TEST(SiegFensterTest, SzenarioSeiteSchreibtBetraegeUndWochenWieDasSpiel)
{
  CSiegFensterSpiel spiel(CSiegFensterSpiel::EArt::Szenario);
  ASSERT_TRUE(spiel.gestartet);
  const SDeutscheTexte texte;
  spiel.setze("Bronze", "Hoechstzeit = 40 Bilanzsumme = 1500000 Wochengewinn = 25000 Spielzeit = 12");
  siegFensterAusgabe(*spiel.lokal(), 12500);
  const CViewRechteck rechteck(CRechteck(0, 0, 400, 300));
  auto seite = std::make_unique<CSiegUnterMenue>(rechteck, "Bronze");
  using Z = CSiegFensterTestZugang;
  const std::wstring woche = std::to_wstring(CSLSimulation::getSimulation().getZeit().getWocheSeitBeginnAlsInt());
  struct SZeile
  {
    int r;
    std::wstring bedingung;
    std::wstring erfuellung; // empty: not checked
  };
  const SZeile zeilen[] = {
    {1, L"Erreichen Sie die Ziele bis sp\u00e4testens Woche 40.", L"Jetzt ist Woche " + woche + L"."},
    {2, L"Erwirtschaften Sie insgesamt 1.500.000 \u20ac Bilanz.", L"Ihre Bilanz bisher: -12.500 \u20ac."},
    {3, L"Machen Sie in einer Woche 25.000 \u20ac Gewinn (ohne Baukosten).", L""},
    {4, L"Spielen Sie mindestens 12 Wochen.", L"Gespielt: " + woche + L" Wochen."},
  };
  for (const SZeile & zeile : zeilen)
  {
    EXPECT_EQ(Z::bedingung(*seite, zeile.r), zeile.bedingung) << zeile.r;
    if (!zeile.erfuellung.empty())
    {
      EXPECT_EQ(Z::erfuellung(*seite, zeile.r), zeile.erfuellung) << zeile.r;
    }
  }
}

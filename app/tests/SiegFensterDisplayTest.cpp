// The victory window in the program's in-game surface, drawn by the real engine in a window, on the
// shipped beach map: opened through the office, over a campaign scenario it shows the bronze page
// and the cup overview, a tab shows another cup's page, a goal the player met lights its box; over the free
// game every tab shows the player comparison. Removing the window uncovers the game view again.

#include "agents/buildings/tests/SiegFensterTestHilfen.h"
#include "app/tests/SpielFensterTestHilfen.h"
#include "app/tests/TintenPruefer.h"
#include "agents/buildings/CSiegMenue.h"
#include "agents/office/CBuero.h"
#include "foundation/CHelfer.h"
#include "foundation/Textumwandlung.h"
#include "gui/windows/CSpielErgebnisAnzeiger.h"
#include "gui/windows/tests/SpielErgebnisTestHilfen.h"
#include "gui/framework/controls/CKnopf.h"
#include "platform/windows/WindowsTypen.h"
#include "simulation/players/CNetzwerkSpieler.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <tuple>
#include <vector>

namespace
{
class SiegFensterDisplayTest : public CSpielFensterDisplayTestBasis
{
protected:
  explicit SiegFensterDisplayTest(const char * szenario = "%Szenarien%kampagne_strand_01.dat")
    : CSpielFensterDisplayTestBasis("SiegFenster", szenario)
  {
  }

  // The game starts with this window open; the office made it from the open menu.
  CSiegMenue * oeffne()
  {
    zustand().oeffneMenue(MENUE_Sieg);
    CBuero * buero = anwendung->getSpieloberflaeche()->getBuero();
    return buero != nullptr ? buero->getSiegMenue() : nullptr;
  }
  void schliesse()
  {
    zustand().oeffneMenue(MENUE_Kein);
    ASSERT_EQ(anwendung->getSpieloberflaeche()->getBuero()->getSiegMenue(), nullptr);
  }
  // Where the window puts its pages, on screen: the window stands at the layout's "Menue".
  static CRechteck seitenRechteck()
  {
    const CRechteck m = menueRechteck();
    const CRechteck s = ProzentToPixel(CRechteckeVerzeichnis().getRechteck("UnterMenue"), m.getBreite(), m.getHoehe());
    return CRechteck(m.getPositionX() + s.getPositionX(), m.getPositionY() + s.getPositionY(), s.getBreite(),
                     s.getHoehe());
  }

};

class SiegFensterFreiesSpielDisplayTest : public SiegFensterDisplayTest
{
protected:
  SiegFensterFreiesSpielDisplayTest() : SiegFensterDisplayTest("%Szenarien%freiesspiel_strand.dat") {}
};

// The end-of-game screen of the free game at a window size of the parameter.
class SpielErgebnisGroesseDisplayTest : public CSpielFensterDisplayTestBasis,
                                        public ::testing::WithParamInterface<std::pair<int, int>>
{
protected:
  SpielErgebnisGroesseDisplayTest()
    : CSpielFensterDisplayTestBasis("SpielErgebnis", "%Szenarien%freiesspiel_strand.dat", GetParam().first,
                                    GetParam().second)
  {
  }
};

// The end-of-game screen of the free game of a setting, played in that setting as the set-up starts
// it (the parameter: scenario, setting, the setting's folder).
struct SErgebnisWelt
{
  const char * szenario;
  const char * welt;
  const char * ordner;
};

class SpielErgebnisWeltDisplayTest : public CSpielFensterDisplayTestBasis,
                                     public ::testing::WithParamInterface<SErgebnisWelt>
{
protected:
  SpielErgebnisWeltDisplayTest() : CSpielFensterDisplayTestBasis("SpielErgebnisWelt", GetParam().szenario)
  {
    mWelt = GetParam().welt;
  }
};
} // namespace

// The screen a game ends on stands in the game's own scenery: the deep sea and the savanna show their
// own background, not the beach's; the beach keeps the common one.
TEST_P(SpielErgebnisWeltDisplayTest, HintergrundIstDerDesSchauplatzes)
{
  mBerichtsOrdner = "siegfenster";
  CSpielErgebnisAnzeiger * ergebnis = anwendung->getSpieloberflaeche()->getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  const std::vector<D3DCOLOR> vorher = bild((std::string("spielergebnis_vorher_") + GetParam().welt).c_str());
  ergebnis->setSichtbar(true);
  ergebnis->aktualisiere();
  const std::vector<D3DCOLOR> offen = bild((std::string("spielergebnis_") + GetParam().welt).c_str());
  IGrafikObjekt * hintergrund = CSpielErgebnisTestZugang::hintergrund(*ergebnis);
  ASSERT_NE(hintergrund, nullptr);
  const CDateiName & datei = hintergrund->getGrafikDateiName();
  EXPECT_EQ(datei.getName().rfind(std::string(GetParam().ordner) + "grafik/startmenue/spielergebnis/", 0), 0u)
    << datei.getName();
  EXPECT_TRUE(datei.existiertDatei()) << datei.getName();
  // The screen covers the game: most of the window changed.
  EXPECT_GT(unterschiede(vorher, offen, CRechteck(0, 0, fensterBreite, fensterHoehe)),
            fensterBreite * fensterHoehe / 2);
  ergebnis->setSichtbar(false);
}
// The screen covers the game: through its translucent panels the game beneath shows faintly, as one
// layer of their pictures lets it, and nowhere else; a window opened under it changes nothing beside.
TEST_P(SpielErgebnisWeltDisplayTest, SpielScheintNurDurchDieTafelnSchwach)
{
  mBerichtsOrdner = "siegfenster";
  CSpielErgebnisAnzeiger * ergebnis = anwendung->getSpieloberflaeche()->getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> karte = bild("spielergebnis_karte_darunter");
  zustand().oeffneMenue(MENUE_Sieg);
  const std::vector<D3DCOLOR> fenster = bild("spielergebnis_fenster_darunter");
  ASSERT_GT(unterschiede(karte, fenster, menueRechteck()), 0) << "the window changes the game's picture";
  ergebnis->setSichtbar(true);
  ergebnis->aktualisiere();
  const std::vector<D3DCOLOR> ueberFenster = bild((std::string("spielergebnis_ueber_fenster_") + GetParam().welt).c_str());
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> ueberKarte = bild((std::string("spielergebnis_ueber_karte_") + GetParam().welt).c_str());
  std::vector<CRechteck> tafeln;
  for (CTView * tafel : {static_cast<CTView *>(CSpielErgebnisTestZugang::tafel(*ergebnis)),
                         static_cast<CTView *>(CSpielErgebnisTestZugang::gewinnerTafel(*ergebnis))})
  {
    ASSERT_NE(tafel, nullptr);
    const CIntvector2D mitte = mitteAufDemSchirm(*tafel);
    tafeln.emplace_back(mitte.getX() - tafel->getBreite() / 2, mitte.getY() - tafel->getHoehe() / 2, tafel->getBreite(),
                        tafel->getHoehe());
  }
  auto kanalAbstand = [](D3DCOLOR a, D3DCOLOR b)
  {
    long summe = 0;
    for (int s = 0; s < 24; s += 8)
      summe += std::abs(static_cast<int>((a >> s) & 0xFFu) - static_cast<int>((b >> s) & 0xFFu));
    return summe;
  };
  long spiel = 0;
  long durch = 0;
  int ausserhalb = 0;
  for (int y = 0; y < fensterHoehe; ++y)
    for (int x = 0; x < fensterBreite; ++x)
    {
      const auto i = static_cast<std::size_t>(y * fensterBreite + x);
      const bool inTafel = std::any_of(tafeln.begin(), tafeln.end(), [&](const CRechteck & r)
                                       { return x >= r.getPositionX() && x < r.getPositionX() + r.getBreite() &&
                                                y >= r.getPositionY() && y < r.getPositionY() + r.getHoehe(); });
      const long d = kanalAbstand(ueberFenster[i], ueberKarte[i]);
      if (!inTafel)
        ausserhalb += d != 0 ? 1 : 0;
      else
      {
        durch += d;
        spiel += kanalAbstand(fenster[i], karte[i]);
      }
    }
  EXPECT_EQ(ausserhalb, 0) << "the game shows beside the panels";
  ASSERT_GT(spiel, 0) << "the window lies under a panel";
  // One layer of alpha a over the opaque background keeps a*a + 1 - a of it, so at most a quarter of
  // the game shows through, whatever the picture's alpha; more would mean more than one layer.
  EXPECT_LE(durch * 10, spiel * 3) << "the game shows through the panels no more than faintly";
  ergebnis->setSichtbar(false);
}
INSTANTIATE_TEST_SUITE_P(Welten, SpielErgebnisWeltDisplayTest,
                         ::testing::Values(SErgebnisWelt{"%Szenarien%freiesspiel_tiefsee.dat", "TiefseeWelt", "tiefsee/"},
                                           SErgebnisWelt{"%Szenarien%freiesspiel_safari.dat", "SafariWelt", "safari/"},
                                           SErgebnisWelt{"%Szenarien%freiesspiel_strand.dat", "StrandWelt", "global/"}),
                         [](const ::testing::TestParamInfo<SErgebnisWelt> & info) { return std::string(info.param.welt); });

TEST_F(SiegFensterDisplayTest, SzenarioFensterZeigtBronzeSeitePokaleUndKaestchen)
{
  ASSERT_NE(CSLSimulation::getSimulation().getMap(), nullptr);
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> vorher = bild("siegfenster_vorher");
  CSiegMenue * fenster = oeffne();
  ASSERT_NE(fenster, nullptr);
  ASSERT_FALSE(fenster->istMehrspielerAnsicht());
  const std::vector<D3DCOLOR> offen = bild("siegfenster_bronze");
  const CRechteck r = menueRechteck();
  const int flaeche = r.getBreite() * r.getHoehe();
  ASSERT_GT(flaeche, 0);
  EXPECT_GT(unterschiede(vorher, offen, r), flaeche / 2);

  // The bronze page lists the scenario's one bronze goal, the advertising; nothing is ticked before
  // the player did anything.
  auto * bronze = dynamic_cast<CSiegUnterMenue *>(fenster->getSeite(3));
  ASSERT_NE(bronze, nullptr);
  EXPECT_TRUE(bronze->istSichtbar());
  using Z = CSiegFensterTestZugang;
  ASSERT_NE(Z::box(*bronze, 1), nullptr);
  EXPECT_EQ(Z::box(*bronze, 2), nullptr);
  EXPECT_FALSE(Z::box(*bronze, 1)->getSchaltZustand());

  // The gold tab shows another page in the same place.
  fenster->selektiereSchalter(1);
  const std::vector<D3DCOLOR> gold = bild("siegfenster_gold");
  EXPECT_GT(unterschiede(offen, gold, seitenRechteck()), 0);

  // The advisors' 1,000 light the bronze goal's box at the next daily change.
  CSchalter * box = Z::box(*fenster, 2, 1);
  ASSERT_NE(box, nullptr);
  EXPECT_FALSE(box->getSchaltZustand());
  ISpieler & lokal = ALokalerSpielerKlient::getLokalerSpieler();
  const_cast<CAngestelltenStatistik &>(lokal.getAngestelltenStatistik())
    .bucheAusgabeAngestellter(&lokal, "Berater", 1000);
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_TRUE(box->getSchaltZustand());
  const std::vector<D3DCOLOR> an = bild("siegfenster_kaestchen_an");
  EXPECT_GT(unterschiede(gold, an, r), 0);

  schliesse();
  const std::vector<D3DCOLOR> zu = bild("siegfenster_zu");
  EXPECT_GT(unterschiede(an, zu, r), flaeche / 2);
}

TEST_F(SiegFensterFreiesSpielDisplayTest, FreiesSpielZeigtDenVergleichAufJedemReiter)
{
  zustand().schliesseOffenesMenue();
  const std::vector<D3DCOLOR> vorher = bild("siegvergleich_vorher");
  CSiegMenue * fenster = oeffne();
  ASSERT_NE(fenster, nullptr);
  ASSERT_TRUE(fenster->istMehrspielerAnsicht());
  const std::vector<D3DCOLOR> bronze = bild("siegvergleich_bronze");
  const CRechteck r = menueRechteck();
  EXPECT_GT(unterschiede(vorher, bronze, r), r.getBreite() * r.getHoehe() / 2);
  for (int tab = 1; tab <= 3; ++tab)
  {
    auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(tab));
    ASSERT_NE(seite, nullptr) << tab;
    ASSERT_NE(CSiegFensterTestZugang::name(*seite, 0), nullptr);
    EXPECT_EQ(CSiegFensterTestZugang::name(*seite, 0)->getText(),
              CUText(ALokalerSpielerKlient::getLokalerSpieler().getNamen()).getText());
  }
  // Equal pages: another tab draws the same picture.
  fenster->selektiereSchalter(2);
  const std::vector<D3DCOLOR> silber = bild("siegvergleich_silber");
  EXPECT_EQ(unterschiede(bronze, silber, seitenRechteck()), 0);
  schliesse();
}

// The game opens with this window: a click on the button in its top right corner closes it, the map
// is free again, and the click does nothing on the map beneath.
TEST_F(SiegFensterFreiesSpielDisplayTest, SchliessenKnopfSchliesstDasFenster)
{
  mBerichtsOrdner = "bedienung";
  CSiegMenue * fenster = oeffne();
  ASSERT_NE(fenster, nullptr);
  ASSERT_NE(fenster->getSchliessenKnopf(), nullptr);
  EXPECT_TRUE(fenster->getSchliessenKnopf()->istSichtbar());
  const CIntvector2D knopf = mitteAufDemSchirm(*fenster->getSchliessenKnopf());
  const CRechteck m = menueRechteck();
  EXPECT_GT(knopf.getX(), m.getPositionX() + m.getBreite() * 9 / 10) << "in the window's top right corner";
  EXPECT_LT(knopf.getY(), m.getPositionY() + m.getHoehe() / 10);
  bild("siegfenster_mit_schliessen");
  klicke(*fenster->getSchliessenKnopf());
  EXPECT_EQ(zustand().getOffenesMenue(), MENUE_Kein);
  EXPECT_EQ(anwendung->getSpieloberflaeche()->getBuero()->getSiegMenue(), nullptr);
  EXPECT_EQ(zustand().getSelektiertesGebaeude(), nullptr);
}

// A player who left a network game keeps his row, and the mark that he plays no more reads as well as
// the rest of the page: whole, in its text size and in white, whatever his colour, on the page's dark
// ground.
TEST_F(SiegFensterFreiesSpielDisplayTest, VerlassenIstLesbar)
{
  mBerichtsOrdner = "siegfenster";
  CNetzwerkSpieler * gast = CNetzwerkSpieler::newNetzwerkSpieler(77);
  ASSERT_NE(gast, nullptr);
  gast->setName("Gast");
  CSiegMenue * fenster = oeffne();
  ASSERT_NE(fenster, nullptr);
  auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(3));
  ASSERT_NE(seite, nullptr);
  CNetzwerkSpieler::deleteNetzwerkSpieler(77);
  seite->aktualisiere();
  using Z = CSiegFensterTestZugang;
  ASSERT_NE(Z::name(*seite, 1), nullptr);
  ASSERT_NE(Z::verlassen(*seite, 1), nullptr);
  // Drawn: the mark's cell shows white pixels of its text, as large as those of the name above.
  const std::vector<D3DCOLOR> mit = bild("siegvergleich_verlassen");
  Z::verlassen(*seite, 1)->setSichtbar(false);
  const std::vector<D3DCOLOR> ohne = bild("siegvergleich_verlassen_ohne");
  CTextFeld & marke = *Z::verlassen(*seite, 1);
  const CIntvector2D mitte = mitteAufDemSchirm(marke);
  const CRechteck r(mitte.getX() - marke.getBreite() / 2, mitte.getY() - marke.getHoehe() / 2, marke.getBreite(),
                    marke.getHoehe());
  int weiss = 0;
  for (int y = r.getPositionY(); y < r.getPositionY() + r.getHoehe(); ++y)
    for (int x = r.getPositionX(); x < r.getPositionX() + r.getBreite(); ++x)
    {
      const auto stelle = static_cast<std::size_t>(y * fensterBreite + x);
      if (stelle < mit.size() && mit[stelle] != ohne[stelle] && (mit[stelle] & 0xF0F0F0u) == 0xF0F0F0u)
        ++weiss;
    }
  EXPECT_GT(weiss, 20) << "the mark is drawn in white";
  // Whole in its cell: it says why his points still grow, and a cut word would not.
  const RECT ausmass = marke.getTatsaechlicheTextAusmasse();
  EXPECT_LE(ausmass.right - ausmass.left, marke.getBreite()) << CHelfer::wstring2string(marke.getText());
  schliesse();
}

// The end-of-game screen of a game whose players stand level names no winner but the tie, with every
// tied player, on its line.
TEST_F(SiegFensterFreiesSpielDisplayTest, ErgebnisNenntDenGleichstand)
{
  mBerichtsOrdner = "siegfenster";
  CNetzwerkSpieler * gast = CNetzwerkSpieler::newNetzwerkSpieler(77);
  ASSERT_NE(gast, nullptr);
  gast->setName("Gast");
  CSpielErgebnisAnzeiger * ergebnis = anwendung->getSpieloberflaeche()->getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  ergebnis->setSichtbar(true);
  ergebnis->aktualisiere();
  bild("spielergebnis_gleichstand");
  EXPECT_EQ(CSpielErgebnisTestZugang::gewinner(*ergebnis)->getText(),
            CUText("Spielergebnis Unentschieden").getText() + L": " +
              cp1252NachWide(ALokalerSpielerKlient::getLokalerSpieler().getNamen()) + L", Gast");
  ergebnis->setSichtbar(false);
  CNetzwerkSpieler::deleteNetzwerkSpieler(77);
}

// Four players level at the top, each with a name of the longest kind a player can give: the line
// names them all, within its place under the cup and above the player's rank, in type that is still
// read, at the smallest and a large window size.
TEST_P(SpielErgebnisGroesseDisplayTest, LangerGleichstandPasstAufDasFeld)
{
  mBerichtsOrdner = "siegfenster";
  const std::string namen[] = {"Maximiliane Sonnenschein-Weber", "Friedrich Wilhelm von Hohenberg",
                               "Bartholomaeus Zimmermann-Krause", "AlexandraKatharinaVonUndZuStein"};
  ALokalerSpielerKlient::getLokalerSpieler().setName(namen[0]);
  for (int i = 1; i < 4; ++i)
  {
    CNetzwerkSpieler * gast = CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(76 + i));
    ASSERT_NE(gast, nullptr);
    gast->setName(namen[i]);
  }
  CSpielErgebnisAnzeiger * ergebnis = anwendung->getSpieloberflaeche()->getSpielErgebnisAnzeiger();
  ASSERT_NE(ergebnis, nullptr);
  ergebnis->setSichtbar(true);
  ergebnis->aktualisiere();
  const std::string bildName = "spielergebnis_gleichstand_lang_" + std::to_string(GetParam().first);
  bild(bildName.c_str());
  CTextFeld & gewinner = *CSpielErgebnisTestZugang::gewinner(*ergebnis);
  CTextFeld & platz = *CSpielErgebnisTestZugang::platz(*ergebnis);
  for (const std::string & name : namen)
    EXPECT_NE(gewinner.getText().find(cp1252NachWide(name)), std::wstring::npos) << name;
  EXPECT_LE(gewinner.getHoeheDesDargestelltenTextes(), gewinner.getHoehe()) << "every line within the field";
  EXPECT_LE(gewinner.getPosition().getY() + gewinner.getHoehe(), platz.getPosition().getY()) << "above the rank";
  EXPECT_GE(gewinner.getSchriftGroesse(), static_cast<std::uint32_t>(GetParam().second / 75)) << "large enough to read";
  ergebnis->setSichtbar(false);
  for (int i = 1; i < 4; ++i)
    CNetzwerkSpieler::deleteNetzwerkSpieler(static_cast<std::uint32_t>(76 + i));
}
INSTANTIATE_TEST_SUITE_P(Fenster, SpielErgebnisGroesseDisplayTest,
                         ::testing::Values(std::make_pair(800, 600), std::make_pair(1280, 1024)));

namespace
{
// One comparison page to lay out: the players' names (the local player first), what each has spent,
// the row of a player who then leaves (-1: nobody) and the bronze cup's conditions.
struct SVergleichsFall
{
  const char * name;
  std::vector<std::string> spieler;
  std::vector<std::uint32_t> ausgaben;
  int verlassen;
  const char * bronze;
};

void PrintTo(const SVergleichsFall & fall, std::ostream * aus) { *aus << fall.name; }

class SiegVergleichDisplayTest : public CSpielFensterDisplayTestBasis,
                                 public ::testing::WithParamInterface<std::tuple<std::pair<int, int>, SVergleichsFall>>
{
protected:
  SiegVergleichDisplayTest()
    : CSpielFensterDisplayTestBasis("SiegVergleich", "%Szenarien%freiesspiel_strand.dat", groesse().first,
                                    groesse().second)
  {
  }
  static std::pair<int, int> groesse() { return std::get<0>(GetParam()); }
  static const SVergleichsFall & fall() { return std::get<1>(GetParam()); }

  // A view's rectangle on screen.
  CRechteck aufDemSchirm(CTView & view)
  {
    const CIntvector2D mitte = mitteAufDemSchirm(view);
    return CRechteck(mitte.getX() - view.getBreite() / 2, mitte.getY() - view.getHoehe() / 2, view.getBreite(),
                     view.getHoehe());
  }
};

std::string vergleichsFallName(const ::testing::TestParamInfo<std::tuple<std::pair<int, int>, SVergleichsFall>> & info)
{
  return std::get<1>(info.param).name + std::string("_") + std::to_string(std::get<0>(info.param).first) + "x" +
         std::to_string(std::get<0>(info.param).second);
}
} // namespace

// Every text of the comparison page stands whole in its own place, apart from the others, as the
// player reads it: each is found drawn alone, as wide as it was measured and within its cell, and no
// text's pixels come near another's, at every window size the options offer.
TEST_P(SiegVergleichDisplayTest, JedeSpalteStehtGanzUndFuerSich)
{
  const SVergleichsFall & f = fall();
  ALokalerSpielerKlient::getLokalerSpieler().setName(f.spieler[0]);
  std::vector<ISpieler *> spieler = {&ALokalerSpielerKlient::getLokalerSpieler()};
  for (std::size_t i = 1; i < f.spieler.size(); ++i)
  {
    CNetzwerkSpieler * gast = CNetzwerkSpieler::newNetzwerkSpieler(static_cast<std::uint32_t>(80 + i));
    ASSERT_NE(gast, nullptr);
    gast->setName(f.spieler[i]);
    spieler.push_back(gast);
  }
  for (std::size_t i = 0; i < spieler.size(); ++i)
    const_cast<CAngestelltenStatistik &>(spieler[i]->getAngestelltenStatistik())
      .bucheAusgabeAngestellter(spieler[i], "Berater", f.ausgaben[i]);
  {
    std::istringstream ein(std::string("Siegbedingungen: { ") + f.bronze + " }");
    const CSiegBedingungen gelesen(ein);
    CSpielEndeBedingungen::getAktuelle()->setSiegBedingungen("Bronze", &gelesen);
  }
  zustand().oeffneMenue(MENUE_Sieg);
  CSiegMenue * fenster = anwendung->getSpieloberflaeche()->getBuero()->getSiegMenue();
  ASSERT_NE(fenster, nullptr);
  auto * seite = dynamic_cast<CSiegUnterMenueMultiPlayer *>(fenster->getSeite(3));
  ASSERT_NE(seite, nullptr);
  if (f.verlassen > 0)
    CNetzwerkSpieler::deleteNetzwerkSpieler(static_cast<std::uint32_t>(80 + f.verlassen));
  seite->aktualisiere();
  using Z = CSiegFensterTestZugang;
  if (f.verlassen > 0)
  {
    ASSERT_NE(Z::verlassen(*seite, f.verlassen), nullptr);
  }
  ASSERT_NE(Z::bilanz(*seite, 0), nullptr);
  EXPECT_NE(Z::bilanz(*seite, 0)->getText().find(L"."), std::wstring::npos) << "a balance with thousands";

  std::vector<CTextFeld *> felder;
  for (CTextFeld * feld : Z::alleTexte(*seite))
    if (!feld->getText().empty())
      felder.push_back(feld);
  ASSERT_GE(felder.size(), 5u + 4u * f.spieler.size());
  const CRechteck seitenFlaeche = aufDemSchirm(*seite);
  const std::vector<tinten::STinte> tinten = tinten::jedeFuerSich(
    felder, seitenFlaeche, [&](CTextFeld & feld) { return aufDemSchirm(feld); },
    [&](const char * name) { return bild(name); }, groesse().first, groesse().second,
    static_cast<std::uint32_t>(groesse().second / 80));
  // Apart: no two texts' pixels within 3 pixels of each other.
  tinten::stehenApart(tinten, felder, 3);
  mBerichtsOrdner = "siegfenster";
  bild(("siegvergleich_" + std::string(f.name) + "_" + std::to_string(groesse().first) + "x" +
        std::to_string(groesse().second))
         .c_str());
  for (std::size_t i = 1; i < f.spieler.size(); ++i)
    if (static_cast<int>(i) != f.verlassen)
      CNetzwerkSpieler::deleteNetzwerkSpieler(static_cast<std::uint32_t>(80 + i));
}
INSTANTIATE_TEST_SUITE_P(
  Faelle, SiegVergleichDisplayTest,
  ::testing::Combine(
    ::testing::Values(std::make_pair(800, 600), std::make_pair(1024, 768), std::make_pair(1152, 864),
                      std::make_pair(1280, 960), std::make_pair(1280, 1024)),
    ::testing::Values(
      SVergleichsFall{"ZweiMitVerlust", {"Spieler", "Gast"}, {8565, 0}, 1, ""},
      SVergleichsFall{"VierLangeNamen",
                      {"Maximiliane Sonnenschein-Weber", "Friedrich Wilhelm von Hohenberg",
                       "AlexandraKatharinaVonUndZuSteinX", "Bartholomaeus Zimmermann-Krause"},
                      {1234567, 98765, 8565, 1000},
                      2,
                      "Bilanzsumme = 1000000 Hoechstzeit = 52 Urlauber = N 0 J 5000"})),
  vergleichsFallName);

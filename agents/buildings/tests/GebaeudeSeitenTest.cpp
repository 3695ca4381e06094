// The pages of the building window on the shipped free beach game: overview, guest balance, airport
// departures and overview, and the information office's competition page.

#include "agents/buildings/tests/GebaeudeFensterTestHilfen.h"
#include "foundation/CHelfer.h"
#include "simulation/guests/CUrlauber.h"
#include "simulation/guests/CUrlauberFabrik.h"
#include "simulation/players/CDummySpieler.h"
#include "simulation/players/CGeld.h"
#include "simulation/statistics/CStatistikFlughafen.h"
#include "simulation/statistics/CStatistikWertGebaeudeBesucher.h"
#include "simulation/core/ISimulationExtern.h"
#include "simulation/core/AWegeSystemKlient.h"
#include "simulation/core/CZeit.h"
#include "simulation/mobiles/CLFZ.h"
#include "simulation/mobiles/CLFZFabrik.h"
#include "simulation/mobiles/CMobilTyp.h"
#include "simulation/paths/IWegeSystem.h"

#include <gtest/gtest.h>

namespace
{
using Z = CGebaeudeFensterTestZugang;
// The periods of the balance pages.
constexpr int gsAktuell = 0, gsLetzteWoche = 1, gsGesamt = 2;

class GebaeudeSeitenTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_TRUE(spiel.gestartet);
    hotel = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istHotel() && !t.istWeltenSpezifisch(); }),
                       CKoordinate(8, 8), spiel.lokal());
    attraktion = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istAttraktion() && !t.istHotel(); }),
                            CKoordinate(8, 20), spiel.lokal());
    ti = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istFeriantenInformation(); }), CKoordinate(12, 8),
                    spiel.lokal());
    ASSERT_TRUE(hotel && attraktion && ti);
  }
  void TearDown() override { spiel.zustand->schliesseOffenesMenue(); }

  CUrlauber & gast(const char * typ)
  {
    CUrlauberFabrik & fabrik = CSLSimulation::getSimulation().getUrlauberFabrik();
    return *fabrik.produziere(fabrik.getUrlauberTyp(typ));
  }
  static CStatistikWertGebaeudeBesucher & besucher(IGebaeude & g)
  {
    return const_cast<CStatistikWertGebaeudeBesucher &>(*g.getBesucherStatistik());
  }
  CViewRechteck seite() const { return CViewRechteck(CRechteck(0, 0, 432, 240)); }

  CGebaeudeFensterSpiel spiel;
  IGebaeude * hotel = nullptr;
  IGebaeude * attraktion = nullptr;
  IGebaeude * ti = nullptr;
};
} // namespace

TEST_F(GebaeudeSeitenTest, UebersichtAnspruchPreisWerbungUndBeduerfnisse)
{
  const std::pair<int, int> anspruch[] = {{0, 0}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 2}, {6, 2}, {9, 2}, {-7, 2}};
  for (const auto & [wert, index] : anspruch)
    EXPECT_EQ(CGebaeudeInfoFensterUebersicht::berechneAnspruchBildIndex(wert), index) << wert;

  CGebaeudeInfoFensterUebersicht uebersicht(seite());
  EXPECT_EQ(Z::spinner(uebersicht), nullptr) << "no spinner outside the editor";
  spiel.zustand->oeffneMenueGebaeudeInfo(attraktion);
  const std::wstring preis = Int2Geld(attraktion->getEintrittsPreis());
  EXPECT_EQ(Z::eintritt(uebersicht).getText(), gfText("Eintritt:") + L" " + preis);
  attraktion->senkePreisNiveau();
  uebersicht.aktualisiere();
  EXPECT_EQ(Z::eintritt(uebersicht).getText(),
            gfText("Eintritt:") + L" " + Int2Geld(attraktion->getEintrittsPreis()) + L" " + gfText("gesenkt"));
  attraktion->erhoehePreisNiveau();
  attraktion->erhoehePreisNiveau();
  uebersicht.aktualisiere();
  EXPECT_EQ(Z::eintritt(uebersicht).getText(),
            gfText("Eintritt:") + L" " + Int2Geld(attraktion->getEintrittsPreis()) + L" " + gfText("erhoeht"));

  // No advertising runs: every group shows the empty picture.
  for (std::size_t g = 0; g < 4; ++g)
    EXPECT_EQ(gfBild(Z::werbung(uebersicht, g)), "leer.png");
  // The strongest need of the type in view 1, by the shared ranking.
  const TBeduerfnisse<float> & befriedigung = attraktion->getGebaeudeTyp().getBefriedigung();
  const int erstes = befriedigung.getBeduerfnisMitRang(1);
  ASSERT_GT(befriedigung.get(erstes), 1.0f);
  const std::string stufe = befriedigung.get(erstes) > 3.0f ? "_hoch.png" : "_mittel.png";
  EXPECT_EQ(gfBild(Z::bedarf(uebersicht, 0)), "ikon_beduerfnis_" + CBeduerfnisWerte::getBeduerfnisName(erstes) + stufe);
  // A type of every setting has no animal quota.
  EXPECT_FALSE(Z::tierQuote(uebersicht).istSichtbar());

  // A hotel shows no needs.
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  for (std::size_t rang = 0; rang < 3; ++rang)
    EXPECT_EQ(gfBild(Z::bedarf(uebersicht, rang)), "leer.png");
  // The profit line follows the money events of the selected building only.
  hotel->getGebaeudeKonto().Ausgeben(250);
  CSLSimulation::getSimulation().loeseEreignisAusGeldFuerGebaeudeAusgegeben(*hotel, 250);
  EXPECT_EQ(Z::gewinnDieseWoche(uebersicht).getText(), Int2Geld(hotel->getGebaeudeKonto().getSaldo()));
  attraktion->getGebaeudeKonto().Ausgeben(10);
  hotel->getGebaeudeKonto().Ausgeben(5);
  CSLSimulation::getSimulation().loeseEreignisAusGeldFuerGebaeudeAusgegeben(*attraktion, 10);
  EXPECT_NE(Z::gewinnDieseWoche(uebersicht).getText(), Int2Geld(hotel->getGebaeudeKonto().getSaldo()));
}

// The hotel and the attraction stand on no footpath: no guest brought to the office could walk to
// them, and their overview page says so for as long as it lasts; the office is no place guests head for.
TEST_F(GebaeudeSeitenTest, UebersichtSagtWennKeinGastHinkommt)
{
  CGebaeudeInfoFensterUebersicht uebersicht(seite());
  for (IGebaeude * gebaeude : {hotel, attraktion, ti})
  {
    spiel.zustand->oeffneMenueGebaeudeInfo(gebaeude);
    uebersicht.aktualisiere();
    EXPECT_EQ(Z::unerreichbar(uebersicht).istSichtbar(), gebaeude != ti) << gebaeude->getGebaeudeTyp().getName();
    EXPECT_EQ(CUrlauber::istFuerKeinenGastErreichbar(*gebaeude), gebaeude != ti);
  }
}

TEST_F(GebaeudeSeitenTest, UebersichtSpinnerSetztAlleGebaeudeNurImEditor)
{
  CHelfer::schalteGlobalesFlagEin("Editieren");
  {
    CGebaeudeInfoFensterUebersicht uebersicht(seite());
    ASSERT_NE(Z::spinner(uebersicht), nullptr);
    spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
    Z::spinnerGeaendert(uebersicht, 5);
    EXPECT_EQ(hotel->getAuslastung(), static_cast<int>(hotel->getKapazitaet() / 10.0 * 5));
    EXPECT_EQ(attraktion->getAuslastung(), static_cast<int>(attraktion->getKapazitaet() / 10.0 * 5))
      << "every building of the game, not only the selected one";
    Z::spinnerGeaendert(uebersicht, 0);
    EXPECT_EQ(hotel->getAuslastung(), 0);
  }
  CHelfer::schalteGlobalesFlagAus("Editieren");
}

TEST(GebaeudeSeitenNetzwerkTest, EditorAenderungenImNetzwerkspielAbgelehnt)
{
  CGebaeudeFensterSpiel spiel(CAgentenTestSpiel::EArt::Netzwerk);
  ASSERT_TRUE(spiel.gestartet);
  CHelfer::schalteGlobalesFlagEin("Editieren");
  IGebaeude * hotel = spiel.baue(spiel.typ([](const CGebaeudeTyp & t) { return t.istHotel() && !t.istWeltenSpezifisch(); }),
                                 CKoordinate(8, 8), spiel.lokal());
  ASSERT_NE(hotel, nullptr);
  auto * zweiter = ASpieler::erstelle<CDummySpieler>();
  {
    CGebaeudeMenue menue;
    CGebaeudeInfoFensterUebersicht & uebersicht = *menue.getSeiteUebersicht();
    spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
    Z::spinnerGeaendert(uebersicht, 5);
    EXPECT_EQ(hotel->getAuslastung(), 0) << "the peers would drift apart";
    ASSERT_NE(Z::spionageTestKnopf(menue), nullptr);
    spiel.druecke(*Z::spionageTestKnopf(menue));
    EXPECT_FALSE(hotel->istEinsehbarFuer(zweiter));
    EXPECT_FALSE(hotel->istVerschrecktVon(spiel.lokal()));
    spiel.zustand->schliesseOffenesMenue();
  }
  CHelfer::schalteGlobalesFlagAus("Editieren");
}

TEST_F(GebaeudeSeitenTest, BilanzStartmodusRestzeileUndRoterVerlust)
{
  CGebaeudeInfoFensterBilanz bilanz(seite());
  EXPECT_EQ(bilanz.getModus(), gsGesamt);
  ASSERT_NE(Z::schalter(bilanz, 0), nullptr);
  EXPECT_TRUE(Z::schalter(bilanz, 0)->getSchaltZustand());

  CUrlauber & luxus = gast("Luxusurlauber");
  CUrlauber & sportler = gast("Sportler");
  besucher(*hotel).UrlauberBesuchtGebaeude(&luxus, 300);
  besucher(*hotel).UrlauberBesuchtGebaeude(&sportler, 100);
  spiel.zustand->oeffneMenueGebaeudeInfo(hotel);
  const SGebaeudeStatistikRueckgabeWert erster = hotel->getBesucherStatistik()->getNtHoechstenMetaTypen(2, 1);
  ASSERT_FALSE(erster.mMetaTypName.empty());
  EXPECT_EQ(Z::name(bilanz, 0).getText(), CUText(erster.mMetaTypName).getText());
  EXPECT_EQ(Z::betrag(bilanz, 0).getText(), Int2Geld(erster.mBetrag));
  EXPECT_EQ(gfBild(Z::ikon(bilanz, 0)), "ikon_komfort" + std::to_string(erster.mKomfortStufe) + ".png");
  EXPECT_EQ(Z::einnahmen(bilanz).getText(), Int2Geld(400));
  EXPECT_EQ(Z::name(bilanz, 2).getText(), L"");
  EXPECT_EQ(gfBild(Z::ikon(bilanz, 2)), "leer.png");
  // The rest is the total less the shown rows.
  EXPECT_EQ(Z::rest(bilanz).getText(), Int2Geld(0));

  // Profit since opening: red below 0, white at 0.
  hotel->getGebaeudeKontoSeitEroeffnung().Ausgeben(500);
  bilanz.setModus(gsGesamt);
  EXPECT_EQ(Z::bilanzText(bilanz).getText(), gfText("Gewinn seit Eroeffnung"));
  EXPECT_EQ(Z::bilanz(bilanz).getTextFarbe(), 0xFFFF0000u);
  EXPECT_EQ(Z::unterhalt(bilanz).getText(), Int2Geld(static_cast<int>(hotel->getGebaeudeKontoSeitEroeffnung().getAusgaben())));
  hotel->getGebaeudeKontoSeitEroeffnung().Einnehmen(static_cast<std::uint32_t>(-hotel->getGebaeudeKontoSeitEroeffnung().getSaldo()));
  ASSERT_EQ(hotel->getGebaeudeKontoSeitEroeffnung().getSaldo(), 0);

  // Another building's statistics: the rows stay, expenses and profit are read anew.
  Z::name(bilanz, 0).setText(L"unberuehrt");
  besucher(*attraktion).UrlauberBesuchtGebaeude(&sportler, 50);
  EXPECT_EQ(Z::name(bilanz, 0).getText(), L"unberuehrt");
  EXPECT_EQ(Z::bilanz(bilanz).getTextFarbe(), 0xFFFFFFFFu);
  EXPECT_EQ(Z::bilanz(bilanz).getText(), Int2Geld(0));

  // Nothing selected: no event changes anything.
  spiel.zustand->schliesseOffenesMenue();
  besucher(*hotel).UrlauberBesuchtGebaeude(&sportler, 50);
  EXPECT_EQ(Z::name(bilanz, 0).getText(), L"unberuehrt");
}

TEST_F(GebaeudeSeitenTest, AbreiseLiestDieFlughafenStatistikDerSimulation)
{
  CStatistikFlughafen & statistik = *CSLSimulation::getSimulation().getStatistikFlughafen();
  CGebaeudeInfoFensterFlughafenAbreise abreise(seite());
  EXPECT_EQ(abreise.getModus(), gsGesamt);
  for (const auto & [typ, klasse, anzahl] : {std::tuple{"Wanderer", 4, 2}, std::tuple{"Abenteurer", 5, 2},
                                             std::tuple{"Familie", 3, 3}, std::tuple{"Sportler", 4, 1},
                                             std::tuple{"Taucher", 5, 1}})
    for (int i = 0; i < anzahl; ++i)
      statistik.zaehleAbreise(typ, klasse);
  abreise.aktualisiere();
  // Most first; of equal counts the name first in order ("Abenteurer" before "Wanderer", "Sportler"
  // before "Taucher"); the rest is what the rows leave.
  EXPECT_EQ(Z::name(abreise, 0).getText(), gfText("Familie"));
  EXPECT_EQ(Z::anzahl(abreise, 0).getText(), L"3");
  EXPECT_EQ(gfBild(Z::ikon(abreise, 0)), "ikon_komfort3.png");
  EXPECT_EQ(Z::name(abreise, 1).getText(), gfText("Abenteurer"));
  EXPECT_EQ(gfBild(Z::ikon(abreise, 1)), "ikon_komfort5.png");
  EXPECT_EQ(Z::name(abreise, 2).getText(), gfText("Wanderer"));
  EXPECT_EQ(Z::anzahl(abreise, 3).getText(), L"2");

  // A week ends: this week starts empty, last week holds the counts.
  statistik.setzeWocheWeiter();
  abreise.wennEndeDerWoche();
  abreise.setModus(gsAktuell);
  for (int zeile = 0; zeile < 3; ++zeile)
  {
    EXPECT_EQ(Z::name(abreise, zeile).getText(), L"");
    EXPECT_EQ(gfBild(Z::ikon(abreise, zeile)), "-");
  }
  EXPECT_EQ(Z::anzahl(abreise, 3).getText(), L"0");
  abreise.setModus(gsLetzteWoche);
  EXPECT_EQ(Z::name(abreise, 0).getText(), gfText("Familie"));
  EXPECT_EQ(Z::anzahl(abreise, 3).getText(), L"2");

  // A type the comfort map does not know shows the icon of all guests.
  statistik.getAbreiseUrlauberGesammt()["Unbekannt"] = 9;
  abreise.setModus(gsGesamt);
  EXPECT_EQ(gfBild(Z::ikon(abreise, 0)), "ikon_gesamt.png");
}

TEST_F(GebaeudeSeitenTest, FlughafenUeberblickTageUndVerteilung)
{
  CGebaeudeInfoFensterFlughafenUeberblick ueberblick(seite());
  // The shipped beach scenario flies every day: all white, today red.
  const int heute = CSLSimulation::getSimulation().getZeit().getWochenTagAlsInt();
  for (int tag = 0; tag < 7; ++tag)
    EXPECT_EQ(Z::wochenTag(ueberblick, static_cast<std::size_t>(tag)).getTextFarbe(),
              tag == heute ? 0xFFFF0000u : 0xFFFFFFFFu)
      << tag;
  // One player: only the yellow background.
  EXPECT_NE(Z::spielerHintergrund(ueberblick, 0), nullptr);
  EXPECT_EQ(Z::spielerHintergrund(ueberblick, 1), nullptr);

  CUrlauber & mitHotel = gast("Familie");
  mitHotel.setHotel(hotel);
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(&mitHotel);
  EXPECT_EQ(Z::verteilung(ueberblick, 0).getText(), L"1");
  CUrlauber & ohneHotel = gast("Familie");
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(&ohneHotel);
  EXPECT_EQ(Z::verteilung(ueberblick, 4).getText(), L"1 " + gfText("Urlauber_ziele"));
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(nullptr);

  // A hotel without an owner, or of a player beyond the four seats, counts nowhere.
  std::vector<CDummySpieler *> weitere;
  for (int i = 0; i < 4; ++i)
    weitere.push_back(ASpieler::erstelle<CDummySpieler>());
  IGebaeude * fremd = spiel.baue(&hotel->getGebaeudeTyp(), CKoordinate(16, 16), weitere.back());
  ASSERT_NE(fremd, nullptr);
  CUrlauber & beimFuenften = gast("Familie");
  beimFuenften.setHotel(fremd);
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(&beimFuenften);
  for (std::size_t i = 0; i < 4; ++i)
    EXPECT_EQ(Z::verteilung(ueberblick, i).getText(), i == 0 ? L"1" : L"") << i;
  mitHotel.setHotel(nullptr);
  beimFuenften.setHotel(nullptr);
}

TEST_F(GebaeudeSeitenTest, WettkampfZeilenUndUnterhalt)
{
  spiel.lokal()->setName("Anmeldungen"); // a dictionary key: shown as typed, not translated
  auto * zweiter = ASpieler::erstelle<CDummySpieler>();
  {
    CGebaeudeInfoFensterTIWettkampf wettkampf(seite());
    spiel.zustand->oeffneMenueGebaeudeInfo(ti);
    EXPECT_EQ(Z::spielerText(wettkampf, 0).getText(), gfText("Urlauber von") + L" Anmeldungen");
    EXPECT_EQ(Z::spielerBetrag(wettkampf, 0).getText(), Int2Geld(0));
    // Player 2 without income: both fields empty, in its colour.
    EXPECT_EQ(Z::spielerText(wettkampf, 1).getText(), L"");
    EXPECT_EQ(Z::spielerText(wettkampf, 1).getTextFarbe(), zweiter->getFarbe());
    EXPECT_EQ(Z::spielerText(wettkampf, 2).getText(), L"") << "no third player";
    EXPECT_EQ(Z::summe(wettkampf).getText(), Int2Geld(0));
    EXPECT_EQ(Z::unterhaltProTag(wettkampf).getText(), Int2Geld(ti->getAktuellenUnterhaltProTag()));
    ASSERT_LE(ti->getKonfliktAufschlagProTag(), 0) << "one office alone is in no conflict";
    EXPECT_EQ(Z::aufschlag(wettkampf).getText(), L"");

    // An office without an owner: the income block stays, the upkeep block is written.
    IGebaeude * herrenlos =
      spiel.baue(&ti->getGebaeudeTyp(), CKoordinate(20, 20), nullptr);
    ASSERT_NE(herrenlos, nullptr);
    Z::spielerText(wettkampf, 0).setText(L"alt");
    Z::unterhaltProTag(wettkampf).setText(L"alt");
    spiel.zustand->oeffneMenueGebaeudeInfo(herrenlos);
    EXPECT_EQ(Z::spielerText(wettkampf, 0).getText(), L"alt");
    EXPECT_EQ(Z::unterhaltProTag(wettkampf).getText(), Int2Geld(herrenlos->getAktuellenUnterhaltProTag()));
    spiel.zustand->schliesseOffenesMenue();
  }
}

namespace
{
// An aircraft whose approach the test decides.
class CGfTestFlugzeug : public CLFZ
{
public:
  explicit CGfTestFlugzeug(const CMobilTyp & typ) : CLFZ(typ) {}
  bool istImAnflug() const override { return anflug; }
  bool anflug = true;
};
} // namespace

TEST_F(GebaeudeSeitenTest, FlughafenUeberblickMerktFlugzeugeNachIdentitaet)
{
  CLFZFabrik & fabrik = AWegeSystemKlient::getWegeSystem().getLFZFabrik();
  ASSERT_FALSE(fabrik.getPrototypListe().empty());
  const CMobilTyp & typ = *fabrik.getPrototypListe().front();
  CGebaeudeInfoFensterFlughafenUeberblick ueberblick(seite());
  auto erstes = std::make_unique<CGfTestFlugzeug>(typ);
  erstes->setAnzahlPassagiere(12);
  ueberblick.wennFlugZeugGestartet(erstes.get());
  EXPECT_EQ(Z::ankommendName(ueberblick).getText(), gfText("Im Anflug:"));
  EXPECT_EQ(Z::ankommendPassagiere(ueberblick).getText(), L"12 " + gfText("Urlauber_ziele"));
  // A repeated update of the announced aircraft changes nothing.
  Z::ankommendName(ueberblick).setText(L"unberuehrt");
  ueberblick.wennFlugZeugGestartet(erstes.get());
  EXPECT_EQ(Z::ankommendName(ueberblick).getText(), L"unberuehrt");

  // Its landing clears the approach and the distribution and names it as the last one.
  CUrlauber & ohneHotel = gast("Familie");
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(&ohneHotel);
  ASSERT_NE(Z::verteilung(ueberblick, 4).getText(), L"");
  erstes->anflug = false;
  ueberblick.wennFlugZeugGestartet(erstes.get());
  EXPECT_EQ(Z::ankommendName(ueberblick).getText(), L"");
  EXPECT_EQ(Z::verteilung(ueberblick, 4).getText(), L"");
  EXPECT_EQ(Z::gelandetPassagiere(ueberblick).getText(), L"12 " + gfText("Urlauber_ziele"));
  ueberblick.wennUrlauberHatSichFuerEinHotelEntschieden(&ohneHotel);
  EXPECT_EQ(Z::verteilung(ueberblick, 4).getText(), L"1 " + gfText("Urlauber_ziele")) << "counted from 0 again";

  // The next aircraft may take the freed place in memory: it is still a new one.
  erstes.reset();
  auto zweites = std::make_unique<CGfTestFlugzeug>(typ);
  zweites->setAnzahlPassagiere(7);
  zweites->anflug = false;
  ueberblick.wennFlugZeugGestartet(zweites.get());
  EXPECT_EQ(Z::gelandetPassagiere(ueberblick).getText(), L"7 " + gfText("Urlauber_ziele"));
  ueberblick.wennFlugZeugGestartet(nullptr);
}

#include "simulation/players/ASiegBedingung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSiegBedingungBilanzSumme.h"
#include "simulation/players/CSiegBedingungGebaeude.h"
#include "simulation/players/CSiegBedingungHoechstZeit.h"
#include "simulation/players/CSiegBedingungMindestAusgabenAnimateur.h"
#include "simulation/players/CSiegBedingungMindestAusgabenSpion.h"
#include "simulation/players/CSiegBedingungSpielZeit.h"
#include "simulation/players/CSiegBedingungTierQuoteJedesEigeneGebaeudes.h"
#include "simulation/players/CSiegBedingungUrlauber.h"
#include "simulation/players/CSiegBedingungWochenGewinn.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/buildings/CGebaeude.h"
#include "simulation/buildings/CGebaeudeTyp.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class CSiegTestSpieler : public ASpieler
{
public:
  // Books an employee's spending of the given kind, as the staff's money event does.
  void gibAus(const std::string & art, std::uint32_t betrag)
  {
    getKonto().Ausgeben(betrag);
    const_cast<CAngestelltenStatistik &>(getAngestelltenStatistik()).bucheAusgabeAngestellter(this, art, betrag);
  }
};

// A finished building with animals whose quota the test sets.
class CSiegTestTierAnlage : public CGebaeude
{
public:
  CSiegTestTierAnlage(const CGebaeudeTyp & typ, ISpieler & besitzer, float quote, bool tiere = true)
    : CGebaeude(typ), mQuote(quote), mbTiere(tiere)
  {
    setBesitzer(besitzer);
  }
  bool hatTierWelt() const override { return mbTiere; }
  float getTierQuote() const override { return mQuote; }

private:
  float mQuote;
  bool mbTiere;
};

CGebaeudeTyp siegTestTyp(const std::string & name)
{
  CGebaeudeTyp typ;
  typ.setName(name);
  return typ;
}

std::unique_ptr<ASiegBedingung> liesSiegBedingung(const std::string & text)
{
  std::istringstream ein(text);
  ASiegBedingung * bedingung = nullptr;
  ein >> bedingung;
  return std::unique_ptr<ASiegBedingung>(bedingung);
}

std::string alsText(const ASiegBedingung * bedingung)
{
  std::ostringstream aus;
  aus << bedingung;
  return aus.str();
}

std::string alsText(const CSiegBedingungen & bedingungen)
{
  std::ostringstream aus;
  aus << bedingungen;
  return aus.str();
}
} // namespace

// The time limit holds up to its week for everyone and runs out after it; the play time is met from
// its week on and never runs out.
TEST(SiegBedingungenTest, ZeitBedingungenInIhrerWoche)
{
  CStatistikUmgebung umgebung;
  CSiegTestSpieler spieler;
  CSiegBedingungHoechstZeit grenze(20);
  CSiegBedingungSpielZeit dauer(12), sofort(0);
  CSiegBedingungen satz;
  satz.fuegeHoechstZeitSiegBedingungZu(20);
  CSpielEndeBedingungen ende;
  ende.setSiegBedingungen("Bronze", &satz);
  const int woche = 7 * CZeit::getSchritteProTag();
  EXPECT_TRUE(sofort.istErfuellt(&spieler)) << "play time 0 holds from the first moment";
  umgebung.schritte(10 * woche);
  EXPECT_EQ(umgebung.getZeit().getWocheSeitBeginnAlsInt(), 11u);
  EXPECT_FALSE(dauer.istErfuellt(&spieler));
  umgebung.schritte(9 * woche);
  ASSERT_EQ(umgebung.getZeit().getWocheSeitBeginnAlsInt(), 20u);
  EXPECT_TRUE(dauer.istErfuellt(&spieler));
  EXPECT_TRUE(grenze.istErfuellt(&spieler));
  EXPECT_FALSE(grenze.kannNichtMehrErfuelltWerden());
  EXPECT_FALSE(ende.nichtMehrErreichbar("Bronze"));
  EXPECT_EQ(grenze.getSiegBedingungErfuellung(), L"SB_Hoechstzeit_Erfuellung1 20 SB_Hoechstzeit_Erfuellung2");
  umgebung.schritte(woche);
  EXPECT_FALSE(grenze.istErfuellt(&spieler));
  EXPECT_TRUE(grenze.kannNichtMehrErfuelltWerden());
  EXPECT_TRUE(ende.nichtMehrErreichbar("Bronze"));
  EXPECT_FALSE(ende.nichtMehrErreichbar("Silber")) << "an empty set never runs out";
  EXPECT_TRUE(dauer.istErfuellt(&spieler));
  EXPECT_FALSE(dauer.kannNichtMehrErfuelltWerden());
  EXPECT_EQ(grenze.getSiegBedingungBeschreibung(), L"SB_Hoechstzeit_Bedingung1 20 SB_Hoechstzeit_Bedingung2");
}

// Money goals read the player's finance statistics: construction is taken back out of the weekly
// profit, spending counts by its amount.
TEST(SiegBedingungenTest, GeldBedingungen)
{
  CStatistikUmgebung umgebung;
  CSiegTestSpieler spieler, anderer;
  spieler.gibAus("Bauarbeiter", 200);
  spieler.gibAus("Animateur", 50);
  ASSERT_EQ(spieler.getAngestelltenStatistik().getBilanzSumme(0), -250);
  // The week profit judges whole weeks only: the first week is not over yet.
  EXPECT_FALSE(CSiegBedingungWochenGewinn(-300).istErfuellt(&spieler));
  umgebung.schritte(7 * CZeit::getSchritteProTag());
  EXPECT_FALSE(CSiegBedingungWochenGewinn(-300).istErfuellt(&spieler)) << "week 2's first day";
  umgebung.schritte(CZeit::getSchritteProTag());
  ASSERT_EQ(spieler.getAngestelltenStatistik().getBilanzSumme(0), 0) << "a new week has begun";
  // Last week's balance -250, of which -200 construction: the measured profit is -50, and the 0 of
  // the week just begun does not count.
  EXPECT_TRUE(CSiegBedingungWochenGewinn(-50).istErfuellt(&spieler));
  EXPECT_FALSE(CSiegBedingungWochenGewinn(-49).istErfuellt(&spieler));
  EXPECT_TRUE(CSiegBedingungBilanzSumme(-250).istErfuellt(&spieler));
  EXPECT_FALSE(CSiegBedingungBilanzSumme(-249).istErfuellt(&spieler));
  EXPECT_TRUE(CSiegBedingungBilanzSumme(-100).istErfuellt(&anderer));

  auto fuenfzig = liesSiegBedingung("Mindestausgabenanimateur = 50 ");
  auto mehr = liesSiegBedingung("Mindestausgabenanimateur = 51 ");
  ASSERT_TRUE(fuenfzig && mehr);
  EXPECT_TRUE(fuenfzig->istErfuellt(&spieler));
  EXPECT_FALSE(mehr->istErfuellt(&spieler));
  EXPECT_FALSE(fuenfzig->istErfuellt(&anderer));
  EXPECT_TRUE(CSiegBedingungMindestAusgabenAnimateur().istErfuellt(&anderer)) << "a minimum of 0 always holds";
  EXPECT_FALSE(liesSiegBedingung("Mindestausgabenspion = 1 ")->istErfuellt(&spieler));
}

// Every kind writes its parameters and reads them back, with and without "#"; a small initial or an
// unknown name makes nothing and is logged.
TEST(SiegBedingungenTest, ArtenAlsText)
{
  const std::vector<std::string> texte = {
    "Spielzeit = 100 ",
    "Hoechstzeit = 30 ",
    "Bilanzsumme = -500 ",
    "Wochengewinn = 250 ",
    "Urlauber = N 4 J 100 ",
    "Gebaeude = \"Strandhotel\" 3 ",
    "Tierquote = 62.5 ",
    "Mindestausgabenspion = 750 ",
    "Mindestausgabenberater = 20 ",
    "Mindestausgabenanimateur = 0 ",
  };
  for (const std::string & text : texte)
  {
    auto bedingung = liesSiegBedingung(text);
    ASSERT_TRUE(bedingung) << text;
    EXPECT_EQ(alsText(bedingung.get()), text);
    std::unique_ptr<ASiegBedingung> kopie(bedingung->clone());
    EXPECT_EQ(alsText(kopie.get()), text);
    std::string mitRaute = text;
    mitRaute.insert(mitRaute.find('=') + 2, "#");
    auto ausRaute = liesSiegBedingung(mitRaute);
    ASSERT_TRUE(ausRaute) << mitRaute;
    EXPECT_EQ(alsText(ausRaute.get()), text);
  }
  EXPECT_EQ(alsText(liesSiegBedingung("Tierquote = 75 ").get()), "Tierquote = 75 ");
  auto urlauber = liesSiegBedingung("Urlauber = X 4 J 100 ");
  ASSERT_TRUE(urlauber);
  EXPECT_FALSE(static_cast<CSiegBedingungUrlauber *>(urlauber.get())->getAlleSpieler());

  CLogMitschnitt log;
  for (const char * falsch : {"spielzeit = 100 ", "Gewinn = 7 "})
  {
    std::istringstream ein(falsch);
    ASiegBedingung * bedingung = nullptr;
    ein >> bedingung;
    EXPECT_EQ(bedingung, nullptr) << falsch;
  }
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
}

// Buildings of the type and owner are counted by exact name; every finished animal building must
// keep the quota, and the texts show the counts of the last test.
TEST(SiegBedingungenTest, GebaeudeUndTierQuote)
{
  CStatistikUmgebung umgebung;
  CSiegTestSpieler spieler, anderer;
  const CGebaeudeTyp hotel = siegTestTyp("Strandhotel"), klein = siegTestTyp("strandhotel"),
                     gehege = siegTestTyp("Gehege"), baustelle = siegTestTyp("Baustelle_2x2");
  CSiegTestTierAnlage h1(hotel, spieler, 0, false), h2(hotel, spieler, 0, false), h3(hotel, anderer, 0, false),
    h4(klein, anderer, 0, false);
  CSiegBedingungGebaeude zwei(CText("Strandhotel"), 2);
  EXPECT_TRUE(zwei.istErfuellt(&spieler));
  EXPECT_EQ(zwei.getAnzahlVorhanden(), 2);
  EXPECT_FALSE(zwei.istErfuellt(&anderer));
  EXPECT_EQ(zwei.getAnzahlVorhanden(), 1);
  EXPECT_EQ(zwei.getSiegBedingungErfuellung(), L"SB_Gebaeude_Erfuellung1 1 Strandhotel SB_Gebaeude_Erfuellung2");

  CSiegBedingungTierQuoteJedesEigeneGebaeudes achtzig(80.0f);
  EXPECT_TRUE(achtzig.istErfuellt(&spieler)) << "no animal buildings";
  EXPECT_EQ(achtzig.getSiegBedingungErfuellung(), L"SB_TierQuote_Erfuellung1 0/0 SB_TierQuote_Erfuellung2");
  {
    CSiegTestTierAnlage a(gehege, spieler, 80.0f), b(gehege, spieler, 95.0f), im_bau(baustelle, spieler, 10.0f);
    EXPECT_TRUE(achtzig.istErfuellt(&spieler));
    EXPECT_EQ(achtzig.getAnzahlGeprueft(), 2) << "a construction site is not examined";
  }
  CSiegTestTierAnlage a(gehege, spieler, 79.9f), b(gehege, spieler, 95.0f);
  EXPECT_FALSE(achtzig.istErfuellt(&spieler));
  EXPECT_EQ(achtzig.getSiegBedingungErfuellung(), L"SB_TierQuote_Erfuellung1 1/2 SB_TierQuote_Erfuellung2");
  EXPECT_EQ(CSiegBedingungTierQuoteJedesEigeneGebaeudes(62.5f).getSiegBedingungBeschreibung(),
            L"SB_TierQuote_Bedingung1 62 SB_TierQuote_Bedingung2");
}

// The guests' comfort key and the closing key stand side by side and the text ends with a blank.
TEST(SiegBedingungenTest, UrlauberText)
{
  EXPECT_EQ(CSiegBedingungUrlauber(false, 5, false, 30).getSiegBedingungBeschreibung(),
            L"SB_Urlauber_BedingungGleichzeitig 30 Luxusurlauber_zieleSB_Urlauber_Bedingung2Gleichzeitig ");
  EXPECT_EQ(CSiegBedingungUrlauber(true, 7, true, 100).getSiegBedingungErfuellung(),
            L"SB_Urlauber_ErfuellungInsgesamt 0 Urlauber_zieleSB_Urlauber_Erfuellung2Insgesamt ");
}

// The set's text, reading it back, and the reader's stops.
TEST(SiegBedingungenTest, SatzAlsText)
{
  CSiegBedingungen satz;
  EXPECT_EQ(alsText(satz), "Siegbedingungen: \n{  }");
  satz.fuegeSpielDauerSiegBedingungenZu(10);
  std::istringstream satzText(alsText(satz));
  CSiegBedingungen gelesen(satzText);
  EXPECT_EQ(alsText(gelesen), "Siegbedingungen: \n{ Spielzeit = 10   }");

  std::istringstream beide("Siegbedingungen: { Spielzeit = 10 Bilanzsumme = 500 }");
  CSiegBedingungen zwei(beide);
  EXPECT_EQ(alsText(zwei), "Siegbedingungen: \n{ Spielzeit = 10  Bilanzsumme = 500   }");
  EXPECT_EQ(zwei.getNtSiegBedingung(1)->getName(), "Bilanzsumme");
  EXPECT_EQ(zwei.getNtSiegBedingung(2), nullptr);
  EXPECT_EQ(zwei.getNtSiegBedingung(-1), nullptr);

  std::istringstream mitRaute("Siegbedingungen: { Spielzeit = # 12 }");
  CSiegBedingungen zwoelf(mitRaute);
  ASSERT_EQ(zwoelf.getAnzahlSiegBedingungen(), 1u);
  EXPECT_EQ(static_cast<CSiegBedingungSpielZeit *>(zwoelf.getNtSiegBedingung(0))->getWochen(), 12u);

  // An unknown kind never enters the list: the rest of its block is skipped, what follows reads.
  CLogMitschnitt log;
  std::istringstream unbekannt("Siegbedingungen: { Spielzeit = 3 Zauberei = 7 Bilanzsumme = 1 } Siegbedingungen: { "
                               "Hoechstzeit = 4 }");
  CSiegBedingungen erster(unbekannt), zweiter(unbekannt);
  EXPECT_EQ(alsText(erster), "Siegbedingungen: \n{ Spielzeit = 3   }");
  EXPECT_EQ(alsText(zweiter), "Siegbedingungen: \n{ Hoechstzeit = 4   }");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zauberei"));

  // A text that ends early ends the reading with what was read.
  std::istringstream kurz("Siegbedingungen: { Spielzeit = 3 Bilanzsumme = ");
  CSiegBedingungen abgebrochen(kurz);
  EXPECT_TRUE(kurz.fail());
  EXPECT_EQ(abgebrochen.getAnzahlSiegBedingungen(), 1u);
}

// The heading word and the opening brace are taken whatever they are: the usual form and another read
// the same set, the other named with its line.
TEST(SiegBedingungenTest, UeberschriftUndKlammerWerdenGenommenWieSieStehen)
{
  struct SFall
  {
    const char * text;
    const char * imLog; // nullptr: nothing named
  } const faelle[] = {
    {"Siegbedingungen: { Urlauber = N 0 J 500 }", nullptr},
    {"Ziele: { Urlauber = N 0 J 500 }", "Zeile 1: die Siegbedingungen: \"Siegbedingungen:\" erwartet, \"Ziele:\" gelesen"},
    {"Siegbedingungen:\n[ Urlauber = N 0 J 500 }", "Zeile 2: die Siegbedingungen: \"[\" statt \"{\""},
    {"Siegbedingungen:\nUrlauber = N 0 J 500 }", "Zeile 2: die Siegbedingungen: \"U\" statt \"{\""},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.text);
    CLogMitschnitt log;
    std::istringstream ein(fall.text);
    CSiegBedingungen satz(ein);
    if (fall.imLog == nullptr)
    {
      ASSERT_EQ(satz.getAnzahlSiegBedingungen(), 1u);
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    }
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
    }
    if (std::string(fall.text).find("\nUrlauber") == std::string::npos)
    {
      ASSERT_EQ(satz.getAnzahlSiegBedingungen(), 1u);
      EXPECT_EQ(satz.getNtSiegBedingung(0)->getName(), "Urlauber");
      EXPECT_FALSE(ein.fail());
    }
  }
}

// Every condition is tested for every player; the first player of the list who meets all wins, the
// counts show how many each met.
TEST(SiegBedingungenTest, AuswertungUndFuehrung)
{
  CStatistikUmgebung umgebung;
  CSiegBedingungen leer;
  CSiegTestSpieler erster, zweiter, dritter;
  dritter.setSiegBedingungErfuellt(true);
  EXPECT_EQ(leer.sindErfuellt(), nullptr);
  EXPECT_TRUE(dritter.getSiegBedingungErfuellt()) << "an empty set touches no flag";
  EXPECT_EQ(leer.getFuehrungsIndex(&erster), leer.getPunktzahl(&erster));

  std::istringstream text(
    "Siegbedingungen: { Spielzeit = 1 Bilanzsumme = -100 Mindestausgabenanimateur = 100 Hoechstzeit = 9 }");
  CSiegBedingungen satz(text);
  erster.gibAus("Animateur", 100);  // balance -100: all four
  zweiter.gibAus("Animateur", 100); // likewise
  dritter.gibAus("Animateur", 150); // balance -150: three of four
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(&erster), 0u) << "before the first evaluation";
  EXPECT_EQ(satz.sindErfuellt(), &erster) << "the tie goes to the player first in the list";
  EXPECT_TRUE(zweiter.getSiegBedingungErfuellt());
  EXPECT_FALSE(dritter.getSiegBedingungErfuellt());
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(&dritter), 3u);
  satz.setVorherigeSiegKategorieErfuellt(true, &dritter);
  satz.sindErfuellt();
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(&dritter), 4u);
  EXPECT_FALSE(dritter.getSiegBedingungErfuellt()) << "the previous category never decides";

  // A copy keeps its own conditions.
  auto quelle = std::make_unique<CSiegBedingungen>(satz);
  CSiegBedingungen kopie(*quelle);
  quelle.reset();
  EXPECT_EQ(kopie.sindErfuellt(), &erster);
  EXPECT_TRUE(kopie.istVorherigeSiegKategorieErfuellt(&dritter));
  EXPECT_EQ(kopie.getAnzahlSiegBedingungen(), 4u);
  CSiegBedingungen zugewiesen;
  zugewiesen = kopie;
  EXPECT_EQ(alsText(zugewiesen), alsText(kopie));

  // The lead index follows the first guest or balance condition.
  EXPECT_EQ(satz.getFuehrungsIndex(&dritter), -150);
  std::istringstream umgekehrt("Siegbedingungen: { Urlauber = N -1 N 5 Bilanzsumme = 1 }");
  EXPECT_EQ(CSiegBedingungen(umgekehrt).getFuehrungsIndex(&dritter), 0) << "guests lodged now";
}

// A player's marks stand under his identity, not his address: a player made after one who left may
// get the leaver's memory (as the allocator hands it out again) and inherits nothing of his; a
// player read again from a save, a new object with his identity, keeps his. The counts of the last
// evaluation cover the players then in the game only.
TEST(SiegBedingungenTest, MarkenGehoerenDerIdentitaetNichtDerAdresse)
{
  CStatistikUmgebung umgebung;
  std::istringstream text("Siegbedingungen: { Spielzeit = 1 Mindestausgabenanimateur = 100 }");
  CSiegBedingungen satz(text);
  CSiegTestSpieler bleibt;
  bleibt.gibAus("Animateur", 100);

  alignas(CSiegTestSpieler) unsigned char platz[sizeof(CSiegTestSpieler)];
  auto * gehender = new (platz) CSiegTestSpieler();
  gehender->gibAus("Animateur", 100);
  satz.setVorherigeSiegKategorieErfuellt(true, gehender);
  satz.sindErfuellt();
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(gehender), 3u);
  gehender->~CSiegTestSpieler();
  auto * neuer = new (platz) CSiegTestSpieler();
  ASSERT_EQ(static_cast<ISpieler *>(neuer), static_cast<ISpieler *>(reinterpret_cast<CSiegTestSpieler *>(platz)));
  EXPECT_FALSE(satz.istVorherigeSiegKategorieErfuellt(neuer)) << "the leaver's mark went to the next player";
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(neuer), 0u) << "the leaver's count went to the next player";
  satz.sindErfuellt();
  EXPECT_EQ(satz.getAnzahlErfuellteSiegBedingungen(neuer), 1u) << "his own: the game time only";

  // The same player as a reload makes him: another object, his identity.
  satz.setVorherigeSiegKategorieErfuellt(true, &bleibt);
  neuer->~CSiegTestSpieler();
  CSiegTestSpieler geladen;
  geladen.setObjektID(bleibt.getObjektID());
  EXPECT_TRUE(satz.istVorherigeSiegKategorieErfuellt(&geladen));
  EXPECT_TRUE(CSiegBedingungen(satz).istVorherigeSiegKategorieErfuellt(&geladen)) << "a copy of the set";
}

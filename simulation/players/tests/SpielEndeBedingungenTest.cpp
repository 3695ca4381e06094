#include "simulation/players/CSpielEndeBedingungen.h"

#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CSimulationsTestStandardParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/statistics/CAngestelltenStatistik.h"
#include "simulation/statistics/tests/StatistikTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
class CSpielEndeTestSpieler : public ASpieler
{
public:
  void gibAus(std::uint32_t betrag)
  {
    getKonto().Ausgeben(betrag);
    const_cast<CAngestelltenStatistik &>(getAngestelltenStatistik()).bucheAusgabeAngestellter(this, "Berater", betrag);
  }
};

class CSpielEndeMitschrift : public CSpielEndeBedingungen::TVerbindungErfuellt
{
public:
  CSpielEndeMitschrift() { CSpielEndeBedingungen::anmeldenAnSpielEndeBedingungenErfuellt(this); }
  ~CSpielEndeMitschrift() override { CSpielEndeBedingungen::abmeldenVonSpielEndeBedingungenErfuellt(this); }
  void aufrufen(const ISpieler * spieler) override { mSpieler.push_back(spieler); }
  std::vector<const ISpieler *> mSpieler;
};

class CSpielEndeAenderungsZaehler : public CEreignisVerbindung0
{
public:
  void aufrufen() override { ++mAufrufe; }
  int mAufrufe = 0;
};

// Unsubscribes itself the first time it is called.
class CSpielEndeEinmalZaehler : public CEreignisVerbindung0
{
public:
  void aufrufen() override
  {
    ++mAufrufe;
    ASpielEndeBedingungenKlient::abmeldenVonSiegBedingungenAendernSichsEreignis(this);
  }
  int mAufrufe = 0;
};

// Parameters of a game whose scenario is of the given type.
std::unique_ptr<CSimulationsTestStandardParameter> spielEndeParameter(const std::string & typ)
{
  auto parameter = std::make_unique<CSimulationsTestStandardParameter>();
  std::istringstream ein(typ);
  parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(ein));
  return parameter;
}

CSiegBedingungen spielEndeSatz(const std::string & bedingungen)
{
  std::istringstream ein("Siegbedingungen: { " + bedingungen + " }");
  return CSiegBedingungen(ein);
}

std::string spielEndeText(const CSpielEndeBedingungen & bedingungen)
{
  std::ostringstream aus;
  aus << bedingungen;
  return aus.str();
}
} // namespace

// Free game: Bronze and Silber met on the same day give one event with the Silber winner; Gold out of
// reach is announced with no player on every following day.
TEST(SpielEndeBedingungenTest, FreiesSpielMedaillen)
{
  CStatistikUmgebung umgebung;
  auto parameter = spielEndeParameter("TypFreiesSpiel");
  ASSERT_TRUE(parameter->getSzenarioBeschreibung()->istFreiesSpieleTyp());
  CSpielEndeTestSpieler erster, zweiter;
  CSpielEndeBedingungen bedingungen;
  const CSiegBedingungen bronze = spielEndeSatz("Spielzeit = 1"), silber = spielEndeSatz("Mindestausgabenberater = 10"),
                         gold = spielEndeSatz("Mindestausgabenberater = 20 Hoechstzeit = 1");
  bedingungen.setSiegBedingungen("Bronze", &bronze);
  bedingungen.setSiegBedingungen("Silber", &silber);
  bedingungen.setSiegBedingungen("Gold", &gold);
  CSpielEndeMitschrift mitschrift;
  CSpielEndeAenderungsZaehler aenderung;
  ASpielEndeBedingungenKlient::anmeldenAnSiegBedingungenAendernSichsEreignis(&aenderung);

  zweiter.gibAus(10);
  umgebung.schritte(CZeit::getSchritteProTag());
  ASSERT_EQ(mitschrift.mSpieler.size(), 1u);
  EXPECT_EQ(mitschrift.mSpieler[0], &zweiter) << "the Silber winner";
  EXPECT_TRUE(bedingungen.warSilberSchonMalerfuellt());
  EXPECT_FALSE(bedingungen.warBronzeSchonMalerfuellt());
  EXPECT_EQ(aenderung.mAufrufe, 1);

  umgebung.schritte(5 * CZeit::getSchritteProTag());
  EXPECT_EQ(mitschrift.mSpieler.size(), 1u) << "Gold can still be reached in week 1";
  umgebung.schritte(CZeit::getSchritteProTag());
  umgebung.schritte(CZeit::getSchritteProTag());
  ASSERT_EQ(mitschrift.mSpieler.size(), 3u);
  EXPECT_EQ(mitschrift.mSpieler[1], nullptr);
  EXPECT_EQ(mitschrift.mSpieler[2], nullptr);
  EXPECT_FALSE(bedingungen.warGoldSchonMalerfuellt());
  EXPECT_EQ(aenderung.mAufrufe, 8);

  // Another instance made now is the current one; the old one stays silent.
  CSpielEndeBedingungen leere;
  umgebung.schritte(CZeit::getSchritteProTag());
  EXPECT_EQ(mitschrift.mSpieler.size(), 3u);
  ASpielEndeBedingungenKlient::abmeldenVonSiegBedingungenAendernSichsEreignis(&aenderung);
}

// A scenario: another player's Bronze is no medal; once Bronze has run out that is announced on every
// day, with the Bronze winner as argument (none: a time limit holds for no one after its week).
TEST(SpielEndeBedingungenTest, SzenarioNurFuerDenLokalenSpieler)
{
  CStatistikUmgebung umgebung;
  auto parameter = spielEndeParameter("TypSzenario");
  CSpielEndeTestSpieler gegner;
  CSpielEndeBedingungen bedingungen;
  const CSiegBedingungen bronze = spielEndeSatz("Hoechstzeit = 1");
  bedingungen.setSiegBedingungen("Bronze", &bronze);
  CSpielEndeMitschrift mitschrift;
  umgebung.schritte(6 * CZeit::getSchritteProTag());
  EXPECT_TRUE(gegner.getSiegBedingungErfuellt());
  EXPECT_TRUE(mitschrift.mSpieler.empty()) << "the opponent's Bronze is no medal";
  umgebung.schritte(CZeit::getSchritteProTag());
  umgebung.schritte(CZeit::getSchritteProTag());
  EXPECT_EQ(mitschrift.mSpieler, (std::vector<const ISpieler *>{nullptr, nullptr}));
  EXPECT_FALSE(bedingungen.warBronzeSchonMalerfuellt());
}

// The daily check gives the previous-category condition to exactly the players who met the lower
// category, whoever met it first, on every machine alike: the second player meets Bronze and Silber,
// the first meets neither; Gold's flag follows Silber the same way.
TEST(SpielEndeBedingungenTest, VorherigeKategorieNurFuerDieSpielerDieSieErfuellten)
{
  CStatistikUmgebung umgebung;
  auto parameter = spielEndeParameter("TypSzenario");
  CSpielEndeTestSpieler erster, zweiter;
  CSpielEndeBedingungen bedingungen;
  const CSiegBedingungen bronze = spielEndeSatz("Mindestausgabenberater = 10"),
                         silber = spielEndeSatz("Mindestausgabenberater = 20"),
                         gold = spielEndeSatz("Mindestausgabenberater = 30");
  bedingungen.setSiegBedingungen("Bronze", &bronze);
  bedingungen.setSiegBedingungen("Silber", &silber);
  bedingungen.setSiegBedingungen("Gold", &gold);
  CSiegBedingungen & s = *bedingungen.getSiegBedingungen("Silber");
  CSiegBedingungen & g = *bedingungen.getSiegBedingungen("Gold");

  zweiter.gibAus(10);
  umgebung.schritte(CZeit::getSchritteProTag());
  EXPECT_TRUE(s.istVorherigeSiegKategorieErfuellt(&zweiter));
  EXPECT_FALSE(s.istVorherigeSiegKategorieErfuellt(&erster)) << "another player's Bronze is not his";
  EXPECT_EQ(s.getAnzahlErfuellteSiegBedingungen(&zweiter), 1u) << "the flag counts on the day it is set";
  EXPECT_FALSE(g.istVorherigeSiegKategorieErfuellt(&zweiter));

  zweiter.gibAus(10);
  umgebung.schritte(CZeit::getSchritteProTag());
  EXPECT_EQ(s.getAnzahlErfuellteSiegBedingungen(&zweiter), 2u);
  EXPECT_TRUE(g.istVorherigeSiegKategorieErfuellt(&zweiter));
  EXPECT_FALSE(g.istVorherigeSiegKategorieErfuellt(&erster));
  EXPECT_EQ(g.getAnzahlErfuellteSiegBedingungen(&zweiter), 1u);
}

// The Bronze set's balance is the score: 0, 0, -5 let the later of the two leaders lead, and both
// share place 2; scores all below -1 leave the lead to the local player (none here). A player leads
// alone only strictly ahead of all others.
TEST(SpielEndeBedingungenTest, FuehrungUndPlatzierung)
{
  CStatistikUmgebung umgebung;
  CSpielEndeTestSpieler a, b, c;
  CSpielEndeBedingungen bedingungen;
  const CSiegBedingungen bronze = spielEndeSatz("Bilanzsumme = 0");
  bedingungen.setSiegBedingungen("Bronze", &bronze);
  EXPECT_EQ(bedingungen.getAlleinFuehrendenSpieler(), nullptr) << "all at 0: nobody leads alone";
  c.gibAus(5);
  EXPECT_EQ(bedingungen.getPunktZahl(&c), -5);
  EXPECT_EQ(bedingungen.getFuehrendenSpieler(), &b);
  EXPECT_EQ(bedingungen.getAlleinFuehrendenSpieler(), nullptr) << "a and b share the best score";
  EXPECT_EQ(bedingungen.getPlazierung(&a), 2);
  EXPECT_EQ(bedingungen.getPlazierung(&b), 2);
  EXPECT_EQ(bedingungen.getPlazierung(&c), 3);
  a.gibAus(2);
  b.gibAus(3);
  EXPECT_EQ(bedingungen.getPlazierung(&a), 1);
  EXPECT_EQ(bedingungen.getPlazierung(&b), 2);
  EXPECT_EQ(bedingungen.getFuehrendenSpieler(), nullptr);
  EXPECT_EQ(bedingungen.getAlleinFuehrendenSpieler(), &a) << "below zero, strictly ahead";
}

// The text of the three categories, reading it back in another order, the refusals, and the
// current-instance pointer.
TEST(SpielEndeBedingungenTest, TextKategorienUndAktuelleInstanz)
{
  auto bedingungen = std::make_unique<CSpielEndeBedingungen>();
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), bedingungen.get());
  EXPECT_EQ(spielEndeText(*bedingungen),
            "Gold\nSiegbedingungen: \n{  }\nSilber\nSiegbedingungen: \n{  }\nBronze\nSiegbedingungen: \n{  }\n");
  std::istringstream ein("Bronze Siegbedingungen: { Spielzeit = 4 } Gold Siegbedingungen: { Bilanzsumme = 9 } "
                         "Silber Siegbedingungen: { }");
  ein >> *bedingungen;
  EXPECT_EQ(spielEndeText(*bedingungen), "Gold\nSiegbedingungen: \n{ Bilanzsumme = 9   }\nSilber\nSiegbedingungen: "
                                         "\n{  }\nBronze\nSiegbedingungen: \n{ Spielzeit = 4   }\n");

  // The category's own set given back replaces it by a copy of itself.
  bedingungen->setSiegBedingungen("Gold", bedingungen->getSiegBedingungen("Gold"));
  EXPECT_EQ(bedingungen->getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 1u);
  {
    CLogMitschnitt log;
    EXPECT_EQ(bedingungen->getSiegBedingungen("Platin"), nullptr);
    bedingungen->setSiegBedingungen("Platin", bedingungen->getSiegBedingungen("Gold"));
    EXPECT_EQ(bedingungen->sindSiegbedingungenErfuellt("gold"), nullptr);
    std::istringstream falsch("Gold Siegbedingungen: { } Platin Siegbedingungen: { Spielzeit = 1 } Silber "
                              "Siegbedingungen: { }");
    CSpielEndeBedingungen gelesen(falsch);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Platin"));
    EXPECT_EQ(spielEndeText(gelesen), spielEndeText(CSpielEndeBedingungen()));
    std::istringstream kurz("Gold Siegbedingungen: { Spielzeit = 1 } Silber");
    CSpielEndeBedingungen abgebrochen(kurz);
    EXPECT_EQ(abgebrochen.getSiegBedingungen("Bronze")->getAnzahlSiegBedingungen(), 0u);
  }

  CSpielEndeBedingungen kopie(*bedingungen);
  EXPECT_EQ(spielEndeText(kopie), spielEndeText(*bedingungen));
  CSpielEndeBedingungen zugewiesen;
  zugewiesen = kopie;
  EXPECT_EQ(spielEndeText(zugewiesen), spielEndeText(kopie));
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), &zugewiesen);
  auto letzte = std::make_unique<CSpielEndeBedingungen>();
  letzte.reset();
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), nullptr) << "cleared with the instance it pointed at";
}

// A subscriber that leaves while the change event fires is called in that run, not in the next; the
// one behind it is still called.
TEST(SpielEndeBedingungenTest, AbmeldenWaehrendAktualisiere)
{
  CSpielEndeEinmalZaehler einmal;
  CSpielEndeAenderungsZaehler immer;
  ASpielEndeBedingungenKlient::anmeldenAnSiegBedingungenAendernSichsEreignis(&einmal);
  ASpielEndeBedingungenKlient::anmeldenAnSiegBedingungenAendernSichsEreignis(&immer);
  ASpielEndeBedingungenKlient::aktualisiere();
  ASpielEndeBedingungenKlient::aktualisiere();
  EXPECT_EQ(einmal.mAufrufe, 1);
  EXPECT_EQ(immer.mAufrufe, 2);
  ASpielEndeBedingungenKlient::abmeldenVonSiegBedingungenAendernSichsEreignis(&immer);
}

// In the editor every evaluation saves the map twice, also for an empty set.
TEST(SpielEndeBedingungenTest, EditorSichertDieMap)
{
  CTestDatenWurzel wurzel;
  wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Maps% = benutzer/maps/\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  {
    CStatistikUmgebung umgebung;
    CHelfer::schalteGlobalesFlagEin("Editieren");
    CSiegBedingungen leer;
    EXPECT_EQ(leer.sindErfuellt(), nullptr);
    CHelfer::schalteGlobalesFlagAus("Editieren");
    EXPECT_TRUE(std::filesystem::exists("benutzer/maps/aktuell.map"));
    EXPECT_TRUE(std::filesystem::exists("benutzer/maps/aktuell" + umgebung.getZeit().getDatumAlsString() + ".map"));
  }
  CPfadeVerzeichnis::zuruecksetzen();
}

#include "foundation/KKonstanten.h"
#include "foundation/KUntergrund.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
class KTestKonstanten : public KKonstanten
{
public:
  using KKonstanten::getFloat;
  using KKonstanten::getInt;
  using KKonstanten::getFloatImBereich;
  using KKonstanten::getIntImBereich;
  using KKonstanten::getIntMindestens;
  using KKonstanten::getNamenDieNichtBenutztWurden;
};

class KKonstantenTest : public ::testing::Test
{
protected:
  KKonstantenTest() { KKonstanten::zuruecksetzen(); }
  ~KKonstantenTest() override { KKonstanten::zuruecksetzen(); }

  void schreibeKonstanten(const std::string & inhalt) { mWurzel.schreibe(KKonstanten::getDateiName(), inhalt); }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(KKonstantenTest, DateiErsetztVorgabenBloeckeGetrenntSpaetererGewinnt)
{
  schreibeKonstanten("int\r\n{\r\n UntergrundPreisBaum = 700\r\n Doppelt = 1\r\n Doppelt = 2\r\n Gemischt = 3\r\n}\r\n"
                     "float\r\n{\r\n NurFloat = 2.5\r\n Gemischt = 0.25\r\n}\r\n");
  EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisBaum", 500), 700);
  EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisPalme", 200), 200);
  EXPECT_EQ(KTestKonstanten::getInt("Doppelt", 0), 2);
  EXPECT_EQ(KTestKonstanten::getInt("NurFloat", 9), 9);
  EXPECT_FLOAT_EQ(KTestKonstanten::getFloat("NurFloat", 0.0f), 2.5f);
  EXPECT_FLOAT_EQ(KTestKonstanten::getFloat("UntergrundPreisBaum", 1.5f), 1.5f);
  EXPECT_EQ(KTestKonstanten::getInt("Gemischt", 0), 3);
  EXPECT_FLOAT_EQ(KTestKonstanten::getFloat("Gemischt", 0.0f), 0.25f);
  EXPECT_TRUE(KKonstanten::istDateiGelesen());
  EXPECT_EQ(KKonstanten::getAnzahlIntKonstanten(), 3);
  EXPECT_EQ(KKonstanten::getAnzahlFloatKonstanten(), 2);
  EXPECT_TRUE(KTestKonstanten::getNamenDieNichtBenutztWurden().empty());
}

// A missing file leaves every constant at its built-in value, says so once in the log as a warning and
// stops no game: nothing is reported as a file the game needs.
TEST_F(KKonstantenTest, FehlendeDateiLaesstDieVorgabenUndWirdNurEinmalGesucht)
{
  vergissPflichtDateiFehler();
  {
    CLogMitschnitt log;
    EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisBaum", 500), 500);
    EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisPalme", 200), 200);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 1u);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "konstanten.cfg"));
  }
  EXPECT_FALSE(KKonstanten::istDateiGelesen());
  KKonstanten::meldeDateiFehlerErneut();
  EXPECT_TRUE(getPflichtDateiFehler().empty());
  // Loaded (or found missing) once per process: a file that appears later is not read.
  schreibeKonstanten("int { UntergrundPreisBaum = 700 } float { }");
  EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisBaum", 500), 500);
  KKonstanten::zuruecksetzen();
  EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisBaum", 500), 700);
  KKonstanten::meldeDateiFehlerErneut();
  EXPECT_TRUE(getPflichtDateiFehler().empty());
}

TEST_F(KKonstantenTest, KaputteDateiBehaeltDasGeleseneUndEndet)
{
  struct SFall
  {
    const char * inhalt;
    int a, c;
    float f;
  };
  for (const SFall & fall : {
         SFall{"int { A = 1 C = 3", 1, 3, -1.0f},                   // ends before its brace
         // not a number: the rest of its line is stepped over, the block still closes on it
         SFall{"int { A = 1 B = x C = 3 } float { F = 1.5 }", 1, -1, 1.5f},
         SFall{"int\n{\nA = 1\nB = x\nC = 3\n}\nfloat\n{\nF = 1.5\n}\n", 1, 3, 1.5f},
         SFall{"int { A = 1 C = 3 } float { F = 1.5 G =", 1, 3, 1.5f},
         SFall{"int { A = 1 C = 3 } float { F = 1.5", 1, 3, 1.5f},
         SFall{"int { A = 1 C = 3 } float { F = 1.5 G = }", 1, 3, 1.5f},
       })
  {
    KKonstanten::zuruecksetzen();
    schreibeKonstanten(fall.inhalt);
    CLogMitschnitt log;
    EXPECT_EQ(KTestKonstanten::getInt("A", -1), fall.a) << fall.inhalt;
    EXPECT_EQ(KTestKonstanten::getInt("C", -1), fall.c) << fall.inhalt;
    EXPECT_FLOAT_EQ(KTestKonstanten::getFloat("F", -1.0f), fall.f) << fall.inhalt;
    EXPECT_GE(log.anzahl(CLog::EStufe::Fehler), 1u) << fall.inhalt;
  }
}

// The opening brace of each block and the separator after a name are taken whatever they are: the
// same constants, and the other character named with its line.
TEST_F(KKonstantenTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  const auto lies = [&](const std::string & text) {
    KKonstanten::zuruecksetzen();
    schreibeKonstanten(text);
    return std::to_string(KTestKonstanten::getInt("A", -1)) + ' ' + std::to_string(KTestKonstanten::getInt("C", -1)) +
           ' ' + std::to_string(KTestKonstanten::getFloat("F", -1.0f));
  };
  const std::string ints = "int\n{\nA = 1\nC = 3\n}\n", floats = "float\n{\nF = 1.5\n}\n";
  pruefeGleichGelesen({{"die Klammer der Ganzzahlen", ints + floats, "int\n[\nA = 1\nC = 3\n}\n" + floats, 2},
                       {"die Klammer der Kommazahlen", ints + floats, ints + "float\n<\nF = 1.5\n}\n", 7},
                       {"der Trenner", ints + floats, "int\n{\nA = 1\nC : 3\n}\n" + floats, 4}},
                      lies);
  EXPECT_EQ(lies(ints + floats), "1 3 1.500000");
}

// The file is read word by word: where its blanks and line breaks stand does not matter, so an entry
// whose value stands on the next line, or several entries on one line, read as one entry a line does.
// A heading other than the usual word and a number followed by more characters are named with their
// line and read as far as the number goes; a file without its float block keeps those at their
// built-in values with a warning.
TEST_F(KKonstantenTest, EintraegeLesenSichWortFuerWort)
{
  const auto lies = [&](const std::string & text) {
    KKonstanten::zuruecksetzen();
    schreibeKonstanten(text);
    return std::to_string(KTestKonstanten::getInt("A", -1)) + ' ' + std::to_string(KTestKonstanten::getInt("C", -1)) +
           ' ' + std::to_string(KTestKonstanten::getFloat("F", -1.0f)) + ' ' +
           std::to_string(KTestKonstanten::getFloat("G", -1.0f));
  };
  const std::string ueblich = "int\n{\nA = 1\nC = 3\n}\nfloat\n{\nF = 1.5\nG = 2\n}\n";
  struct SLayout
  {
    const char * was;
    std::string text;
  };
  for (const SLayout & layout : {
         SLayout{"name and value on two lines", "int\n{\nA\n= 1\nC =\n3\n}\nfloat\n{\nF\n=\n1.5\nG = 2\n}\n"},
         SLayout{"all on one line", "int { A = 1 C = 3 } float { F = 1.5 G = 2 }"},
         SLayout{"no blanks beside the separator or the braces", "int {A =1 C =3} float {F =1.5 G =2}"},
         SLayout{"tabs and Windows line ends", "int\r\n{\r\n\tA\t=\t1\r\n\tC = 3\r\n}\r\nfloat\r\n{\r\nF = 1.5\r\nG = 2\r\n}\r\n"},
       })
  {
    CLogMitschnitt log;
    EXPECT_EQ(lies(layout.text), "1 3 1.500000 2.000000") << layout.was;
    EXPECT_EQ(log.anzahl(), 0u) << layout.was;
  }
  pruefeGleichGelesen({{"die Ueberschrift der Ganzzahlen", ueblich, "ganz\n{\nA = 1\nC = 3\n}\nfloat\n{\nF = 1.5\nG = 2\n}\n", 1},
                       {"die Ueberschrift der Kommazahlen", ueblich, "int\n{\nA = 1\nC = 3\n}\nKomma\n{\nF = 1.5\nG = 2\n}\n", 6},
                       {"eine Kommazahl unter den Ganzzahlen", ueblich,
                        "int\n{\nA = 1.75\nC = 3\n}\nfloat\n{\nF = 1.5\nG = 2\n}\n", 3},
                       {"ein Komma statt des Punkts", ueblich, "int\n{\nA = 1\nC = 3\n}\nfloat\n{\nF = 1.5\nG = 2,0\n}\n", 9}},
                      lies);
  CLogMitschnitt log;
  EXPECT_EQ(lies("int\n{\nA = 1\nC = 3\n}\n"), "1 3 -1.000000 -1.000000");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "\"float\" fehlt"));
}

TEST_F(KKonstantenTest, MindestwertFaelltAufDieVorgabeZurueck)
{
  schreibeKonstanten("int { ZeitTakt = 0 ZeitNegativ = -5 ZeitGut = 4 } float { }");
  CLogMitschnitt log;
  EXPECT_EQ(KTestKonstanten::getIntMindestens("ZeitTakt", 20, 1), 20);
  EXPECT_EQ(KTestKonstanten::getIntMindestens("ZeitNegativ", 20, 1), 20);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  EXPECT_EQ(KTestKonstanten::getIntMindestens("ZeitGut", 20, 1), 4);
  EXPECT_EQ(KTestKonstanten::getIntMindestens("ZeitFehlt", 20, 1), 20);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
}

// Every value of the file is held to its constant's range: one outside is logged once with the file's
// line and the broken rule, and the built-in value holds. A constant without a range of its own may
// not turn negative when its built-in value is not, nor leave a billion either way.
TEST_F(KKonstantenTest, WerteAusserhalbIhresBereichsGebenDenEingebautenWertMitZeile)
{
  struct SFall
  {
    const char * name;
    const char * wert;
    bool ganz;
    double erwartet;
    const char * imLog; // empty: taken without a word
  };
  const SFall faelle[] = {
    {"GebaeudeAuslastungKategorieSchwelleOrange", "-99999", true, 30, "-99999 liegt nicht zwischen 0 und 100"},
    {"ComputerSpielerAngestelltenPauseZeitAnimateur", "-99999", true, 250, "-99999 liegt nicht zwischen 0 und"},
    {"UrlauberBeduerfnisWertAbsenkungWieOftAmTag", "99999999999", false, 3, "1e+11 liegt nicht zwischen 0.01 und 10000"},
    {"OhneBereichNegativ", "-1", true, -1, ""},
    {"OhneBereichRiesig", "3e9", false, 3e9, ""},
    {"OhneBereichNegativErlaubt", "-40", true, -40, ""},
    {"ImBereich", "60", true, 60, ""},
  };
  std::string ints = "int\n{\n", floats = "float\n{\n";
  for (const SFall & fall : faelle)
    (fall.ganz ? ints : floats) += std::string(fall.name) + " = " + fall.wert + "\n";
  schreibeKonstanten(ints + "}\n" + floats + "}\n");
  const auto frage = [](const SFall & fall) -> double {
    const std::string name = fall.name;
    if (name == "GebaeudeAuslastungKategorieSchwelleOrange")
      return KTestKonstanten::getIntImBereich(name, 30, 0, 100);
    if (name == "ComputerSpielerAngestelltenPauseZeitAnimateur")
      return KTestKonstanten::getIntImBereich(name, 250, 0, 1'000'000);
    if (name == "UrlauberBeduerfnisWertAbsenkungWieOftAmTag")
      return KTestKonstanten::getFloatImBereich(name, 3.0f, 0.01f, 10'000.0f);
    if (name == "OhneBereichNegativ")
      return KTestKonstanten::getInt(name, 7);
    if (name == "OhneBereichRiesig")
      return KTestKonstanten::getFloat(name, 0.5f);
    if (name == "OhneBereichNegativErlaubt")
      return KTestKonstanten::getInt(name, -10);
    return KTestKonstanten::getIntImBereich(name, 50, 0, 100);
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CLogMitschnitt log;
    EXPECT_DOUBLE_EQ(frage(fall), fall.erwartet);
    EXPECT_DOUBLE_EQ(frage(fall), fall.erwartet) << "asked again, the same answer";
    if (*fall.imLog == '\0')
      EXPECT_EQ(log.anzahl(), 0u);
    else
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << "logged once";
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("konstanten.cfg, Zeile ")));
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string(fall.name) + " " + fall.imLog));
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "es gilt der eingebaute Wert"));
    }
  }
  // The line is the entry's own: the third of the file.
  CLogMitschnitt log;
  KKonstanten::zuruecksetzen();
  KTestKonstanten::getIntImBereich("GebaeudeAuslastungKategorieSchwelleOrange", 30, 0, 100);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konstanten.cfg, Zeile 3: GebaeudeAuslastungKategorieSchwelleOrange"));
}

// Names no constant of the program asks for are logged once each, with their lines, when every
// constant has been read; thousands of them cost one pass and one line each, never a silent game.
TEST_F(KKonstantenTest, UnbekannteNamenWerdenEinmalMitIhrerZeileGemeldet)
{
  std::string ints = "int\n{\nUntergrundPreisBaum = 700\n";
  for (int i = 0; i < 11'000; ++i)
    ints += "Unbekannt" + std::to_string(i) + " = " + std::to_string(i) + "\n";
  schreibeKonstanten(ints + "}\nfloat\n{\nAuchUnbekannt = 1.5\n}\n");
  CLogMitschnitt log;
  EXPECT_EQ(KKonstanten::pruefeAlle(), 11'001);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 11'001u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konstanten.cfg, Zeile 4: unbekannte Konstante \"Unbekannt0\""));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konstanten.cfg, Zeile 11003: unbekannte Konstante \"Unbekannt10999\""));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 11007: unbekannte Konstante \"AuchUnbekannt\""));
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "UntergrundPreisBaum")) << "a constant of the foundation";
  CLogMitschnitt zweites;
  EXPECT_EQ(KKonstanten::pruefeAlle(), 11'001);
  EXPECT_EQ(KTestKonstanten::getInt("UntergrundPreisBaum", 500), 700);
}

TEST_F(KKonstantenTest, UnbenutzteNamenWerdenGemerkt)
{
  schreibeKonstanten("int { A = 1 B = 2 } float { F = 1.0 }");
  EXPECT_EQ(KTestKonstanten::getNamenDieNichtBenutztWurden(), (std::set<std::string>{"A", "B", "F"}));
  KTestKonstanten::getInt("A", 0);
  KTestKonstanten::getInt("F", 0); // an int question does not use a float name
  EXPECT_EQ(KTestKonstanten::getNamenDieNichtBenutztWurden(), (std::set<std::string>{"B", "F"}));
}

// The shipped file holds every key of the foundation at its built-in default, and no other name of
// the foundation's sections; the other libraries check their own sections.
TEST(KKonstantenDatenTest, MitgelieferteDateiHaeltDieVorgaben)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  CLogMitschnitt log;
  EXPECT_TRUE(KKonstanten::istDateiGelesen());
  const std::pair<const char *, int> vorgaben[] = {
    {"UntergrundPreisAenderungZuGras", 500}, {"UntergrundPreisAenderungZuErde", 100},
    {"UntergrundPreisAenderungZuStrand", 5000}, {"UntergrundPreisBaum", 500},
    {"UntergrundPreisPalme", 200}, {"UntergrundPreisBusch", 50},
    {"UntergrundPreisAbholzen", 150}, {"UntergrundPreisLandHeben", 150},
    {"UntergrundPreisLandSenken", 150}};
  for (const auto & [name, wert] : vorgaben)
    EXPECT_EQ(KTestKonstanten::getInt(name, -1), wert) << name;
  for (const std::string & name : KTestKonstanten::getNamenDieNichtBenutztWurden())
    EXPECT_NE(name.rfind("Untergrund", 0), 0u) << name;
  EXPECT_EQ(log.anzahl(), 0u);
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

namespace
{
class KTestUntergrund : public KUntergrund
{
public:
  using KUntergrund::mcUA_Anzahl;
  using KUntergrund::mcUAReihenfolge2Untergrund;
  using KUntergrund::mcUAUntergrund2Reihenfolge;
};
} // namespace

TEST(KUntergrundTest, BodenreihenfolgeUndIhreUmkehrungPassenZusammen)
{
  for (unsigned int art = 0; art < KTestUntergrund::mcUA_Anzahl; ++art)
  {
    EXPECT_EQ(KTestUntergrund::mcUAReihenfolge2Untergrund[KTestUntergrund::mcUAUntergrund2Reihenfolge[art]], art);
    EXPECT_EQ(KTestUntergrund::mcUAUntergrund2Reihenfolge[KTestUntergrund::mcUAReihenfolge2Untergrund[art]], art);
  }
}

#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using UrlauberMetaTypTest = CMetaTypenTest;

std::vector<std::string> metaTypNamenVon(const CUrlauberMetaTyp & metaTyp)
{
  return {metaTyp.getUrlauberTypNamen().begin(), metaTyp.getUrlauberTypNamen().end()};
}

TEST_F(UrlauberMetaTypTest, DateiLesenKlasseUndSpaetererEintragGewinnt)
{
  EXPECT_EQ(leseMetaTypen("{ Sport5 { A } Familie3 { X Y } Sport5 { B C } Bunt { D } }"), 4);
  ASSERT_EQ(CUrlauberMetaTyp::getMap().size(), 3u);
  EXPECT_EQ(metaTypNamenVon(CUrlauberMetaTyp::getExemplar("Sport5")), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(CUrlauberMetaTyp::getExemplar("Sport5").getKomfortKlasse(), 5);
  EXPECT_EQ(CUrlauberMetaTyp::getExemplar("Bunt").getKomfortKlasse(), 0);
  // The set walks in name order.
  EXPECT_EQ(CUrlauberMetaTyp::getMap().begin()->first, "Bunt");
}

TEST_F(UrlauberMetaTypTest, ZufallsWahlZaehltVonHinten)
{
  leseMetaTypen("{ Drei3 { A B C } Eins4 { E } }");
  const CUrlauberMetaTyp & drei = CUrlauberMetaTyp::getExemplar("Drei3");
  for (const auto & [zufall, erwartet] : std::vector<std::pair<int, std::string>>{{0, "C"}, {2, "A"}, {4, "B"}})
  {
    setzeNaechstenZufall(zufall);
    EXPECT_EQ(drei.getZufaelligenUrlauberTypNamen(), erwartet) << zufall;
  }
  setzeNaechstenZufall(1234);
  EXPECT_EQ(CUrlauberMetaTyp::getExemplar("Eins4").getZufaelligenUrlauberTypNamen(), "E");
}

TEST_F(UrlauberMetaTypTest, TypInZweiMetaTypenGehoertZumKleinerenNamen)
{
  leseMetaTypen("{ Zelt3 { Wanderer } Camping3 { Familie Wanderer } }");
  ASSERT_NE(CUrlauberMetaTyp::getMetaTyp("Wanderer"), nullptr);
  EXPECT_EQ(CUrlauberMetaTyp::getMetaTyp("Wanderer")->getName(), "Camping3");
  EXPECT_EQ(CUrlauberMetaTyp::getMetaTyp("Niemand"), nullptr);
}

TEST_F(UrlauberMetaTypTest, SchreibenUndZuruecklesen)
{
  leseMetaTypen("{ Paar4 { Verliebte Rentner Golfer } }");
  std::ostringstream aus;
  aus << "{ " << CUrlauberMetaTyp::getExemplar("Paar4") << "}";
  const std::string text = aus.str();
  leseMetaTypen(text);
  EXPECT_EQ(metaTypNamenVon(CUrlauberMetaTyp::getExemplar("Paar4")),
            (std::vector<std::string>{"Verliebte", "Rentner", "Golfer"}));
  std::ostringstream verweis;
  verweis << &CUrlauberMetaTyp::getExemplar("Paar4");
  EXPECT_EQ(verweis.str(), "Paar4 ");
}

// Input that ends early keeps what was complete; a meta type without type names, from which no name
// could ever be drawn, is refused; an unknown name gives the null meta type; all logged.
TEST_F(UrlauberMetaTypTest, KaputteDatenWerdenAbgewiesenUndGemeldet)
{
  CLogMitschnitt log;
  EXPECT_EQ(leseMetaTypen("{ Gut3 { A } Leer3 { } Halb4 { B C"), 1);
  EXPECT_EQ(CUrlauberMetaTyp::getMap().size(), 1u);
  EXPECT_FALSE(CUrlauberMetaTyp::existiertExemplar("Leer3"));
  EXPECT_FALSE(CUrlauberMetaTyp::existiertExemplar("Halb4"));
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);

  const CUrlauberMetaTyp & unbekannt = CUrlauberMetaTyp::getExemplar("Gibts5");
  EXPECT_EQ(&unbekannt, &CUrlauberMetaTyp::getNullMetaTyp());
  EXPECT_EQ(unbekannt.getZufaelligenUrlauberTypNamen(), "");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 4u);

  EXPECT_EQ(leseMetaTypen(""), 0);
  EXPECT_EQ(leseMetaTypen("{"), 0);
}
// A name whose comfort digit lies above 5 is left out with the rule and its line, and the reading
// goes on; guest type names the game's guest factory does not make are dropped, each named with its
// record and line.
TEST_F(UrlauberMetaTypTest, KomfortklasseUndUnbekannteUrlauberTypenWerdenGemeldet)
{
  CLogMitschnitt log;
  EXPECT_EQ(leseMetaTypen("{\nGut3 { A Quatschwort }\nFamilien2147483647 { A }\nSpaet4 { A }\n}"), 2);
  EXPECT_FALSE(CUrlauberMetaTyp::existiertExemplar("Familien2147483647"));
  EXPECT_TRUE(CUrlauberMetaTyp::existiertExemplar("Spaet4"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 3: der Urlauber-Metatyp Familien2147483647 hat die Komfortklasse 7, "
                                                 "es gibt nur 0 bis 5"));

  CUrlauberMetaTyp::entferneUnbekannteUrlauberTypen([](const std::string & name) { return name == "A"; });
  EXPECT_EQ(metaTypNamenVon(CUrlauberMetaTyp::getExemplar("Gut3")), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Block Gut3, Zeile 2: den Urlaubertyp \"Quatschwort\" gibt es nicht"));
}

// The game's own file: a brace lost or standing where a name must, and a meta type of a comfort
// class the game has no guests of, are each named with the file and the line. A broken brace ends
// the reading (what follows would be read askew); a refused meta type is left out and the reading
// goes on. A file that is missing, a folder, or holds no meta type at all is one the game cannot
// start without.
TEST_F(UrlauberMetaTypTest, DieDateiDesSpielsNenntDateiUndZeile)
{
  struct SFall
  {
    const char * text; // nullptr: no file; "/": a folder in its place
    int angenommen;
    const char * meldung; // part of the error line; nullptr: none
    bool pflicht;         // the game does not start
  } const faelle[] = {
    {"{\nFamilien3 { Familie }\nJugend3 { Rucksack Party }\n}\n", 2, nullptr, false},
    {"\nFamilien3 { Familie }\n}\n", 0, "Zeile 2: die Urlauber-Metatypen: \"{\" erwartet", true},
    {"{\nFamilien3 Familie }\nJugend3 { Rucksack }\n}\n", 0,
     "Zeile 2: der Urlauber-Metatyp Familien3: die Liste seiner Urlaubertypen: \"{\" erwartet", true},
    {"{\nFamilien3 { Familie }\nJugend3 { Rucksack\nAktive4 { Sportler }\n}\n", 1,
     "Zeile 4: der Urlauber-Metatyp Jugend3: die Liste seiner Urlaubertypen: \"}\" erwartet, \"{\" gefunden", false},
    {"{\nFamilien3 { Familie }\n{ Rucksack }\n}\n", 1, "Zeile 3: die Urlauber-Metatypen: \"}\" erwartet, \"{\" gefunden", false},
    {"{\nFamilienX { Familie }\nJugend3 { Rucksack }\n}\n", 1,
     "Zeile 2: der Urlauber-Metatyp FamilienX nennt keine Komfortklasse des Spiels (3 bis 5)", false},
    {"{\nFamilien3 { Familie }\nJugend3 { Rucksack }\n", 2, "die Urlauber-Metatypen: \"}\" fehlt, die Datei ist zu Ende",
     false},
    {"{\nFamilien1 { Familie }\n}\n", 0, "Familien1 nennt keine Komfortklasse des Spiels", true},
    {nullptr, 0, "UrlauberMetaTypen.dat wird gebraucht", true},
    {"/", 0, "UrlauberMetaTypen.dat wird gebraucht", true},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.text != nullptr ? fall.text : "(keine Datei)");
    CTestDatenWurzel wurzel;
    wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%Data% = daten/\n}\n");
    if (fall.text != nullptr && std::string(fall.text) == "/")
      std::filesystem::create_directories(wurzel.pfad() / "daten/UrlauberMetaTypen.dat");
    else if (fall.text != nullptr)
      wurzel.schreibe("daten/UrlauberMetaTypen.dat", fall.text);
    CPfadeVerzeichnis::zuruecksetzen();
    vergissPflichtDateiFehler();
    CUrlauberMetaTyp::loechsAlleMataTypen();
    CLogMitschnitt log;
    EXPECT_EQ(CUrlauberMetaTyp::leseUrlauberMetaTypenDatei(), fall.angenommen);
    EXPECT_EQ(static_cast<int>(CUrlauberMetaTyp::getMap().size()), fall.angenommen);
    if (fall.meldung == nullptr)
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.meldung)) << log.zeile(CLog::EStufe::Fehler, "");
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "UrlauberMetaTypen.dat")) << log.zeile(CLog::EStufe::Fehler, "");
    }
    EXPECT_EQ(!getPflichtDateiFehler().empty(), fall.pflicht);
    // Read once for the program, the fault is told again to every game that starts, until the set
    // is read anew.
    vergissPflichtDateiFehler();
    CUrlauberMetaTyp::meldeDateiFehlerErneut();
    EXPECT_EQ(!getPflichtDateiFehler().empty(), fall.pflicht);
    CUrlauberMetaTyp::loechsAlleMataTypen();
    vergissPflichtDateiFehler();
    CUrlauberMetaTyp::meldeDateiFehlerErneut();
    EXPECT_TRUE(getPflichtDateiFehler().empty());
  }
  CPfadeVerzeichnis::zuruecksetzen();
}
} // namespace

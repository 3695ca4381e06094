#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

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
// A name whose comfort digit lies above 5 ends the reading with the rule and its line; guest type
// names the game's guest factory does not make are dropped, each named with its record and line.
TEST_F(UrlauberMetaTypTest, KomfortklasseUndUnbekannteUrlauberTypenWerdenGemeldet)
{
  CLogMitschnitt log;
  EXPECT_EQ(leseMetaTypen("{\nGut3 { A Quatschwort }\nFamilien2147483647 { A }\nSpaet4 { A }\n}"), 1);
  EXPECT_FALSE(CUrlauberMetaTyp::existiertExemplar("Familien2147483647"));
  EXPECT_FALSE(CUrlauberMetaTyp::existiertExemplar("Spaet4"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 3: Urlauber-Metatyp Familien2147483647: die Komfortklasse 7 "
                                                 "liegt nicht zwischen 0 und 5"));

  CUrlauberMetaTyp::entferneUnbekannteUrlauberTypen([](const std::string & name) { return name == "A"; });
  EXPECT_EQ(metaTypNamenVon(CUrlauberMetaTyp::getExemplar("Gut3")), (std::vector<std::string>{"A"}));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Block Gut3, Zeile 2: den Urlaubertyp \"Quatschwort\" gibt es nicht"));
}
} // namespace

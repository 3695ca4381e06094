#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/guests/CUrlauberMixtur.h"
#include "simulation/guests/tests/UrlauberTestHilfen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
class UrlauberMixturTest : public CMetaTypenTest
{
protected:
  UrlauberMixturTest() { leseMetaTypen("{ A3 { a } B3 { b } C4 { c } D4 { d } E4 { e } F5 { f } G5 { g } Ohne { o } }"); }

  static CUrlauberMixtur mixtur(const std::string & text)
  {
    std::istringstream ein(text);
    return CUrlauberMixtur(ein);
  }
  static int anzahl(const CUrlauberMixtur & m, const std::string & metaTyp)
  {
    return m.getAnzahl(&CUrlauberMetaTyp::getExemplar(metaTyp));
  }
};

TEST_F(UrlauberMixturTest, AnteileUndGleichverteilterRest)
{
  struct SFall
  {
    std::string text;
    int a3, b3, c4;
  };
  for (const SFall & fall : {SFall{"{ UrlauberKomfort3 30 A3 50 }", 15, 15, 0},
                             SFall{"{ UrlauberKomfort3 30 A3 33.3 }", 9, 21, 0},
                             SFall{"{ UrlauberKomfort4 10 }", 0, 0, 3}, SFall{"{ UrlauberKomfort3 30 A3 10 A3 50 }", 15, 15, 0}})
  {
    const CUrlauberMixtur m = mixtur(fall.text);
    EXPECT_EQ(anzahl(m, "A3"), fall.a3) << fall.text;
    EXPECT_EQ(anzahl(m, "B3"), fall.b3) << fall.text;
    EXPECT_EQ(anzahl(m, "C4"), fall.c4) << fall.text;
    EXPECT_EQ(anzahl(m, "Ohne"), -1) << fall.text;
  }
}

TEST_F(UrlauberMixturTest, FlugtageWerdenProzente)
{
  const CUrlauberMixtur m = mixtur("{ UrlauberKomfort3 5 Flugtage { Mo 1 Di 1 Xy 7 Mi 1 Do 1 Fr 1 Sa 0 So 0 } }");
  for (int tag = 0; tag < 5; ++tag)
    EXPECT_FLOAT_EQ(m.getProzentAmWochenTag(tag), 20.0f) << tag;
  EXPECT_FLOAT_EQ(m.getProzentAmWochenTag(5), 0.0f);
  EXPECT_FLOAT_EQ(m.getProzentAmWochenTag(7), 0.0f);
}

TEST_F(UrlauberMixturTest, SchreibenUndZuruecklesenGibtGleicheMixtur)
{
  const CUrlauberMixtur m = mixtur("{ UrlauberKomfort3 30 UrlauberKomfort4 12 UrlauberKomfort5 7 UrlauberKomfort3Wachstum 1.5 "
                                   "Flugtage { Mo 3 Sa 1 } G5 40 A3 33.3 }");
  std::ostringstream aus;
  aus << m;
  EXPECT_EQ(aus.str().substr(0, 40), "{ UrlauberKomfort3 30 UrlauberKomfort4 1");
  const CUrlauberMixtur zurueck = mixtur(aus.str());
  EXPECT_TRUE(zurueck == m);
  EXPECT_FLOAT_EQ(zurueck.getProzentAmWochenTag(0), 75.0f);
  EXPECT_FALSE(mixtur("{ UrlauberKomfort3 31 }") == mixtur("{ UrlauberKomfort3 30 }"));
}

TEST_F(UrlauberMixturTest, WachstumUndZufaelligerMetaTyp)
{
  CUrlauberMixtur m = mixtur("{ UrlauberKomfort3 30 UrlauberKomfort3Wachstum 5 Flugtage { Mo 1 } }");
  const CUrlauberMixtur zuwachs = m.werteUrlauberWachstumAus();
  EXPECT_FLOAT_EQ(zuwachs.getUrlauberKomfort3(), 5.0f);
  EXPECT_FLOAT_EQ(m.getUrlauberKomfort3(), 35.0f);
  EXPECT_EQ(anzahl(zuwachs, "A3"), 2);
  EXPECT_EQ(anzahl(m, "A3"), 17);

  // Numbers A3 17, B3 17, "Ohne" -1 (it counts in the sum): r mod 33 below 17 picks A3, from 17 B3.
  for (const auto & [zufall, erwartet] : {std::pair<int, const char *>{16, "A3"}, {17 + 33, "B3"}})
  {
    setzeNaechstenZufall(zufall);
    const CUrlauberMetaTyp * gezogen = m.getSemiZufaelligenMetaTyp();
    ASSERT_NE(gezogen, nullptr);
    EXPECT_EQ(gezogen->getName(), erwartet) << zufall;
  }
}

TEST_F(UrlauberMixturTest, HotelMixturUndLeereMixtur)
{
  // The hotel mixture is built from a building; its arithmetic is that of a class number of 20.
  const CUrlauberMixtur fuenf = mixtur("{ UrlauberKomfort5 20 }");
  EXPECT_EQ(anzahl(fuenf, "F5"), 10);
  EXPECT_EQ(anzahl(fuenf, "G5"), 10);
  EXPECT_EQ(anzahl(fuenf, "A3"), 0);

  CLogMitschnitt log;
  const CUrlauberMixtur leer;
  EXPECT_EQ(leer.getSemiZufaelligenMetaTyp(), nullptr);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// Guests to bring but no weekday to bring them on, or a share of an unknown meta type: logged; the
// reader also ends at the end of the input instead of waiting for its brace.
TEST_F(UrlauberMixturTest, DatenfehlerWerdenBeimLesenGemeldet)
{
  CLogMitschnitt log;
  const CUrlauberMixtur ohneTage = mixtur("{ UrlauberKomfort3 30 Flugtage { Mo 0 } Niemand3 20 }");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Metatyp \"Niemand3\" gibt es nicht in "));
  EXPECT_FLOAT_EQ(ohneTage.getProzentAmWochenTag(0), 0.0f);
  EXPECT_TRUE(ohneTage.getAnteile().empty());

  std::istringstream abgebrochen("{ UrlauberKomfort4 9 Flugtage { Mo 1 ");
  CUrlauberMixtur m;
  abgebrochen >> m;
  EXPECT_FLOAT_EQ(m.getUrlauberKomfort4(), 9.0f);
  EXPECT_EQ(anzahl(m, "C4"), 3);
}
// A mixture naming only known meta types is read without a word of error and gives each its share;
// one among them that is misspelt is named, and the others keep theirs. Read before any meta type
// is, every share is named as unknown, with the reason.
TEST_F(UrlauberMixturTest, UnbekannterMetaTypWirdMitNamenGemeldet)
{
  const std::string kopf = "{ UrlauberKomfort4 20 UrlauberKomfort5 10 Flugtage { Mo 1 } ";
  {
    CLogMitschnitt log;
    const CUrlauberMixtur m = mixtur(kopf + "C4 50 F5 60 }");
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_EQ(anzahl(m, "C4"), 10);
    EXPECT_EQ(anzahl(m, "F5"), 6);
  }
  {
    CLogMitschnitt log;
    const CUrlauberMixtur m = mixtur(kopf + "C4 50 F6 30 F5 60 }");
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Metatyp \"F6\" gibt es nicht in "));
    EXPECT_EQ(anzahl(m, "C4"), 10);
    EXPECT_EQ(anzahl(m, "F5"), 6);
  }
  CUrlauberMetaTyp::loechsAlleMataTypen();
  CLogMitschnitt log;
  const CUrlauberMixtur ohneMetaTypen = mixtur(kopf + "C4 50 F5 60 }");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  for (const char * name : {"C4", "F5"})
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("Metatyp \"") + name +
                                                      "\" unbekannt, da noch keine Urlauber-Metatypen gelesen sind"))
      << name;
  EXPECT_TRUE(ohneMetaTypen.getAnteile().empty());
}
// A bracket lost or doubled in a mixture would read the next part of its text as the mixture's shares,
// or end the mixture early: it is named with its line, and the stream is failed for the reader around it.
TEST_F(UrlauberMixturTest, KlammerVerlorenOderDoppeltWirdMitZeileGenannt)
{
  struct SFall
  {
    const char * text;
    const char * grund;
  };
  for (const SFall & fall : {
         SFall{"{\nUrlauberKomfort4 20\nFlugtage { Mo 1 }\nC4 50\n", "Zeile 5: die Urlaubermixtur: \"}\" fehlt, die Datei ist zu Ende"},
         SFall{"{\n{ UrlauberKomfort4 20\nC4 50 }\n", "Zeile 2: die Urlaubermixtur: \"}\" erwartet, \"{\" gefunden"},
         SFall{"{\nUrlauberKomfort4 20\nFlugtage Mo 1 }\nC4 50 }\n",
               "Zeile 3: Urlaubermixtur: die Flugtage: \"{\" erwartet, \"M\" gefunden"},
         SFall{"{\nUrlauberKomfort4 20\nFlugtage { Mo 1\nC4 50 }\n",
               "Zeile 4: Urlaubermixtur: den Flugtag \"C4\" gibt es nicht"},
         SFall{"{\nUrlauberKomfort4 20\nFlugtage { { Mo 1 }\nC4 50 }\n",
               "Zeile 3: Urlaubermixtur: die Flugtage: \"}\" erwartet, \"{\" gefunden"},
       })
  {
    SCOPED_TRACE(fall.text);
    CLogMitschnitt log;
    std::istringstream ein(fall.text);
    CUrlauberMixtur m;
    ein >> m;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.grund)) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_TRUE(ein.fail()) << "the reader of the text around the mixture sees it broken";
  }
}
} // namespace

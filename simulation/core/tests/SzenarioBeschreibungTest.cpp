/*
 * Checks the text form of a scenario description: reading it, writing it back, copying it, and
 * what survives when parts of the text are wrong. The fixture lays out a small data root and
 * registers meta types, because reading a scenario also opens its map file and looks up guest
 * types by name. Most tests build their input with szenarioText, which has fixed head, guest mix
 * and victory conditions and lets the caller vary file names, start money and trailing settings.
 * Faults are judged twice, by the stream's state and by the errors a log capture counts.
 */
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/LeseRegel.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/tests/CTestSimulation.h"
#include "simulation/guests/CUrlauberMetaTyp.h"
#include "simulation/players/CSiegBedingungen.h"
#include "simulation/players/CSpielEndeBedingungen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace
{
// A data root with a scenario folder holding a map file head, and a set of meta types.
class SzenarioBeschreibungTest : public ::testing::Test
{
protected:
  SzenarioBeschreibungTest()
  {
    // The path table must be on disk before the reset, so that %Szenarien% resolves through this
    // file and not through entries left from an earlier test.
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{\n%Szenarien% = data/szenarien/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    // Setting name and player count form the map's head. The scenario text holds neither, so
    // SafariWelt and 3 in the tests can only come from here.
    mWurzel.schreibe("global/data/szenarien/insel.map", "SafariWelt\n3\n");
    std::istringstream metaTypen("{ Familie3 { Familie } Sportler3 { Sportler } Luxus5 { Reiche } }");
    CUrlauberMetaTyp::leseUrlauberMetaTypenEin(metaTypen);
  }
  // Meta types and path table are static state shared by all tests, so both are cleared here. The
  // body runs before mWurzel is destroyed.
  ~SzenarioBeschreibungTest() override
  {
    CUrlauberMetaTyp::loechsAlleMataTypen();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  static std::string text(const CSzenarioBeschreibung & b)
  {
    std::ostringstream aus;
    aus << b;
    return aus.str();
  }
  // The order of the parts is fixed: texts, file names, guest mix, the three victory sets, start
  // money, then the "#" settings. Tests rely on it: a value from a later part shows that reading
  // got past the earlier ones.
  static std::string szenarioText(const std::string & dateien, const std::string & startGeld, const std::string & rest)
  {
    return "TypFreiesSpiel \"Insel\" \"Eine Insel\" \"Baue ein Hotel\" " + dateien +
           " { UrlauberKomfort3 40 UrlauberKomfort5 10 UrlauberKomfort3Wachstum 4 Flugtage { Mo 1 Fr 1 } Familie3 75 }"
           " Gold Siegbedingungen: { Spielzeit = 10  } Silber Siegbedingungen: {  } Bronze Siegbedingungen: { } " +
           startGeld + " " + rest;
  }

  CTestDatenWurzel mWurzel;
};

TEST_F(SzenarioBeschreibungTest, JederSchluesselLiestSichGleichZurueck)
{
  // The map name comes bare and the picture name with %Szenarien%, so both spellings are covered.
  // The general start money stands before the one for seat 2, which then overrides it.
  std::istringstream ein(szenarioText(
    "insel.map %Szenarien%insel.png", "{ StartGeldAlle 5000 StartGeldSpieler2 7000 }",
    "# DateiName %Szenarien%insel.dat # NurKomfortStufe3Baubar # KomfortStufe3und4Baubar # NichtWeltenspezifischBauen "
    "# AnzahlBauarbeiter 1 4 # AnzahlAnimateure 0 2 # AnzahlBerater 2 3 # AnzahlSpione 0 1 # AnzahlAngestellte 9 "
    "# TutorialDateiName lernen.dat # NeueUrlauberMixtur 3 { UrlauberKomfort5 30 Flugtage { Sa 1 } }"));
  const CSzenarioBeschreibung b(ein);
  EXPECT_FALSE(ein.fail());
  EXPECT_TRUE(b.istFreiesSpieleTyp());
  EXPECT_EQ(b.getUrlaubsWelt(), "SafariWelt");
  EXPECT_EQ(b.getMaximaleSpielerAnzahl(), 3);
  EXPECT_EQ(b.getMapDateiName().getName(), "global/data/szenarien/insel.map");
  // A bare name is kept with the folder placeholder added, here lernen.dat as
  // %Szenarien%lernen.dat.
  EXPECT_EQ(b.getTutorialDateiName(), "%Szenarien%lernen.dat");
  EXPECT_EQ(b.getStartGeld(0), 5000);
  EXPECT_EQ(b.getStartGeld(2), 7000);
  EXPECT_EQ(b.getAnzahlBeraterMax(), 3);
  EXPECT_EQ(b.getAnzahlAngestellteMax(), 9);
  EXPECT_TRUE(b.getNichtWeltenspezifischBauen());
  EXPECT_EQ(b.getUrlauberMixturWechselWoche(), 3);
  // The entry for a meta type is a share, not a head count: 75 percent of the 40 guests of comfort
  // 3 gives 30.
  EXPECT_EQ(b.getUrlauberMixtur()->getAnzahl(&CUrlauberMetaTyp::getExemplar("Familie3")), 30);
  ASSERT_NE(b.getWeitereUrlauberMixtur(), nullptr);
  EXPECT_FLOAT_EQ(b.getWeitereUrlauberMixtur()->getUrlauberKomfort5(), 30.0f);

  // Written text is compared with written text, not with the input, since the writer may choose
  // another spelling, as with the bare file names.
  const std::string geschrieben = text(b);
  std::istringstream zurueck(geschrieben);
  const CSzenarioBeschreibung gelesen(zurueck);
  EXPECT_EQ(text(gelesen), geschrieben);
  EXPECT_TRUE(*gelesen.getUrlauberMixtur() == *b.getUrlauberMixtur());
  EXPECT_TRUE(*gelesen.getWeitereUrlauberMixtur() == *b.getWeitereUrlauberMixtur());
  EXPECT_EQ(gelesen.getUrlaubsWelt(), "SafariWelt");

  ASSERT_NE(gelesen.getSpielEndeBedingungen(), nullptr);
  EXPECT_EQ(gelesen.getSpielEndeBedingungen()->getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 1u);
  EXPECT_EQ(gelesen.getSpielEndeBedingungen()->getSiegBedingungen("Silber")->getAnzahlSiegBedingungen(), 0u);

  const CSzenarioBeschreibung kopie(gelesen);
  EXPECT_EQ(text(kopie), geschrieben);
  // Equal text but different addresses: a copy must own its mixture and end conditions, or
  // changing one description would change the other.
  EXPECT_NE(kopie.getUrlauberMixtur(), gelesen.getUrlauberMixtur());
  EXPECT_NE(kopie.getSpielEndeBedingungen(), gelesen.getSpielEndeBedingungen());
  CSzenarioBeschreibung zugewiesen;
  zugewiesen = kopie;
  EXPECT_EQ(text(zugewiesen), geschrieben);
  EXPECT_NE(zugewiesen.getSpielEndeBedingungen(), kopie.getSpielEndeBedingungen());
}

// The end conditions are read as conditions: a text that names a category the game does not know
// loses that set (logged) and the rest of the scenario still reads; setting them keeps a copy, also
// of the description's own.
TEST_F(SzenarioBeschreibungTest, SpielEndeBedingungenAlsBedingungen)
{
  CLogMitschnitt log;
  std::string text = szenarioText("insel.map LeererDateiname", "{ StartGeldGesamt 700 }", "");
  // "Silber" occurs once in the text, so this renames just the category of the second set.
  text.replace(text.find("Silber"), 6, "Platin");
  std::istringstream ein(text);
  CSzenarioBeschreibung b(ein);
  EXPECT_FALSE(ein.fail());
  // The start money follows the victory sets, so 700 shows that reading went on after the unknown
  // category.
  EXPECT_EQ(b.getStartGeld(1), 700);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  CSpielEndeBedingungen * bedingungen = b.getSpielEndeBedingungen();
  EXPECT_EQ(bedingungen->getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 1u);
  // The silver set exists though the text no longer names it; it is merely empty.
  ASSERT_NE(bedingungen->getSiegBedingungen("Silber"), nullptr);
  EXPECT_EQ(bedingungen->getSiegBedingungen("Silber")->getAnzahlSiegBedingungen(), 0u);

  // The argument is the very object being replaced. A setter that dropped the old one before
  // copying would read destroyed data, so the gold condition must still be there afterwards.
  b.setNeueSpielEndeBedingungen(*b.getSpielEndeBedingungen());
  EXPECT_EQ(b.getSpielEndeBedingungen()->getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 1u);
  const CSpielEndeBedingungen leer;
  b.setNeueSpielEndeBedingungen(leer);
  EXPECT_NE(b.getSpielEndeBedingungen(), &leer);
  EXPECT_EQ(b.getSpielEndeBedingungen()->getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 0u);
}

// Four gold or silver conditions would share the result screen's rows with the next medal: the
// scenario is refused. Bronze may have four.
TEST_F(SzenarioBeschreibungTest, VierteGoldOderSilberBedingungWirdAbgelehnt)
{
  const std::string vier = "{ Spielzeit = 10 Spielzeit = 11 Spielzeit = 12 Spielzeit = 13 }";
  for (const char * kategorie : {"Gold", "Silber", "Bronze"})
  {
    SCOPED_TRACE(kategorie);
    std::string text = szenarioText("insel.map LeererDateiname", "{ StartGeldGesamt 700 }", "");
    // The search starts at the category's own heading, so the first brace after it opens that set.
    // The sets hold no inner braces, so the next "}" closes it.
    const std::size_t von = text.find("{", text.find(std::string(kategorie) + " Siegbedingungen:"));
    text.replace(von, text.find("}", von) + 1 - von, vier);
    CLogMitschnitt log;
    std::istringstream ein(text);
    CSzenarioBeschreibung b(ein);
    const bool bronze = std::string(kategorie) == "Bronze";
    EXPECT_EQ(ein.fail(), !bronze);
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), bronze ? 0u : 1u);
    // A refused set is left empty instead of keeping its first three conditions.
    EXPECT_EQ(b.getSpielEndeBedingungen()->getSiegBedingungen(kategorie)->getAnzahlSiegBedingungen(), bronze ? 4u : 0u);
    // For gold and silver the start money stays 0 because the failed stream never reaches that
    // part.
    EXPECT_EQ(b.getStartGeld(1), bronze ? 700 : 0);
  }
}

// "t" gives every seat still without money the amount; a seat outside the table is refused and
// logged, in the text as through the setter.
TEST_F(SzenarioBeschreibungTest, StartGeldRegelUndSitzeAusserhalbDerTabelle)
{
  CLogMitschnitt log;
  std::istringstream ein(
    szenarioText("insel.map LeererDateiname", "{ StartGeldSpieler1 300 StartGeldGesamt 100 StartGeldSpieler9 5 }", ""));
  CSzenarioBeschreibung b(ein);
  // Seat 1 already has 300, so the 100 goes to the others only. The entry for seat 9 is the one
  // logged error.
  EXPECT_EQ(b.getStartGeld(0), 100);
  EXPECT_EQ(b.getStartGeld(1), 300);
  EXPECT_EQ(b.getStartGeld(3), 100);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  // Seat 3 was valid above, so 4 is the first index past the table. Reading it back gives 0, not
  // 99.
  b.setStartGeld(4, 99);
  EXPECT_EQ(b.getStartGeld(4), 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  // Without a "# NeueUrlauberMixtur" setting there is no second mixture, and the change week is 0.
  EXPECT_EQ(b.getWeitereUrlauberMixtur(), nullptr);
  EXPECT_EQ(b.getUrlauberMixturWechselWoche(), 0);
}

TEST_F(SzenarioBeschreibungTest, WechselWocheUndWachstum)
{
  CTestSimulation simulation;
  std::istringstream ein(szenarioText("insel.map LeererDateiname", "{ }",
                                      "# NeueUrlauberMixtur 3 { UrlauberKomfort3 8 Flugtage { Mo 1 } }"));
  CSzenarioBeschreibung b(ein);
  const int wochen[] = {1, 2, 3, 4};
  const bool wechsel[] = {false, false, true, false};
  for (int i = 0; i < 4; ++i)
  {
    // The clock only moves forward, so the weeks must be listed in ascending order.
    while (static_cast<int>(simulation.getZeit().getWocheSeitBeginnAlsInt()) < wochen[i])
      simulation.getZeit().einSchritt();
    // The change is reported during week 3 alone; in week 4 the answer is false again.
    EXPECT_EQ(b.istEinUrlauberMixturWechsel(), wechsel[i]) << wochen[i];
  }
  // The clock stands in week 4 here, so the new mixture can still be fetched after its change
  // week.
  EXPECT_FLOAT_EQ(b.getNeueUrlauberMixturWennZeitErreicht().getUrlauberKomfort3(), 8.0f);

  // The call returns the growth and also adds it to the current mixture: 40 + 4 = 44. Calling it
  // twice would grow the mixture twice.
  const CUrlauberMixtur zuwachs = b.werteUrlauberWachstumAus();
  EXPECT_FLOAT_EQ(zuwachs.getUrlauberKomfort3(), 4.0f);
  EXPECT_FLOAT_EQ(b.getUrlauberMixtur()->getUrlauberKomfort3(), 44.0f);
  // The new mixture replaces the old one, growth included: 8, not 44 + 8.
  b.setNeueUrlauberMixtur(b.getNeueUrlauberMixturWennZeitErreicht());
  EXPECT_FLOAT_EQ(b.getUrlauberMixtur()->getUrlauberKomfort3(), 8.0f);
}

// A scenario text cannot point the game at a file outside the scenario folder.
TEST_F(SzenarioBeschreibungTest, DateinamenNurImSzenarioOrdner)
{
  // Stricter than staying inside the folder: a subfolder such as unter/ is refused too, and so is
  // a drive prefix.
  for (const std::string name : {"../../geheim.map", "/etc/passwd", "%Spielstaende%x.map", "%Szenarien%../x.map",
                                 "unter/insel.map", "c:insel.map"})
  {
    CLogMitschnitt log;
    // The same name stands for map, picture and tutorial file, hence three errors per pass. Each
    // name becomes empty while the scenario itself still reads.
    std::istringstream ein(szenarioText(name + " " + name, "{ }", "# TutorialDateiName " + name));
    const CSzenarioBeschreibung b(ein);
    EXPECT_FALSE(ein.fail()) << name;
    EXPECT_EQ(b.getMapDateiName().getName(), "") << name;
    EXPECT_EQ(b.getMapBildDateiName().getName(), "") << name;
    EXPECT_EQ(b.getTutorialDateiName(), "") << name;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 3u) << name;
  }
}
} // namespace

// A free game's file with one fault at a time: each is named with the file and its line. A quote or
// brace lost refuses the file (read on, every text after it would shift); a name that matches
// nothing is left out, or for a start money word taken as the Part's rule takes it, and the rest of
// the file is read.
TEST_F(SzenarioBeschreibungTest, FehlerDerDateiNennenDateiUndZeile)
{
  const std::string gut = "TypFreiesSpiel \"Insel\" \"Eine Insel\" \"Baue ein Hotel\"\n"
                          "insel.map %Szenarien%insel.png\n"
                          "{ UrlauberKomfort3 40 Flugtage { Mo 1 Fr 1 } Familie3 75 }\n"
                          "Gold Siegbedingungen: { } Silber Siegbedingungen: { } Bronze Siegbedingungen: { }\n"
                          "{ StartGeldGesamt 700 }\n"
                          "# AnzahlBerater 1 2\n"
                          "# NeueUrlauberMixtur 3 { UrlauberKomfort3 8 Flugtage { Mo 1 } }\n";
  // One replacement in the good text and its expected outcome.
  struct SFall
  {
    const char * alt;
    const char * neu;
    bool gelesen;
    const char * meldung; // after "Datei insel.dat: Block Szenario, Zeile "
    int wechselWoche;     // when read
  } const faelle[] = {
    {"\"Insel\"", "Insel\"", false, "1: der Name des Szenarios: das oeffnende Anfuehrungszeichen fehlt", 0},
    {"\"Eine Insel\"", "\"Eine Insel", false, "1: die Aufgabe: das oeffnende Anfuehrungszeichen fehlt", 0},
    {"\"Baue ein Hotel\"", "\"Baue ein Hotel", false, "8: die Aufgabe \"Baue ein Hotel", 0},
    {"Flugtage { Mo 1 Fr", "Flugtage Mo 1 Fr", false, "3: Urlaubermixtur: die Flugtage: \"{\" erwartet", 0},
    // The start money's opening mark is taken whatever it is: here the first letter of the entry.
    {"{ StartGeld", "StartGeld", true, "5: Szenario Insel: das Startgeld: \"S\" statt \"{\"", 3},
    {"{ StartGeld", "( StartGeld", true, "5: Szenario Insel: das Startgeld: \"(\" statt \"{\"", 3},
    {"Familie3 75", "FamiliX3 75", true, "3: Urlaubermixtur: den Metatyp \"FamiliX3\" gibt es nicht", 3},
    {"Fr 1 }", "Xy 1 }", true, "3: Urlaubermixtur: den Flugtag \"Xy\" gibt es nicht", 3},
    {"StartGeldGesamt", "StartGeldGesamX", true, "5: Szenario Insel: \"StartGeldGesamX\" nennt weder alle Spieler", 3},
    {"# NeueUrlauberMixtur", "# NeueUrlauberMixtuX", true,
     "7: Szenario Insel: die Einstellung \"# NeueUrlauberMixtuX\" gibt es nicht", 0},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.neu);
    std::string text = gut;
    // The old text must occur in the good one; otherwise find returns npos and replace throws.
    text.replace(text.find(fall.alt), std::string(fall.alt).size(), fall.neu);
    CLogMitschnitt log;
    const CLeseQuelle quelle("insel.dat", "Szenario");
    std::istringstream ein(text);
    CSzenarioBeschreibung b;
    ein >> b;
    EXPECT_EQ(!ein.fail(), fall.gelesen);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("Datei insel.dat: Block Szenario, Zeile ") + fall.meldung))
      << log.zeile(CLog::EStufe::Fehler, "");
    if (fall.gelesen)
    {
      EXPECT_EQ(b.getUrlauberMixturWechselWoche(), fall.wechselWoche);
      EXPECT_EQ(b.getAnzahlBeraterMax(), 2);
    }
  }
  // The unchanged text must log nothing, which ties the errors above to the replacements.
  CLogMitschnitt log;
  std::istringstream ein(gut);
  CSzenarioBeschreibung b;
  EXPECT_TRUE(ein >> b);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  EXPECT_EQ(b.getStartGeld(3), 700);
}

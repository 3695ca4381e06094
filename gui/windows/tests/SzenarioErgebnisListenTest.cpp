/*
 * Fixes how a medal won in a scenario raises the grade word that follows the scenario's name in
 * the chapter lists. The first three tests stay in memory: which medal a set of met categories
 * earns, how two grades combine, and how a list text is rewritten. The fixture tests run
 * speicherErgebnis on files, reading the shipped lists under global/data/szenarien and expecting
 * results in benutzer/config, from where a later run starts again. They need the path file on disk
 * before the state is reset.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/windows/CSzenarioErgebnisListen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace
{
// A chapter list in the shipped form with the given entry lines.
std::string ergebnisListe(const std::string & eintraege, const std::string & zeilenEnde = "\n")
{
  // The description in quotes holds the searched name followed by a grade word, so a rewrite
  // reaching into quoted text would break the comparisons. Entry lines must bring their own line
  // end, or the closing brace would stick to the last word.
  return "{" + zeilenEnde + "Tutorial" + zeilenEnde + "[ \"KapitelName\"" + zeilenEnde +
         "\"Mit %Szenarien%a.dat Gold im Text\"" + zeilenEnde + "%SzenarioBilder%k.png" + zeilenEnde + "{" +
         zeilenEnde + eintraege + "}" + zeilenEnde + "  ]" + zeilenEnde + "}" + zeilenEnde;
}

struct SErgebnisFall
{
  // Printed when a row fails.
  const char * name;
  std::string eintraege;
  const char * erreicht;
  std::string erwartet;
  // Grade expected in the out-parameter; "alt" is the value passed in and stands for an entry that
  // was not found.
  const char * grad;
};
} // namespace

TEST(SzenarioErgebnisListenTest, MedailleBrauchtAlleNiedrigerenKategorien)
{
  auto mit = [](std::set<std::string> erfuellt) {
    return CSzenarioErgebnisListen::erreichteMedaille(
      [erfuellt](const std::string & kategorie) { return erfuellt.count(kategorie) > 0; });
  };
  EXPECT_EQ(mit({"Gold", "Silber", "Bronze"}), "Gold");
  EXPECT_EQ(mit({"Silber", "Bronze"}), "Silber");
  // A gap ends the climb: Gold without Silber is worth Bronze, and without Bronze nothing is won.
  EXPECT_EQ(mit({"Gold", "Bronze"}), "Bronze");
  EXPECT_EQ(mit({"Gold", "Silber"}), "");
  EXPECT_EQ(mit({}), "");

  // The higher of both grades wins, and an empty medal leaves the old grade standing.
  EXPECT_EQ(CSzenarioErgebnisListen::hebeGrad("Nicht", "Bronze"), "Bronze");
  EXPECT_EQ(CSzenarioErgebnisListen::hebeGrad("Nicht", ""), "Nicht");
  EXPECT_EQ(CSzenarioErgebnisListen::hebeGrad("Gold", "Silber"), "Gold");
  EXPECT_EQ(CSzenarioErgebnisListen::hebeGrad("Silber", "Gold"), "Gold");
  // Grades are compared with their case: "gold" does not rank as Gold, so even Bronze replaces it.
  EXPECT_EQ(CSzenarioErgebnisListen::hebeGrad("gold", "Bronze"), "Bronze");
}

TEST(SzenarioErgebnisListenTest, UmschreibenTauschtNurDenGradDesEintrags)
{
  const std::string s = "%Szenarien%a.dat";
  // The name must match as a whole word and in its case, followed by a blank or a line end; a tab
  // does not separate. Two blanks shrink to one, a line end is kept, and a scenario listed twice
  // is raised in both places.
  const SErgebnisFall faelle[] = {
    {"Nicht wird Bronze", s + " Nicht\n%Szenarien%b.dat Nicht\n", "Bronze", s + " Bronze\n%Szenarien%b.dat Nicht\n", "Bronze"},
    {"ohne Medaille bleibt", s + " Nicht\n", "", s + " Nicht\n", "Nicht"},
    {"Gold bleibt", s + " Gold\n", "Silber", s + " Gold\n", "Gold"},
    {"zwei Leerzeichen werden eins", s + "  Freigespielt\n", "Silber", s + " Silber\n", "Silber"},
    {"Zeilenende bleibt", s + "\nSilber\n", "Gold", s + "\nGold\n", "Gold"},
    {"zweimal gelistet", s + " Nicht\n" + s + " Bronze\n", "Silber", s + " Silber\n" + s + " Silber\n", "Silber"},
    {"laengerer Name", s + "x Nicht\n", "Gold", s + "x Nicht\n", "alt"},
    {"andere Schreibung", "%Szenarien%A.dat Nicht\n", "Gold", "%Szenarien%A.dat Nicht\n", "alt"},
    {"Tabulator am Namen", s + "\tNicht\n", "Gold", s + "\tNicht\n", "alt"},
  };
  for (const SErgebnisFall & fall : faelle)
  {
    std::string grad = "alt";
    bool gefunden = false;
    const std::string ergebnis =
      CSzenarioErgebnisListen::schreibeUm(ergebnisListe(fall.eintraege), s, fall.erreicht, grad, gefunden);
    EXPECT_EQ(ergebnis, ergebnisListe(fall.erwartet)) << fall.name;
    EXPECT_EQ(grad, fall.grad) << fall.name;
    EXPECT_EQ(gefunden, std::string(fall.grad) != "alt") << fall.name;
  }
}

TEST(SzenarioErgebnisListenTest, NurEintraegeInDenKapitelKlammernZaehlen)
{
  const std::string s = "%Szenarien%a.dat";
  // The name in a description, outside a chapter and as the list's last word stays as it is.
  for (const std::string & text : {"\"Beschreibung " + s + " Nicht\"\n" + s + " Nicht\n",
                                 ergebnisListe("") + s + " Nicht\n", "{ T [ \"K\" \"B\" b.png { " + s})
  {
    std::string grad = "alt";
    // Starts as true, so the call itself has to set it to false.
    bool gefunden = true;
    EXPECT_EQ(CSzenarioErgebnisListen::schreibeUm(text, s, "Gold", grad, gefunden), text);
    EXPECT_FALSE(gefunden);
    EXPECT_EQ(grad, "alt");
  }
  // A name followed only by its blank at the end: the raised grade is appended.
  std::string grad = "Nicht";
  bool gefunden = false;
  // The blank after the name is the difference from the third text above, which ends with the name
  // and stays unchanged.
  EXPECT_EQ(CSzenarioErgebnisListen::schreibeUm("{ T [ \"K\" \"B\" b.png { " + s + " ", s, "Bronze", grad, gefunden),
            "{ T [ \"K\" \"B\" b.png { " + s + " Bronze");
  EXPECT_TRUE(gefunden);
}

class SzenarioErgebnisDateiTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    // Written before the reset, so that paths looked up afterwards resolve inside the test root.
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                     "{\n%ConfigDir% = benutzer/config/\n%Szenarien% = global/data/szenarien/\n}\n");
    zuruecksetzen();
  }
  std::string szenarien(const std::string & name) const { return mWurzel.lies("global/data/szenarien/" + name); }
  std::string benutzer(const std::string & name) const { return mWurzel.lies("benutzer/config/" + name); }
  bool benutzerHat(const std::string & name) const
  {
    return std::filesystem::exists(mWurzel.pfad() / "benutzer/config" / name);
  }

  CTestDatenWurzel mWurzel;
};

TEST_F(SzenarioErgebnisDateiTest, BeideListenInDerBenutzerKopieMitIhrenZeilenEnden)
{
  const std::string s = "%Szenarien%a.dat";
  // This list ends its lines with "\r\n" and the other with "\n"; both must come back with their
  // own.
  const std::string tutorial = ergebnisListe(s + " Freigespielt\r\n%Szenarien%b.dat Nicht\r\n", "\r\n");
  mWurzel.schreibe("global/data/szenarien/Tutorial.dat", tutorial);
  mWurzel.schreibe("global/data/szenarien/Kampagne.dat", ergebnisListe(s + " Bronze\n"));

  std::string grad;
  // Both lists hold the scenario, and the name returned is that of the campaign list.
  EXPECT_EQ(CSzenarioErgebnisListen::speicherErgebnis(s, "Silber", grad), "Kampagne");
  EXPECT_EQ(grad, "Silber");
  EXPECT_EQ(benutzer("Tutorial.dat"),
            ergebnisListe(s + " Silber\r\n%Szenarien%b.dat Nicht\r\n", "\r\n"));
  EXPECT_EQ(benutzer("Kampagne.dat"), ergebnisListe(s + " Silber\n"));
  // The shipped lists stay, the temporary files are gone.
  EXPECT_EQ(szenarien("Tutorial.dat"), tutorial);
  EXPECT_FALSE(benutzerHat("Tutorial_.dat"));
  EXPECT_FALSE(benutzerHat("Kampagne_.dat"));

  // The next run starts from the user copy and never lowers it.
  grad.clear();
  EXPECT_EQ(CSzenarioErgebnisListen::speicherErgebnis(s, "Bronze", grad), "Kampagne");
  EXPECT_EQ(grad, "Silber");
  EXPECT_EQ(benutzer("Kampagne.dat"), ergebnisListe(s + " Silber\n"));
}

TEST_F(SzenarioErgebnisDateiTest, UnbekanntesSzenarioUndFehlendeListenAendernNichts)
{
  mWurzel.schreibe("global/data/szenarien/Tutorial.dat", ergebnisListe("%Szenarien%b.dat Nicht\n"));
  // A preset grade shows that an unknown scenario leaves the out-parameter alone.
  std::string grad = "Bronze";
  EXPECT_EQ(CSzenarioErgebnisListen::speicherErgebnis("%Szenarien%a.dat", "Gold", grad), "");
  EXPECT_EQ(grad, "Bronze");
  EXPECT_FALSE(benutzerHat("Tutorial.dat"));
  EXPECT_FALSE(benutzerHat("Kampagne.dat"));
  EXPECT_EQ(szenarien("Tutorial.dat"), ergebnisListe("%Szenarien%b.dat Nicht\n"));
}

TEST_F(SzenarioErgebnisDateiTest, FehlgeschlagenesSchreibenLaesstDieListeStehen)
{
  const std::string s = "%Szenarien%a.dat";
  mWurzel.schreibe("benutzer/config/Tutorial.dat", ergebnisListe(s + " Nicht\n"));
  // A folder in the temporary file's place makes the write fail.
  std::filesystem::create_directories(mWurzel.pfad() / "benutzer/config/Tutorial_.dat");
  CLogMitschnitt log;
  std::string grad;
  // The name of the list is returned although nothing could be saved, so the return value tells
  // where the entry stands and not that the write worked.
  EXPECT_EQ(CSzenarioErgebnisListen::speicherErgebnis(s, "Gold", grad), "Tutorial");
  EXPECT_EQ(benutzer("Tutorial.dat"), ergebnisListe(s + " Nicht\n"));
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Ergebnisliste"));
}

/*
 * Feeds small and shipped configuration texts through the directory and checks the typed lists,
 * the log and the current end-of-game conditions that result. A test first sets up an environment
 * with the file in its data root, then builds a directory and asks it for lists by name. Since the
 * tables belong to the class and are read by the first living directory, a changed text only shows
 * once the count has fallen to zero; several tests therefore reset the environment's manager,
 * which holds a directory too. The last test runs damaged copies of the shipped file through a
 * helper that prints the lists as text.
 */
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/framework/values/CSpinButtonDatenVerzeichnis.h"
#include "simulation/players/CSiegBedingungen.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

namespace
{
// One section for each value type, in the order the reader expects. The medals carry one, no and
// two conditions, so a mix-up between Gold, Silber and Bronze changes a count.
const char * const cSpinButtonBeispiel = "Ganzzahlen\n{\n"
                                         "  Startgelder = { \"Wenig Geld\"=50000 \"Viel\"=200000 }\n"
                                         "  Leer = { }\n"
                                         "}\n"
                                         "Vektoren { Groessen = { \"Klein\"=(61,61) } }\n"
                                         "Prozentwerte { Land = { \"Viertel\"=25% } }\n"
                                         "Texte { Wahl = { \"Mensch\"=\"Spieler\" } }\n"
                                         "UrlauberMixturen { Mixe = { \"Wenige\"={ UrlauberKomfort3 20 "
                                         "UrlauberKomfort4 5 Flugtage { Mo 1 Di 1 Mi 1 Do 1 Fr 1 Sa 1 So 4 } } } }\n"
                                         "SpielEndeBedingungen { Ziele = { \"Reich\"=Gold Siegbedingungen: "
                                         "{ Bilanzsumme = 900 } Silber Siegbedingungen: { } Bronze "
                                         "Siegbedingungen: { Bilanzsumme = 100 Spielzeit = 3 } } }\n";
} // namespace

TEST(CSpinButtonDatenVerzeichnisTest, LiestDieAbschnitteNachIhrerStelle)
{
  // The environment comes before the directory because the sample has to be in place when the
  // first directory object reads it.
  CPavrinTestUmgebung u(cSpinButtonBeispiel);
  CSpinButtonDatenVerzeichnis verzeichnis;
  // The cast picks the overload and thereby the table; a bare nullptr would fit all six overloads
  // and not compile.
  auto & geld = verzeichnis.getVector("Startgelder", static_cast<int *>(nullptr));
  // Stops the test here if the size is wrong, because the next lines index into the list.
  ASSERT_EQ(geld.size(), 2u);
  EXPECT_EQ(geld[0].getText().getText(), L"Wenig Geld");
  EXPECT_EQ(geld[1].getWert(), 200000);
  EXPECT_TRUE(verzeichnis.getVector("Leer", static_cast<int *>(nullptr)).empty());
  auto & groessen = verzeichnis.getVector("Groessen", static_cast<CIntvector2D *>(nullptr));
  ASSERT_EQ(groessen.size(), 1u);
  EXPECT_EQ(groessen[0].getWert(), CIntvector2D(61, 61));
  auto & land = verzeichnis.getVector("Land", static_cast<CProzentWert *>(nullptr));
  ASSERT_EQ(land.size(), 1u);
  // A percentage is kept as a fraction of one: 25% in the file becomes 0.25.
  EXPECT_DOUBLE_EQ(land[0].getWert().getWert(), 0.25);
  auto & wahl = verzeichnis.getVector("Wahl", static_cast<CText *>(nullptr));
  ASSERT_EQ(wahl.size(), 1u);
  EXPECT_EQ(wahl[0].getWert().getText(), "Spieler");
  auto & mixe = verzeichnis.getVector("Mixe", static_cast<CUrlauberMixtur *>(nullptr));
  ASSERT_EQ(mixe.size(), 1u);
  EXPECT_EQ(mixe[0].getText().getText(), L"Wenige");
  EXPECT_FLOAT_EQ(mixe[0].getWert().getUrlauberKomfort3(), 20.0f);
  EXPECT_FLOAT_EQ(mixe[0].getWert().getUrlauberKomfort4(), 5.0f);
  // Day 6 is Sunday, counted from Monday as 0. The weights are shares of their sum: 1+1+1+1+1+1+4
  // is 10, so Sunday's 4 gives 40 percent.
  EXPECT_FLOAT_EQ(mixe[0].getWert().getProzentAmWochenTag(6), 40.0f);
  auto & ziele = verzeichnis.getVector("Ziele", static_cast<CSpielEndeBedingungen *>(nullptr));
  ASSERT_EQ(ziele.size(), 1u);
  EXPECT_EQ(ziele[0].getText().getText(), L"Reich");
  CSpielEndeBedingungen reich = ziele[0].getWert();
  EXPECT_EQ(reich.getSiegBedingungen("Gold")->getAnzahlSiegBedingungen(), 1u);
  EXPECT_EQ(reich.getSiegBedingungen("Silber")->getAnzahlSiegBedingungen(), 0u);
  EXPECT_EQ(reich.getSiegBedingungen("Bronze")->getAnzahlSiegBedingungen(), 2u);
  // A name of another table is an empty list here, the same one every time.
  auto & fremd = verzeichnis.getVector("Startgelder", static_cast<CText *>(nullptr));
  EXPECT_TRUE(fremd.empty());
  // Compares addresses, not contents: two different empty lists would be equal, but references
  // handed out earlier must stay the ones later calls return.
  EXPECT_EQ(&fremd, &verzeichnis.getVector("Startgelder", static_cast<CText *>(nullptr)));
}

// The presets are made while a game's conditions are current; they stay current, and a current
// instance that ends leaves no pointer behind.
TEST(CSpinButtonDatenVerzeichnisTest, VorgabenNehmenDemSpielNichtSeineBedingungen)
{
  CPavrinTestUmgebung u(cSpinButtonBeispiel);
  // Gives up the directory of the module object, so that the one built below is the first and
  // reads the presets while the game's conditions are current.
  u.manager.reset();
  auto spiel = std::make_unique<CSpielEndeBedingungen>();
  // The precondition of the test: constructing an instance in the ordinary way makes it the
  // current one, which is what reading the presets must not do.
  ASSERT_EQ(CSpielEndeBedingungen::getAktuelle(), spiel.get());
  {
    // The inner block ends the only directory before the next check, so emptying the tables, and
    // with them the presets, is covered as well as reading them.
    CSpinButtonDatenVerzeichnis verzeichnis;
    EXPECT_EQ(verzeichnis.getVector("Ziele", static_cast<CSpielEndeBedingungen *>(nullptr)).size(), 1u);
    EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), spiel.get());
  }
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), spiel.get());
  spiel.reset();
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), nullptr);
  // Without a game nothing becomes current by reading the presets.
  CSpinButtonDatenVerzeichnis ohneSpiel;
  EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), nullptr);
}

TEST(CSpinButtonDatenVerzeichnisTest, DieTabellenLebenSolangeEinVerzeichnisLebt)
{
  CPavrinTestUmgebung u(cSpinButtonBeispiel); // the module object holds one directory itself
  // Counts from the number the environment already holds, so the check below tests the two new
  // objects alone.
  const int grund = CSpinButtonDatenVerzeichnis::getAnzahlExemplare();
  auto a = std::make_unique<CSpinButtonDatenVerzeichnis>();
  auto b = std::make_unique<CSpinButtonDatenVerzeichnis>();
  EXPECT_EQ(CSpinButtonDatenVerzeichnis::getAnzahlExemplare(), grund + 2);
  // One claim fewer, yet b still counts, so its list must keep both entries.
  a.reset();
  EXPECT_EQ(b->getVector("Startgelder", static_cast<int *>(nullptr)).size(), 2u);
  b.reset();
  // The module object's claim is the last one left; only without it does the count reach zero and
  // the tables empty.
  u.manager.reset();
  EXPECT_EQ(CSpinButtonDatenVerzeichnis::getAnzahlExemplare(), 0);
  // Read again by the next directory, from the file as it is now.
  u.wurzel().schreibe("benutzer/config/SpinButtonDaten.cfg", "Ganzzahlen { Startgelder = { \"X\"=1 } }\n");
  // The count goes from zero to one again, which triggers a new read: one entry now, where the
  // sample had two.
  CSpinButtonDatenVerzeichnis c;
  EXPECT_EQ(c.getVector("Startgelder", static_cast<int *>(nullptr)).size(), 1u);
}

TEST(CSpinButtonDatenVerzeichnisTest, EineAbgebrocheneDateiBehaeltDieGelesenenListen)
{
  struct SFall
  {
    const char * text;
    std::size_t spielzeit;  // the entries of the list the file breaks in that are kept
  };
  // The breaks fall after a whole entry, at a value that is no number, and inside a quoted text.
  // Only the first leaves an entry of Spielzeit complete, hence 1, 0 and 0; Startgelder is closed
  // before the fault each time and keeps its two.
  const SFall faelle[] = {
    {"Ganzzahlen { Startgelder = { \"A\"=1 \"B\"=2 } Spielzeit = { \"C\"=3", 1},
    {"Ganzzahlen { Startgelder = { \"A\"=1 \"B\"=2 } Spielzeit = { \"C\"=x } }", 0},
    {"Ganzzahlen { Startgelder = { \"A\"=1 \"B\"=2 } Spielzeit = { \"C", 0},
  };
  for (const SFall & fall : faelle)
  {
    // Both objects end with each pass. Kept outside the loop, they would hold the first text's
    // tables alive and the later cases would never be read.
    CPavrinTestUmgebung u(fall.text);
    CSpinButtonDatenVerzeichnis v;
    EXPECT_EQ(v.getVector("Startgelder", static_cast<int *>(nullptr)).size(), 2u) << fall.text;
    EXPECT_EQ(v.getVector("Spielzeit", static_cast<int *>(nullptr)).size(), fall.spielzeit) << fall.text;
  }
  // No file: every list empty.
  CPavrinTestUmgebung ohne;
  CSpinButtonDatenVerzeichnis v;
  EXPECT_TRUE(v.getVector("Startgelder", static_cast<int *>(nullptr)).empty());
}

// The file read by position: a section's title and the characters between the words are stepped over
// as they stand, a whole number is any the stream reads and a percentage any number with one
// character after it. The conventional form and another read to the same lists; the other is named,
// and so is a share beyond the whole.
TEST(CSpinButtonDatenVerzeichnisTest, TitelUndZeichenWerdenUebergangenUndZahlenWieGeschrieben)
{
  // Builds a whole file around two variable lists. Groessen stands between them and stays the
  // same, so it shows whether reading finds its way into the next section after an odd spelling.
  const auto datei = [](const std::string & ganz, const std::string & prozent) {
    return "Ganzzahlen { Detail = { " + ganz + " } }\nVektoren { Groessen = { \"Klein\"=(61,61) } }\n" +
           "Prozentwerte { Land = { " + prozent + " } }\nTexte { }\nUrlauberMixturen { }\n" +
           "SpielEndeBedingungen { }\n";
  };
  struct SFall
  {
    // Owns its text, because datei returns a temporary string to which a plain pointer would be
    // left dangling.
    std::string text;
    // The expected values as printed below: each whole number followed by a space, a bar, then
    // each percentage after a space, such as "0 2 | 0.25".
    const char * gelesen;
    bool gemeldet;
  };
  // In turn: the usual form, a colon for the equals sign, a wrong opening quote, a negative number
  // with a share of 150% (read as 1.5), a space before the percent sign, and a letter in its
  // place. The usual form and the space go unreported.
  const SFall faelle[] = {
    {datei("\"SB_Detail_0\"=0 \"SB_Detail_2\"=2", "\"Viertel\"=25%"), "0 2 | 0.25", false},
    {datei("\"SB_Detail_0\":0 \"SB_Detail_2\"=2", "\"Viertel\"=25%"), "0 2 | 0.25", true},
    {datei("'SB_Detail_0\"=0 \"SB_Detail_2\"=2", "\"Viertel\"=25%"), "0 2 | 0.25", true},
    {datei("\"SB_Detail_0\"=-1 \"SB_Detail_2\"=2", "\"Viertel\"=150%"), "-1 2 | 1.5", true},
    {datei("\"SB_Detail_0\"=0 \"SB_Detail_2\"=2", "\"Viertel\"=25 %"), "0 2 | 0.25", false},
    {datei("\"SB_Detail_0\"=0 \"SB_Detail_2\"=2", "\"Viertel\"=25p"), "0 2 | 0.25", true},
  };
  for (SFall fall : faelle)
  {
    SCOPED_TRACE(fall.text);
    // The capture starts before the environment and the directory, since the messages are written
    // while the file is read.
    CLogMitschnitt log;
    CPavrinTestUmgebung u(fall.text);
    CSpinButtonDatenVerzeichnis v;
    std::ostringstream gelesen;
    for (const auto & eintrag : v.getVector("Detail", static_cast<int *>(nullptr)))
      gelesen << eintrag.getWert() << ' ';
    gelesen << '|';
    for (const auto & eintrag : v.getVector("Land", static_cast<CProzentWert *>(nullptr)))
      gelesen << ' ' << eintrag.getWert().getWert();
    EXPECT_EQ(gelesen.str(), fall.gelesen);
    EXPECT_EQ(v.getVector("Groessen", static_cast<CIntvector2D *>(nullptr)).size(), 1u);
    // The test's data root lacks other files too: only the lines that name this file count.
    EXPECT_EQ(log.enthaelt(CLog::EStufe::Fehler, "SpinButtonDaten.cfg"), fall.gemeldet)
      << log.zeile(CLog::EStufe::Fehler, "SpinButtonDaten.cfg");
  }
  // A section title of another language names the section by its place.
  std::string vectors = datei("\"SB_Detail_0\"=0", "\"Viertel\"=25%");
  // 8 is the length of "Vektoren"; the replacement may be shorter because only the position of the
  // section decides its type.
  vectors.replace(vectors.find("Vektoren"), 8, "Vectors");
  CLogMitschnitt log;
  CPavrinTestUmgebung u(vectors);
  CSpinButtonDatenVerzeichnis v;
  EXPECT_EQ(v.getVector("Groessen", static_cast<CIntvector2D *>(nullptr)).size(), 1u);
  EXPECT_EQ(v.getVector("Land", static_cast<CProzentWert *>(nullptr)).size(), 1u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Vectors")) << log.zeile(CLog::EStufe::Fehler, "");
}

TEST(CSpinButtonDatenVerzeichnisTest, DieMitgelieferteDateiHatDieListenDerBildschirme)
{
  CPavrinTestUmgebung u;
  const std::string vorgaben =
    (std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config/vorgaben/").string();
  // Points the configuration directory at the presets in the source tree, so the shipped file
  // itself is read instead of a copy.
  u.wurzel().schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%ConfigDir% = " + vorgaben + "\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CUebersetzer woerterbuch("TexteDeutsch");
  // Comes after the new path and the dictionary: a directory still held from before would keep its
  // tables, and v would not read the shipped file.
  u.manager.reset();
  {
    CSpinButtonDatenVerzeichnis v;
    const char * const ganzzahlig[] = {"Startgelder", "Spielzeit", "HM_Optionen_DetailSpin",
                                       "HM_Optionen_AufloesungSpin", "HM_Optionen_FarbtiefeSpin",
                                       "HM_Optionen_Geforce6Spin", "IG_Tukan_LautstaerkeMusik_Spin",
                                       "IG_Tukan_LautstaerkeSound_Spin", "IG_Tukan_Autosave_Spin"};
    for (const char * name : ganzzahlig)
      EXPECT_FALSE(v.getVector(name, static_cast<int *>(nullptr)).empty()) << name;
    const char * const texte[] = {"SiegBedingungenAuswahl", "SpielerAuswahlFreiesSpielErsterSpieler",
                                  "SpielerAuswahlFreiesSpiel", "SpielerAuswahlMultiPlayerErsterSpieler",
                                  "SpielerAuswahlMultiPlayer"};
    for (const char * name : texte)
      EXPECT_FALSE(v.getVector(name, static_cast<CText *>(nullptr)).empty()) << name;
    for (const char * name : {"SiegbedingungenFreiesSpielUrlauber", "SiegbedingungenFreiesSpielBilanzsumme"})
    {
      const auto & liste = v.getVector(name, static_cast<CSpielEndeBedingungen *>(nullptr));
      EXPECT_FALSE(liste.empty()) << name;
      for (const auto & eintrag : liste)
      {
        // An entry without a translation would show its key, and the keys carry this prefix.
        EXPECT_EQ(eintrag.getText().getText().find(L"SB_"), std::wstring::npos) << name;
        CSpielEndeBedingungen ziel = eintrag.getWert();
        for (const char * kategorie : {"Gold", "Silber", "Bronze"})
          EXPECT_EQ(ziel.getSiegBedingungen(kategorie)->getAnzahlSiegBedingungen(), 1u) << name << " " << kategorie;
      }
    }
    const auto & mixe = v.getVector("UrlauberMixeFreiesSpiel", static_cast<CUrlauberMixtur *>(nullptr));
    EXPECT_EQ(mixe.size(), 3u);
    for (const auto & eintrag : mixe)
    {
      EXPECT_EQ(eintrag.getText().getText().find(L"SB_"), std::wstring::npos);
      EXPECT_GT(eintrag.getWert().getUrlauberKomfort3() + eintrag.getWert().getUrlauberKomfort4() +
                  eintrag.getWert().getUrlauberKomfort5(),
                0.0f);
    }
    // Neither reading the presets nor the copies taken in the loop above may have left conditions
    // current.
    EXPECT_EQ(CSpielEndeBedingungen::getAktuelle(), nullptr);
    // Every entry shows a translation, not its key.
    for (const auto & eintrag : v.getVector("Startgelder", static_cast<int *>(nullptr)))
      EXPECT_EQ(eintrag.getText().getText().find(L"SB_"), std::wstring::npos);
    EXPECT_EQ(v.getVector("Startgelder", static_cast<int *>(nullptr))[0].getText().getText(), L"100.000 \u20ac");
  }
  // The dictionary is shared by the whole program, so it is dropped here lest later tests see
  // translated texts.
  CUebersetzer::reset();
}

namespace
{
// What the screens get of every list the shipped file names, one line a list, headed by the line the
// list stands on in the shipped file.
std::string spinButtonListen(const std::string & ausgeliefert)
{
  // With no other directory alive, this object reads the file as last written, and its end empties
  // the tables for the next call.
  CSpinButtonDatenVerzeichnis v;
  std::ostringstream aus;
  std::string abschnitt;
  int nummer = 0;
  for (const std::string & zeile : teileInZeilen(ausgeliefert))
  {
    // Counted before any line is skipped, so titles and braces count too and the number matches
    // the place in the file.
    ++nummer;
    std::istringstream woerter(zeile);
    std::string name, gleich;
    // A list head is known by its second word: "Startgelder = {" gives the name and "=". A title
    // standing alone leaves the second word empty and becomes the section for the lists after it.
    woerter >> name >> gleich;
    if (gleich != "=")
    {
      if (!name.empty() && name != "{" && name != "}")
        abschnitt = name;
      continue;
    }
    // The number leads the line because the caller reads it back with std::stoi.
    aus << nummer << ' ' << name << ':';
    const auto schreibe = [&](const auto & liste) {
      for (const auto & eintrag : liste)
      {
        std::ostringstream wert;
        wert << eintrag.getWert();
        std::string text = wert.str();
        // A value may print over several lines; the caller splits the result at line ends, so each
        // list has to stay on one.
        std::replace(text.begin(), text.end(), '\n', ' ');
        aus << " [" << eintrag.getText() << "=" << text << "]";
      }
    };
    // Section and name come from the undamaged text, so a list is asked for in its proper table
    // even when the damaged file has lost its title.
    if (abschnitt == "Ganzzahlen")
      schreibe(v.getVector(name, static_cast<int *>(nullptr)));
    else if (abschnitt == "Vektoren")
      schreibe(v.getVector(name, static_cast<CIntvector2D *>(nullptr)));
    else if (abschnitt == "Prozentwerte")
      schreibe(v.getVector(name, static_cast<CProzentWert *>(nullptr)));
    else if (abschnitt == "Texte")
      schreibe(v.getVector(name, static_cast<CText *>(nullptr)));
    else if (abschnitt == "UrlauberMixturen")
      schreibe(v.getVector(name, static_cast<CUrlauberMixtur *>(nullptr)));
    else
      schreibe(v.getVector(name, static_cast<CSpielEndeBedingungen *>(nullptr)));
    aus << '\n';
  }
  return aus.str();
}
} // namespace

// The shipped file damaged line by line as an edit does it: every damage either reads the same
// lists or is named with file and line, and the lists above it are offered as before.
TEST(CSpinButtonDatenVerzeichnisTest, SchaedenDerMitgeliefertenDateiWerdenMitZeileGenannt)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/vorgaben/SpinButtonDaten.cfg");
  ASSERT_FALSE(ausgeliefert.empty());
  CPavrinTestUmgebung u;
  // Leaves the directory in spinButtonListen as the only one; otherwise every damaged text would
  // yield the lists of the first read.
  u.manager.reset();
  // With the shipped dictionary, so that a key misspelt shows.
  for (const char * datei : {"TexteDeutsch_code_auto.txt", "TexteDeutsch_uni_auto.txt"})
    u.wurzel().schreibe(std::string("benutzer/config/") + datei,
                        mitgelieferteDatei(std::string("global/data/config/vorgaben/") + datei));
  CUebersetzer::reset();
  CUebersetzer geladen("TexteDeutsch");
  // With an empty dictionary no key would be translated, and a misspelt key would look like a
  // correct one.
  ASSERT_GT(CUebersetzer::getAnzahlEintraege(), 0);
  // Writes the text as the file to be read, but walks the list names of the shipped one, so the
  // results can be compared line by line.
  const auto lies = [&](const std::string & text) {
    u.wurzel().schreibe("benutzer/config/SpinButtonDaten.cfg", text);
    return spinButtonListen(ausgeliefert);
  };
  const std::string ganz = lies(ausgeliefert);
  pruefeDatenDateiSchaeden(ausgeliefert, "SpinButtonDaten.cfg", lies, [&](const std::string & gelesen, int zeilen) {
    // Every list above the damaged line reads as in the whole file.
    for (const std::string & liste : teileInZeilen(ganz))
      if (std::stoi(liste) <= zeilen && gelesen.find(liste + "\n") == std::string::npos)
        return false;
    return true;
  });
  CUebersetzer::reset();
}

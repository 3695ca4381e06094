/*
 * Checks how the game's settings, the player's name, the dictionary and money texts are read from
 * files, and how the settings are written back. Each test puts small files into a test data root,
 * has CHelfer or CUebersetzer load them, and compares the getters, the captured log and sometimes
 * the file itself with fixed expectations. Settings and dictionary are reached through static
 * calls and outlive a single load, so tests that load repeatedly call reset() in between. Files
 * must be written before the load, and a log capture must exist before the load whose messages it
 * is to hold.
 */
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/Textumwandlung.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <vector>

namespace
{
// A data root with just the two folders these settings live in.
class KonfigurationTest : public AGrundlagenZustandTest
{
protected:
  // The path list ties %ConfigDir% and %DefaultsDir% to benutzer/config/ and vorgaben/ under the
  // test root. The tests write to these folders directly, so a change of either path here has to
  // be made in their file names too.
  void SetUp() override
  {
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg",
                     "{\n%ConfigDir% = benutzer/config/\n%DefaultsDir% = vorgaben/\n}\n");
    zuruecksetzen();
  }

  // Writes the two parallel lists of one dictionary: the keys byte for byte as passed, the texts
  // as UTF-16 little endian, with a byte order mark on request. The file names are fixed to
  // TexteDeutsch, whatever name a test later hands to the loader, and a second call replaces the
  // first pair.
  void woerterbuch(const std::string & schluessel, const std::wstring & texte, bool byteOrderMark = false)
  {
    mWurzel.schreibe("benutzer/config/TexteDeutsch_code_auto.txt", schluessel);
    mWurzel.schreibe("benutzer/config/TexteDeutsch_uni_auto.txt", wideNachUtf16le(texte, byteOrderMark));
  }

  // gtest builds a new fixture object for each test, so a test has to write every file it relies
  // on beyond the path list from SetUp.
  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(KonfigurationTest, SchluesselUndFlagsWieGelesen)
{
  // Mixes the case of keys and switch words on purpose, gives DETAILSTUFE twice with other lines
  // between, and quotes only the font, whose name holds a blank. There is no player's file, so the
  // shipped one alone decides.
  mWurzel.schreibe("vorgaben/konfiguration.ini", "fenstermodus an\nSound An\nMusik aus\nZufall off\nVorspann 0\n"
                                                 "DETAILSTUFE 7\nlautstaerkemusik -5\nAufloesung 1024x768\n"
                                                 "TEXTDATEI Andere\nFONT \"Liberation Sans\"\nDETAILSTUFE 1\n");
  CHelfer::ladeKonfiguration();
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("FensterModus"));
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("SOUND"));
  // "aus", "off" and "0" all end as a switch that is off, and a name that was not in the file is
  // asked for in the same way instead of being an error.
  for (const char * aus : {"Musik", "Zufall", "Vorspann", "NieGesetzt"})
    EXPECT_FALSE(CHelfer::istGlobalesFlagGesetzt(aus)) << aus;
  EXPECT_EQ(CHelfer::getDetailStufe(), 1) << "a key given twice takes its last value";
  EXPECT_EQ(CHelfer::getLautstaerkeMusik(), 0) << "a value out of range is held to its bound by the setter";
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungY(), 768);
  EXPECT_EQ(CHelfer::getTextDatei(), "Andere");
  EXPECT_EQ(CHelfer::getFont(), "Liberation Sans");
}

TEST_F(KonfigurationTest, BenutzerDateiVorVorgabeUndKeineDateiLaesstWerte)
{
  // With neither file present the load leaves the built-in values alone, here the width of 640.
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 640);
  mWurzel.schreibe("vorgaben/konfiguration.ini", "DETAILSTUFE 1\n");
  mWurzel.schreibe("benutzer/config/konfiguration.ini", "DETAILSTUFE 2\n");
  // Both files now set the same key, 1 in the shipped one and 2 in the player's. The player's
  // value has to win, so the shipped file must not be applied after it.
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getDetailStufe(), 2);
}

TEST_F(KonfigurationTest, UnlesbarerWertWirdGemeldetUndDerRestGelesen)
{
  // "hoch" cannot be read as a number. That costs one error with the line number, and reading goes
  // on with the next key, so FENSTERMODUS still takes effect.
  mWurzel.schreibe("vorgaben/konfiguration.ini", "DETAILSTUFE hoch\nFENSTERMODUS an\n");
  CLogMitschnitt log;
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konfiguration.ini, Zeile 1: \"DETAILSTUFE\": der Wert ist keine Zahl"));
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("FensterModus"));
}

TEST_F(KonfigurationTest, SchreibgeschuetzteDateiWirdGelesen)
{
  mWurzel.schreibe("benutzer/config/konfiguration.ini", "DETAILSTUFE 2\nFONT \"Arial\"");
  // perm_options::replace sets exactly the given bits, so write permission is gone and only the
  // owner's read bit is left. Opening the file for reading and writing would fail under it;
  // reading alone has to do.
  std::filesystem::permissions(mWurzel.pfad() / "benutzer/config/konfiguration.ini",
                               std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getDetailStufe(), 2);
}

TEST_F(KonfigurationTest, SpeichernSchreibtGenauDiesenText)
{
  // Sets only some of the values, so the text below also fixes the defaults of the rest: music
  // 100, double click 500, TexteDeutsch and Arial. Switch names are given in mixed case and
  // written in capitals, ahead of the other settings, and the last line has no line end.
  CHelfer::schalteGlobalesFlagEin("Sound");
  CHelfer::schalteGlobalesFlagAus("FensterModus");
  CHelfer::setAufloesung(1024, 768);
  CHelfer::setDetailStufe(1);
  CHelfer::setLautstaerkeSound(80);
  CHelfer::speicherKonfiguration();
  EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"),
            "FENSTERMODUS aus\nSOUND an\nAUFLOESUNG 1024x768\nDETAILSTUFE 1\nLAUTSTAERKEMUSIK 100\n"
            "LAUTSTAERKESOUND 80\nAUTOSPEICHERUNG 0\nDOPPELKLICKZEIT 500\nTEXTDATEI TexteDeutsch\nFONT \"Arial\"");

  // Without this reset the checks below would pass on the values still in memory; after it they
  // can only come from the file just saved.
  CHelfer::reset();
  CHelfer::ladeKonfiguration();
  EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("Sound"));
  EXPECT_EQ(CHelfer::getLautstaerkeSound(), 80);
  EXPECT_EQ(CHelfer::getFont(), "Arial");
}

TEST_F(KonfigurationTest, SpielerName)
{
  // No name file exists yet, so the fallback name is returned.
  EXPECT_EQ(CHelfer::ladeNamen(), "Spieler");
  // Leading blanks are skipped and the name ends at the next blank, so "rest" is dropped. The byte
  // FC comes back unchanged, not converted to UTF-8.
  mWurzel.schreibe("benutzer/config/SpielerName.Dat", "  J\xFCrgen rest");
  EXPECT_EQ(CHelfer::ladeNamen(), "J\xFCrgen");
}

TEST_F(KonfigurationTest, WoerterbuchParalleleListen)
{
  // The keys end their lines with a line feed, the texts with carriage return and line feed after
  // a byte order mark. Pairing goes by position in the list, so neither difference may shift it.
  woerterbuch("{ \"Ja\"\n\"Nein\" }", L"{\r\n\"Yes\"\r\n\"No\"\r\n}", true);
  CUebersetzer lader("TexteDeutsch");
  EXPECT_EQ(CUText("Ja").getText(), L"Yes");
  EXPECT_EQ(CUText("Nein").getText(), L"No");
  // A key the dictionary lacks is its own text, widened byte by byte: E4 becomes U+00E4.
  EXPECT_EQ(CUText("M\xE4rz").getText(), L"M\u00E4rz");
  EXPECT_EQ(lader.getWoerterbuchDateiName().getName(), "benutzer/config/TexteDeutsch_code_auto.txt");

  // The files now say "Anders" for the same key, yet the first dictionary stays. It is shared by
  // all loaders, and a new one is read only after CUebersetzer::reset().
  woerterbuch("{ \"Ja\" }", L"{ \"Anders\" }");
  CUebersetzer zweiter("Andere");
  EXPECT_EQ(CUText("Ja").getText(), L"Yes") << "a second loading constructor changes nothing";
}

TEST_F(KonfigurationTest, KuerzereListeBeendetDasWoerterbuch)
{
  // Three keys meet two texts. The dictionary stops at the shorter list with two entries, and "c",
  // left without a partner, falls back to itself.
  woerterbuch("{ \"a\" \"b\" \"c\" }", L"{ \"A\" \"B\" }");
  CUebersetzer lader("TexteDeutsch");
  EXPECT_EQ(CUebersetzer::getAnzahlEintraege(), 2);
  EXPECT_EQ(CUText("c").getText(), L"c");
}

TEST_F(KonfigurationTest, AbgebrocheneListeEndetOhneHaengen)
{
  // The key list breaks off inside its second entry. Only "a" is complete, so one pair is kept
  // although two texts are there, and the reader must stop at the end of the file instead of
  // waiting for the closing quote.
  woerterbuch("{ \"a\" \"b", L"{ \"A\" \"B\" }");
  CLogMitschnitt log;
  CUebersetzer lader("TexteDeutsch");
  EXPECT_EQ(CUebersetzer::getAnzahlEintraege(), 1);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Datei benutzer/config/TexteDeutsch_code_auto.txt, Zeile 1: die Datei endet vor "
                                                 "dem schliessenden Anfuehrungszeichen"))
    << log.zeile(CLog::EStufe::Fehler, "");
}

// Both lists read as the text forms read: a text runs from its opening character, whatever it is, to
// the next double quote, line ends included, and the n-th key gets the n-th text. The usual form
// reads without a word; a brace or an opening quote of another character reads the same and is named
// with file and line.
TEST_F(KonfigurationTest, WoerterbuchLiestTexteWieSieStehen)
{
  // One pair of list files with the translations and the log message they must lead to. In the
  // case of a key over two lines, "Nein\nnicht" is a key of its own and takes "Zwei", so the plain
  // "Nein" comes third and gets "No". The last case swaps both lists alike, which leaves every
  // pair intact.
  struct SFall
  {
    const char * name;
    std::string schluessel;
    std::wstring texte;
    // What the keys "Ja" and "Nein" must translate to, line ends inside a text included. Byte
    // order marks within the texts do not count: "No" followed by one is expected as plain "No".
    std::wstring ja, nein;
    const char * imLog; // nullptr: nothing named
  } const faelle[] = {
    {"ueblich", "{\n\"Ja\"\n\"Nein\"\n}\n", L"{\r\n\"Yes\"\r\n\"No\"\r\n}\r\n", L"Yes", L"No", nullptr},
    {"Text ueber zwei Zeilen", "{\n\"Ja\"\n\"Nein\"\n}\n", L"{\r\n\"Ja,\r\ngerne\"\r\n\"No\"\r\n}\r\n", L"Ja,\r\ngerne",
     L"No", nullptr},
    {"Schluessel ueber zwei Zeilen", "{ \"Ja\" \"Nein\nnicht\" \"Nein\" }", L"{ \"Yes\" \"Zwei\" \"No\" }", L"Yes", L"No", nullptr},
    {"ohne Abstand", "{\"Ja\"\"Nein\"}", L"{\"Yes\"\"No\"}", L"Yes", L"No", nullptr},
    {"Byte-Order-Mark mittendrin", "{ \"Ja\" \"Nein\" }", L"{ \uFEFF\"Yes\" \"No\uFEFF\" }", L"Yes", L"No", nullptr},
    {"andere Klammer", "[\n\"Ja\"\n\"Nein\"\n}\n", L"{ \"Yes\" \"No\" }", L"Yes", L"No",
     "TexteDeutsch_code_auto.txt, Zeile 1: die Liste: \"{\" erwartet, \"[\" gelesen"},
    {"andere Klammer im Text", "{ \"Ja\" \"Nein\" }", L"\r\n(\r\n\"Yes\" \"No\" }", L"Yes", L"No",
     "TexteDeutsch_uni_auto.txt, Zeile 2: die Liste: \"{\" erwartet, \"(\" gelesen"},
    {"anderes Anfuehrungszeichen", "{\n\"Ja\"\n'Nein\"\n}\n", L"{ \"Yes\" \"No\" }", L"Yes", L"No",
     "TexteDeutsch_code_auto.txt, Zeile 3: ein Eintrag: \"\"\" erwartet, \"'\" gelesen"},
    {"anderes Anfuehrungszeichen im Text", "{ \"Ja\" \"Nein\" }", L"{\r\n\u00BBYes\"\r\n\"No\" }", L"Yes", L"No",
     "TexteDeutsch_uni_auto.txt, Zeile 2: ein Eintrag: \"\"\" erwartet, \"\xBB\" gelesen"},
    {"ein Schluessel mehr", "{ \"Ja\" \"Nein\" \"Vielleicht\" }", L"{ \"Yes\" \"No\" }", L"Yes", L"No",
     "TexteDeutsch_uni_auto.txt, Zeile 1: die Texte enden hier"},
    {"ohne schliessende Klammer", "{ \"Ja\" \"Nein\"", L"{ \"Yes\" \"No\" }", L"Yes", L"No",
     "TexteDeutsch_code_auto.txt, Zeile 1: die Datei endet vor der schliessenden Klammer"},
    {"vertauschte Texte bleiben vertauscht", "{ \"Nein\" \"Ja\" }", L"{ \"No\" \"Yes\" }", L"Yes", L"No", nullptr},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    // A loaded dictionary is not replaced by the next loader, so without this reset all later
    // cases would be checked against the texts of the first.
    CUebersetzer::reset();
    woerterbuch(fall.schluessel, fall.texte, true);
    CLogMitschnitt log;
    CUebersetzer lader("TexteDeutsch");
    EXPECT_EQ(CUText("Ja").getText(), fall.ja);
    EXPECT_EQ(CUText("Nein").getText(), fall.nein);
    // A case with a message only needs that message to be among the errors; further errors do not
    // fail it. A case without one allows no error at all.
    if (fall.imLog == nullptr)
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    }
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
  // Drops the last case's dictionary, which would otherwise stay loaded after its loader is gone.
  CUebersetzer::reset();
}

TEST_F(KonfigurationTest, FehleintraegeNurMitFlagBeimLaden)
{
  woerterbuch("{ }", L"{ }");
  // The switch is set before the loader is made, since the recording of missing entries is tied to
  // the state found at loading.
  CHelfer::schalteGlobalesFlagEin("UebersetzungsFehleintraege");
  {
    // The inner block ends the loader's life before the file is read, so the check sees what is on
    // disk once the loader is gone.
    CUebersetzer lader("TexteDeutsch");
    for (int i = 0; i < 3; ++i)
      CUText("Fehlt");
  }
  // Every lookup that finds nothing adds a line. Repeats are not merged: three lookups of one key
  // give three lines.
  EXPECT_EQ(mWurzel.lies("benutzer/config/Fehleintraege.txt"), "Fehlt\nFehlt\nFehlt\n");
}

TEST_F(KonfigurationTest, GeldText)
{
  // The money format comes from dictionary entries, not from the system's locale, so these keys
  // must be loaded before Int2Geld is called.
  woerterbuch("{ \"WaehrungsTausenderpunkt\" \"Waehrungsprefix\" \"Waehrungspostfix\" }", L"{ \".\" \"\" \" \u20AC\" }");
  CUebersetzer lader("TexteDeutsch");
  // Groups of three are counted from the right, so 1234567 splits into 1, 234 and 567. The sign
  // stays in front of the first group, and 999 has no separator.
  EXPECT_EQ(Int2Geld(1234567), L"1.234.567 \u20AC");
  EXPECT_EQ(Int2Geld(-1234), L"-1.234 \u20AC");
  EXPECT_EQ(Int2Geld(999), L"999 \u20AC");
  // The smallest 32-bit int, written as a difference because 2147483648 does not fit an int
  // literal. Its positive counterpart does not fit an int either, so formatting must not simply
  // negate the value.
  EXPECT_EQ(Int2Geld(-2147483647 - 1), L"-2.147.483.648 \u20AC");
}

// Each setting read as the file's words give it, wherever the lines end: the conventional form and an
// odd one read to the same settings, the odd one named once in the log with its line.
TEST_F(KonfigurationTest, JedeEinstellungWieIhreWoerterSieGeben)
{
  // The shipped file under every case. Expected texts therefore show 1024x768, window on and music
  // 80 wherever the case leaves them alone, while sound 100, detail 0 and Arial are built-in
  // values.
  mWurzel.schreibe("vorgaben/konfiguration.ini", "AUFLOESUNG 1024x768\nFENSTERMODUS an\nLAUTSTAERKEMUSIK 80\n");
  struct SFall
  {
    // The player's whole file. Values are found word by word, not line by line: in
    // "AUTOSPEICHERUNG 9 LAUTSTAERKESOUND" with 55 on the next line, 9 is held to 3 and 55 still
    // becomes the sound volume.
    const char * zeilen;
    const char * gelesen;  // resolution, detail, music, sound, auto-save, font, the switches
    const char * imLog;    // empty: nothing named
  };
  const SFall faelle[] = {
    {"AUFLOESUNG 800x600", "800x600 0 80 100 0 Arial FENSTERMODUS=1 MUSIK=0", ""},
    {"AUFLOESUNG 800 x 600", "800x600 0 80 100 0 Arial FENSTERMODUS=1 MUSIK=0", ""},
    {"AUFLOESUNG 800*600", "800x600 0 80 100 0 Arial FENSTERMODUS=1 MUSIK=0", "Zeile 1: \"AUFLOESUNG\": \"*\" statt \"x\""},
    {"AUFLOESUNG\n800x600", "800x600 0 80 100 0 Arial FENSTERMODUS=1 MUSIK=0", ""},
    {"DETAILSTUFE 7", "1024x768 2 80 100 0 Arial FENSTERMODUS=1 MUSIK=0",
     "Zeile 1: \"DETAILSTUFE\": der Wert 7 liegt ausserhalb; es gilt 2"},
    {"\nLAUTSTAERKEMUSIK -5", "1024x768 0 0 100 0 Arial FENSTERMODUS=1 MUSIK=0",
     "Zeile 2: \"LAUTSTAERKEMUSIK\": der Wert -5 liegt ausserhalb; es gilt 0"},
    {"AUTOSPEICHERUNG 9 LAUTSTAERKESOUND\n55", "1024x768 0 80 55 3 Arial FENSTERMODUS=1 MUSIK=0",
     "\"AUTOSPEICHERUNG\": der Wert 9 liegt ausserhalb; es gilt 3"},
    {"FONT \"Liberation Sans\"", "1024x768 0 80 100 0 Liberation Sans FENSTERMODUS=1 MUSIK=0", ""},
    {"FONT 'Liberation Sans\"", "1024x768 0 80 100 0 Liberation Sans FENSTERMODUS=1 MUSIK=0",
     "Zeile 1: \"FONT\": \"'\" statt"},
    {"FONT \"Liberation\nSans\"", "1024x768 0 80 100 0 Liberation\nSans FENSTERMODUS=1 MUSIK=0", ""},
    {"fenstermodus aus\nMusik An", "1024x768 0 80 100 0 Arial FENSTERMODUS=0 MUSIK=1", ""},
    {"fenstermodus off\nMusik AN", "1024x768 0 80 100 0 Arial FENSTERMODUS=0 MUSIK=1",
     "Zeile 1: \"fenstermodus\": \"off\" ist weder an noch aus"},
    {"FENSTERMODUS 0", "1024x768 0 80 100 0 Arial FENSTERMODUS=0 MUSIK=0", "\"0\" ist weder an noch aus"},
    {"FENSTERMODUS\naus", "1024x768 0 80 100 0 Arial FENSTERMODUS=0 MUSIK=0", ""},
    {"Musik an\nHupe an", "1024x768 0 80 100 0 Arial FENSTERMODUS=1 MUSIK=1 HUPE=1",
     "Zeile 2: \"Hupe\": kein Schalter, den das Spiel kennt"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.zeilen);
    // Puts the built-in values back, so that a setting from the case before cannot pass for one
    // read now. The file is simply overwritten.
    CHelfer::reset();
    mWurzel.schreibe("benutzer/config/konfiguration.ini", fall.zeilen);
    CLogMitschnitt log;
    CHelfer::ladeKonfiguration();
    // Gathers the settings into one text in the order of the expected one, so a mismatch shows all
    // of them together. The switches print as 1 or 0.
    std::ostringstream gelesen;
    gelesen << CHelfer::getBildschirmAufloesungX() << 'x' << CHelfer::getBildschirmAufloesungY() << ' '
            << CHelfer::getDetailStufe() << ' ' << CHelfer::getLautstaerkeMusik() << ' '
            << CHelfer::getLautstaerkeSound() << ' ' << CHelfer::getAutoSpeicherung() << ' ' << CHelfer::getFont()
            << " FENSTERMODUS=" << CHelfer::istGlobalesFlagGesetzt("FensterModus")
            << " MUSIK=" << CHelfer::istGlobalesFlagGesetzt("Musik");
    // Added only when set, which keeps the other expected texts free of it. A switch the game does
    // not know is named in the log and set all the same.
    if (CHelfer::istGlobalesFlagGesetzt("Hupe"))
      gelesen << " HUPE=1";
    EXPECT_EQ(gelesen.str(), fall.gelesen);
    if (*fall.imLog == '\0')
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    }
    else
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << log.zeile(CLog::EStufe::Fehler, "");
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
    }
    EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), fall.zeilen) << "reading never changes the file";
  }
}

// Damaged settings files of the user's over the shipped one: the file stays where it is, unchanged, its
// odd words are named with their lines, what it does not set keeps its shipped value, and what the game
// writes back loses no word the player's file held as a key and reads again to the same settings.
TEST_F(KonfigurationTest, KaputteEinstellungenBleibenLiegenUndLesenSichZurueckGleich)
{
  // Opened in binary so that the line ends arrive as they are in the source tree; this text is
  // later written into the test root and cut up for the cases.
  std::ifstream mitgeliefert(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) /
                             "data/global/data/config/vorgaben/konfiguration.ini", std::ios::binary);
  const std::string vorgaben{std::istreambuf_iterator<char>(mitgeliefert), std::istreambuf_iterator<char>()};
  // A stream that failed to open would give an empty text. The cases rely on this resolution as
  // the value to fall back on, so the test stops here if it is not there.
  ASSERT_NE(vorgaben.find("AUFLOESUNG 1024x768"), std::string::npos);
  mWurzel.schreibe("vorgaben/konfiguration.ini", vorgaben);
  // Returns a copy of the shipped text with the first occurrence of a line exchanged. The line
  // must occur in it: otherwise find gives npos and replace throws std::out_of_range.
  const auto ersetze = [&](const std::string & zeile, const std::string & durch) {
    std::string text = vorgaben;
    const std::size_t stelle = text.find(zeile);
    return text.replace(stelle, zeile.size(), durch);
  };
  // The player's file of a case and the settings that must hold after loading it over the shipped
  // one. A refused resolution also brings back the window: the second case says FENSTERMODUS aus,
  // yet 99999x3 makes it 1024x768 in a window, while its music volume of 40 still applies.
  struct SFall
  {
    const char * name;
    std::string inhalt;
    const char * imLog;  // empty: nothing named
    int lautstaerkeMusik;
    bool fensterModus;
    bool musik;
  };
  // The literal is split after \x7f because the E would otherwise be read as another hex digit.
  // The text holds zero bytes, so it is turned into a string by its size, less the final zero, and
  // not by its first zero.
  const char binaer[] = "\x7f" "ELF\x02\x01\x01\0\0\0\x03\x00>\x00\x01\n\xff\xfe MUSIK\x00 aus\nFENSTERMODUS\x00aus\n";
  // In the last case FENSTERMODUS takes the next word, 1024x768, as its value and ends up off.
  // That shifts the pairs by one word: "an" then takes LAUTSTAERKEMUSIK as its value, so 40 is not
  // read as the volume and the shipped 80 stays.
  const std::vector<SFall> faelle = {
    {"fremde Woerter", "hello world\nthis is not a settings file\nAUFLOESUNG gross\n",
     "konfiguration.ini, Zeile 2: \"this\": kein Schalter", 80, true, true},
    {"Aufloesung ausserhalb in vollstaendiger Datei",
     ersetze("FENSTERMODUS an", "FENSTERMODUS aus") + "\nAUFLOESUNG 99999x3\nLAUTSTAERKEMUSIK 40\n",
     "es gilt die mitgelieferte Aufloesung 1024x768 im Fenster", 40, true, true},
    {"leer", "", "", 80, true, true},
    {"nur Leerzeichen", " \n\n", "", 80, true, true},
    // The last line's "\x00a" is a line feed: FENSTERMODUS is followed by the word "us".
    {"Binaerdaten", std::string(binaer, sizeof binaer - 1), "Zeile 1:", 80, false, true},
    {"vollstaendig mit einer schlechten Zeile", ersetze("MUSIK an", "MUSIK vielleicht\nHELLO aus\nTHIS aus") +
     "\nLAUTSTAERKEMUSIK 40\n", "Zeile 5: \"MUSIK\": \"vielleicht\" ist weder an noch aus", 40, true, false},
    {"Schalter ohne Wert vor einer Zahl", "FENSTERMODUS\n1024x768 an\nLAUTSTAERKEMUSIK 40\n",
     "Zeile 2: \"FENSTERMODUS\": \"1024x768\" ist weder an noch aus", 80, false, true},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CHelfer::reset();
    mWurzel.schreibe("benutzer/config/konfiguration.ini", fall.inhalt);
    CLogMitschnitt log;
    CHelfer::ladeKonfiguration();
    EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
    EXPECT_EQ(CHelfer::getBildschirmAufloesungY(), 768);
    EXPECT_EQ(CHelfer::istGlobalesFlagGesetzt("FensterModus"), fall.fensterModus);
    EXPECT_EQ(CHelfer::istGlobalesFlagGesetzt("Musik"), fall.musik);
    // No case touches this switch effectively, so it shows that the shipped value survives
    // whatever the player's file holds.
    EXPECT_TRUE(CHelfer::istGlobalesFlagGesetzt("Sound"));
    EXPECT_EQ(CHelfer::getLautstaerkeMusik(), fall.lautstaerkeMusik);
    if (*fall.imLog == '\0')
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
    else
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
    EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), fall.inhalt) << "the player's file stays as it was";
    // A damaged file must not be moved aside under another name either.
    EXPECT_FALSE(std::filesystem::exists(mWurzel.pfad() / "benutzer/config/konfiguration.ini.defekt"));

    // Saving replaces the damaged text with the settings as loaded. From here on the file is the
    // game's own.
    CHelfer::speicherKonfiguration();
    const std::string geschrieben = mWurzel.lies("benutzer/config/konfiguration.ini");
    std::istringstream zeilen(geschrieben);
    std::string zeile;
    // The first word of each line written. Each key of the shipped file must be among them, so a
    // damaged player's file does not make a setting vanish on saving.
    std::set<std::string> schluessel;
    while (std::getline(zeilen, zeile))
      schluessel.insert(zeile.substr(0, zeile.find(' ')));
    std::istringstream mitgelieferteZeilen(vorgaben);
    while (std::getline(mitgelieferteZeilen, zeile))
      EXPECT_EQ(schluessel.count(zeile.substr(0, zeile.find(' '))), 1u) << zeile << " in\n" << geschrieben;

    // The file written back reads again to the same settings.
    CHelfer::reset();
    CHelfer::ladeKonfiguration();
    EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
    EXPECT_EQ(CHelfer::istGlobalesFlagGesetzt("FensterModus"), fall.fensterModus);
    EXPECT_EQ(CHelfer::istGlobalesFlagGesetzt("Musik"), fall.musik);
    EXPECT_EQ(CHelfer::getLautstaerkeMusik(), fall.lautstaerkeMusik);
    // Saving what was just read back must give the same bytes again. A difference would mean that
    // the settings drift a little with every load and save.
    CHelfer::speicherKonfiguration();
    EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), geschrieben);
  }
}

TEST_F(KonfigurationTest, ByteOrderMarkLiestSichWieOhneUndDoppelterSchluesselGiltZuletzt)
{
  // An editor saving in UTF-8 puts the mark in front of the first key.
  mWurzel.schreibe("benutzer/config/konfiguration.ini", "\xEF\xBB\xBF" "AUFLOESUNG 1024x768\nDETAILSTUFE 2\n"
                                                        "FENSTERMODUS an\nDETAILSTUFE 1\n");
  // If the mark stuck to the first key, AUFLOESUNG would be an unknown word: an error would be
  // logged and the width would stay at its built-in value, as there is no shipped file in this
  // test.
  CLogMitschnitt log;
  CHelfer::ladeKonfiguration();
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 1024);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungY(), 768);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  EXPECT_EQ(CHelfer::getDetailStufe(), 1);
}

TEST_F(KonfigurationTest, UnschreibbarerOrdnerNenntDieUrsacheStattEinerFehlendenDatei)
{
  // A file where the settings folder should be: the folder cannot be made, whoever runs the test.
  mWurzel.schreibe("benutzer/config", "kein Ordner");
  CLogMitschnitt log;
  CHelfer::speicherKonfiguration();
  // Saving has to report that the folder could not be made. A message about a file not being there
  // would send the player looking in the wrong place.
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "laesst sich nicht anlegen"));
  EXPECT_FALSE(log.enthaelt(CLog::EStufe::Fehler, "nicht vorhanden"));
}

// The shipped settings damaged line by line as an edit does it, as the player's copy over the shipped
// one: every damage reads the same settings or is named with file and line. The dictionary's and the
// font's names are free names, looked for where they are used; their misspelling is left out here.
TEST_F(KonfigurationTest, SchaedenDerMitgeliefertenEinstellungenWerdenMitZeileGenannt)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/vorgaben/konfiguration.ini");
  // An empty text has no lines to damage, so the checks below would have nothing to compare.
  ASSERT_FALSE(ausgeliefert.empty());
  mWurzel.schreibe("vorgaben/konfiguration.ini", ausgeliefert);
  pruefeDatenDateiSchaeden(
    ausgeliefert, "konfiguration.ini",
    [&](const std::string & text) {
      // Runs for each text handed in: start from the built-in values, load the text as the
      // player's file, and return all settings as one line. Without the reset, one damage could
      // hide behind the values of another.
      CHelfer::reset();
      mWurzel.schreibe("benutzer/config/konfiguration.ini", text);
      CHelfer::ladeKonfiguration();
      std::ostringstream aus;
      aus << CHelfer::getBildschirmAufloesungX() << 'x' << CHelfer::getBildschirmAufloesungY() << ' '
          << CHelfer::getDetailStufe() << ' ' << CHelfer::getLautstaerkeMusik() << ' ' << CHelfer::getLautstaerkeSound()
          << ' ' << CHelfer::getAutoSpeicherung() << ' ' << CHelfer::getDoppelklickZeit() << ' '
          << CHelfer::getTextDatei() << ' ' << CHelfer::getFont();
      // The switch names are taken from the shipped text, not from the damaged one, so the result
      // has the same parts in every run. Keys that are no switches are asked for too; blank lines
      // give no key and are skipped.
      for (const std::string & zeile : teileInZeilen(ausgeliefert))
      {
        std::istringstream woerter(zeile);
        std::string schluessel;
        if (woerter >> schluessel)
          aus << ' ' << schluessel << '=' << CHelfer::istGlobalesFlagGesetzt(schluessel);
      }
      return aus.str();
    },
    {}, {"letzter Name verschrieben"});
}

// The player's own settings, each unlike the shipped one, damaged line by line over the shipped
// settings: a broken line is named with file and line and keeps the shipped value, and every other
// line of the player's file still applies, above the damage and below it.
TEST_F(KonfigurationTest, EinBeschaedigterEintragLaesstDieUebrigenEinstellungenDesSpielers)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/vorgaben/konfiguration.ini");
  ASSERT_FALSE(ausgeliefert.empty());
  mWurzel.schreibe("vorgaben/konfiguration.ini", ausgeliefert);
  // The player's values for the settings that are not switches. Each must differ from the shipped
  // one, or a fall back to the shipped value would go unnoticed.
  const std::map<std::string, std::string> eigene = {
    {"AUFLOESUNG", "800x600"},       {"DETAILSTUFE", "1"},          {"LAUTSTAERKEMUSIK", "35"},
    {"LAUTSTAERKESOUND", "60"},      {"AUTOSPEICHERUNG", "3"},      {"DOPPELKLICKZEIT", "700"},
    {"TEXTDATEI", "TexteSpieler"},   {"FONT", "\"Liberation Sans\""}};
  std::string spieler;
  for (const std::string & zeile : teileInZeilen(ausgeliefert))
  {
    std::istringstream woerter(zeile);
    std::string schluessel, wert;
    woerter >> schluessel >> wert;
    const auto eigen = eigene.find(schluessel);
    // Keys listed above get the player's value; every other one is taken for a switch and turned
    // round, "an" to "aus" and anything else to "an". The lines keep the shipped order, one key to
    // a line.
    spieler += schluessel + " " + (eigen != eigene.end() ? eigen->second : wert == "an" ? "aus" : "an") + "\n";
  }
  // Gives the current value of one key in the form the settings file uses. Keys it does not know
  // otherwise are read as switches. The number table is built anew on each call, so it holds the
  // values of the latest load.
  const auto wert = [](const std::string & schluessel) -> std::string {
    if (schluessel == "AUFLOESUNG")
      return std::to_string(CHelfer::getBildschirmAufloesungX()) + "x" +
             std::to_string(CHelfer::getBildschirmAufloesungY());
    const std::map<std::string, int> zahlen = {
      {"DETAILSTUFE", CHelfer::getDetailStufe()},           {"LAUTSTAERKEMUSIK", CHelfer::getLautstaerkeMusik()},
      {"LAUTSTAERKESOUND", CHelfer::getLautstaerkeSound()}, {"AUTOSPEICHERUNG", CHelfer::getAutoSpeicherung()},
      {"DOPPELKLICKZEIT", CHelfer::getDoppelklickZeit()}};
    if (const auto zahl = zahlen.find(schluessel); zahl != zahlen.end())
      return std::to_string(zahl->second);
    if (schluessel == "TEXTDATEI")
      return CHelfer::getTextDatei();
    if (schluessel == "FONT")
    {
      // A name whose closing quote is lost runs over the lines after it: kept on one line here.
      std::string schrift = CHelfer::getFont();
      // The values are later compared line by line by index; a line feed inside the font name
      // would shift everything after it.
      std::replace(schrift.begin(), schrift.end(), '\n', '|');
      return schrift;
    }
    return CHelfer::istGlobalesFlagGesetzt(schluessel) ? "an" : "aus";
  };
  // Entry i here belongs to line i + 1 of the player's file. The comparison below depends on that
  // match.
  const std::vector<std::string> zeilen = teileInZeilen(spieler);
  const auto lies = [&](const std::string & text) {
    CHelfer::reset();
    mWurzel.schreibe("benutzer/config/konfiguration.ini", text);
    CHelfer::ladeKonfiguration();
    return eintraegeJeZeile(zeilen, wert);
  };
  const std::string ganz = lies(spieler);
  // Two loads of the same text must agree; otherwise a difference found below might come from
  // leftover state and not from the damage.
  ASSERT_EQ(ganz, lies(spieler));
  ASSERT_NE(ganz, lies(ausgeliefert)) << "the player's settings differ from the shipped ones";
  int gemeldet = 0;
  for (const SDatenDateiSchaden & schaden : erzeugeDatenDateiSchaeden(spieler))
  {
    // The dictionary's and the font's names are free names, looked for where they are used.
    if (schaden.mArt == "letzter Name verschrieben")
      continue;
    SCOPED_TRACE(schaden.mArt + ", Zeile " + std::to_string(schaden.mZeile));
    CLogMitschnitt log;
    const std::vector<std::string> gelesen = teileInZeilen(lies(schaden.mText));
    const std::vector<std::string> erwartet = teileInZeilen(ganz);
    // Checked with ASSERT because the loop below uses one index for both lists.
    ASSERT_EQ(gelesen.size(), erwartet.size());
    const std::string meldung = log.zeile(CLog::EStufe::Fehler, "konfiguration.ini");
    for (std::size_t i = 0; i < erwartet.size(); ++i)
    {
      // A resolution refused says nothing about the display: the shipped size in a window holds.
      const bool fensterNachAufloesung =
        zeilen[static_cast<std::size_t>(schaden.mZeile - 1)].starts_with("AUFLOESUNG") &&
        zeilen[i].starts_with("FENSTERMODUS") && !meldung.empty();
      if (static_cast<int>(i) + 1 != schaden.mZeile && !fensterNachAufloesung)
      {
        EXPECT_EQ(gelesen[i], erwartet[i]) << "a broken line took another setting with it";
      }
      else if (gelesen[i] != erwartet[i] && schaden.mArt != "Zeile geloescht")
      {
        // A value may change only if the log names the damaged line. A deleted line is exempt,
        // since nothing is left in the file that a message could point to.
        EXPECT_NE(meldung.find("Zeile " + std::to_string(schaden.mZeile) + ":"), std::string::npos)
          << "changed without naming its line: " << meldung;
      }
    }
    if (!meldung.empty())
      ++gemeldet;
  }
  // Guards against a run in which no damage was reported at all, which would leave the check for
  // the line number untested.
  EXPECT_GT(gemeldet, 0);
}

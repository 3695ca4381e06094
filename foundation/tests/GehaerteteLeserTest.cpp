// Broken data files against the readers of the foundation: no reader hangs or grows without bound,
// a bad entry is logged by line and key and the good ones around it are kept, and no text ever shows
// up under another key.
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CLog.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CText.h"
#include "foundation/CUText.h"
#include "foundation/CUebersetzer.h"
#include "foundation/CWText.h"
#include "foundation/KKonstanten.h"
#include "foundation/Textumwandlung.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GrundlagenZustand.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>
#include <sstream>

#include <sys/stat.h>

namespace
{
const char * const ckPfade = "{\n%ConfigDir% = benutzer/config/\n%DefaultsDir% = vorgaben/\n}\n";

class KLeserKonstanten : public KKonstanten
{
public:
  using KKonstanten::getFloat;
  using KKonstanten::getInt;
};

class GehaerteteLeserTest : public AGrundlagenZustandTest
{
protected:
  void SetUp() override
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), ckPfade);
    alleZuruecksetzen();
  }
  void TearDown() override
  {
    alleZuruecksetzen();
    AGrundlagenZustandTest::TearDown();
  }
  static void alleZuruecksetzen()
  {
    zuruecksetzen();
    KKonstanten::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
  }

  // Replaces the file by what macheKaputt leaves at its place.
  void ersetze(const std::string & relativ, const std::function<void(const std::filesystem::path &)> & macheKaputt)
  {
    const std::filesystem::path ziel = mWurzel.pfad() / relativ;
    std::filesystem::create_directories(ziel.parent_path());
    std::error_code fehler;
    std::filesystem::remove_all(ziel, fehler);
    macheKaputt(ziel);
  }

  void woerterbuch(const std::string & schluessel, const std::string & texteBytes)
  {
    mWurzel.schreibe("benutzer/config/TexteDeutsch_code_auto.txt", schluessel);
    mWurzel.schreibe("benutzer/config/TexteDeutsch_uni_auto.txt", texteBytes);
  }

  CTestDatenWurzel mWurzel;
};

// The ways a data file can be endless or absurd: a link to an endless device, a FIFO nobody writes,
// a directory, one word of two megabytes, one line of two megabytes, a sparse file of 200 megabytes.
struct SKaputt
{
  const char * name;
  std::function<void(const std::filesystem::path &)> mache;
  const char * imLog;
};

std::vector<SKaputt> kaputteDateien()
{
  return {
    {"Verweis auf /dev/zero", [](const std::filesystem::path & p) { std::filesystem::create_symlink("/dev/zero", p); },
     "keine gewoehnliche Datei"},
    {"FIFO", [](const std::filesystem::path & p) { ::mkfifo(p.c_str(), 0644); }, "keine gewoehnliche Datei"},
    {"Verzeichnis", [](const std::filesystem::path & p) { std::filesystem::create_directories(p); }, "Verzeichnis"},
    {"ein langes Wort",
     [](const std::filesystem::path & p) { std::ofstream(p) << "{\n" << std::string(2 << 20, 'w') << " = 1\n}\n"; },
     "ein Wort ist laenger als"},
    {"eine lange Zeile",
     [](const std::filesystem::path & p) {
       std::ofstream aus(p);
       aus << "{\n";
       for (int i = 0; i < (1 << 20); ++i)
         aus << "a ";
       aus << "\n}\n";
     },
     "eine Zeile ist laenger als"},
    {"riesige Datei",
     [](const std::filesystem::path & p) {
       std::ofstream(p) << "{\n";
       std::filesystem::resize_file(p, 200u << 20);
     },
     "wird nicht gelesen"},
  };
}
} // namespace

// Every reader of a data file of the foundation, against every kind of endless or absurd file: each
// returns, logs one line that names the file, and keeps what it had.
TEST_F(GehaerteteLeserTest, EndloseUndUnsinnigeDateienEndenMitLogZeile)
{
  struct SLeser
  {
    const char * datei;
    std::function<void()> lies;
    const char * dateiImLog;
    bool langeTexte = false; // the dictionary's texts have no length of their own: a long one is a text
  };
  const std::vector<SLeser> leser = {
    {KKonstanten::getDateiName(), [] { KLeserKonstanten::getInt("A", 7); }, "konstanten.cfg"},
    {"benutzer/config/Ausmasse_Auto.cfg", [] { CRechteckeVerzeichnis(); }, "Ausmasse_Auto.cfg"},
    {"benutzer/config/konfiguration.ini", [] { CHelfer::ladeKonfiguration(); }, "konfiguration.ini"},
    {"benutzer/config/TexteDeutsch_code_auto.txt", [] { CUebersetzer("TexteDeutsch"); }, "TexteDeutsch_code", true},
    {"benutzer/config/TexteDeutsch_uni_auto.txt", [] { CUebersetzer("TexteDeutsch"); }, "TexteDeutsch_uni", true},
    {CPfadeVerzeichnis::getDateiName(), [] { CPfadeVerzeichnis(); }, "PfadeVerzeichnis.cfg"},
  };
  for (const SLeser & l : leser)
    for (const SKaputt & k : kaputteDateien())
    {
      SCOPED_TRACE(std::string(l.datei) + ": " + k.name);
      alleZuruecksetzen();
      mWurzel.schreibe("benutzer/config/TexteDeutsch_code_auto.txt", "{\n\"A\"\n}\n");
      mWurzel.schreibe("benutzer/config/TexteDeutsch_uni_auto.txt", wideNachUtf16le(L"{\r\n\"a\"\r\n}\r\n", true));
      ersetze(l.datei, k.mache);
      // The dictionary's texts are UTF-16: a word or line of the text is what is too long there.
      const std::filesystem::path ziel = mWurzel.pfad() / l.datei;
      std::error_code fehler;
      if (ziel.string().ends_with("_uni_auto.txt") && std::filesystem::is_regular_file(ziel, fehler) &&
          std::filesystem::file_size(ziel, fehler) < (16u << 20))
        mWurzel.schreibe(l.datei, wideNachUtf16le(cp1252NachWide(mWurzel.lies(l.datei)), true));
      CPfadeVerzeichnis::zuruecksetzen();
      CLogMitschnitt log;
      l.lies();
      if (!l.langeTexte || std::string(k.imLog).find("laenger") == std::string::npos)
      {
        EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, k.imLog));
      }
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, l.dateiImLog)) << log.zeile(CLog::EStufe::Fehler, "");
      EXPECT_EQ(KLeserKonstanten::getInt("A", 7), 7);
      // Writing into a FIFO left in place would wait for a reader.
      std::filesystem::remove_all(mWurzel.pfad() / l.datei);
      mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), ckPfade);
    }
}

TEST_F(GehaerteteLeserTest, BegrenzungNenntZeileUndSpalte)
{
  mWurzel.schreibe("lang.txt", "eins zwei\ndrei " + std::string(70000, 'x') + "\n");
  CLogMitschnitt log;
  CDatei datei;
  datei.oeffneLesend("lang.txt");
  std::string wort;
  std::vector<std::string> woerter;
  while (datei >> wort)
    woerter.push_back(wort.substr(0, 10));
  EXPECT_TRUE(datei.istGekappt());
  ASSERT_GE(woerter.size(), 3u);
  EXPECT_EQ(woerter[2], "drei");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "lang.txt: Lesen in Zeile 2, Spalte 65542")) << woerter.size();
}

// One bad constant among good ones: the others are kept and the log names the line and the key. A
// number followed by more characters counts as far as it goes, as the file is read word by word.
TEST_F(GehaerteteLeserTest, SchlechteKonstanteWirdUebergangen)
{
  struct SFall
  {
    const char * eintrag;
    int wert; // -1: not taken
  };
  for (const SFall & fall : {SFall{"Kaputt = 99999999999", -1}, SFall{"Kaputt = zwoelf", -1}, SFall{"Kaputt = 12abc", 12},
                             SFall{"Kaputt =", -1}, SFall{"Kaputt", -1}, SFall{"Kaputt = 1.5", 1}})
  {
    SCOPED_TRACE(fall.eintrag);
    KKonstanten::zuruecksetzen();
    mWurzel.schreibe(KKonstanten::getDateiName(), std::string("int\n{\nA = 1\nB = 2\n") + fall.eintrag +
                                                    "\nC = 3\n}\nfloat\n{\nF = 1.5\nG = 1e999\nH = 2.5\n}\n");
    CLogMitschnitt log;
    EXPECT_EQ(KLeserKonstanten::getInt("A", -1), 1);
    EXPECT_EQ(KLeserKonstanten::getInt("B", -1), 2);
    EXPECT_EQ(KLeserKonstanten::getInt("C", -1), 3);
    EXPECT_EQ(KLeserKonstanten::getInt("Kaputt", -1), fall.wert);
    EXPECT_FLOAT_EQ(KLeserKonstanten::getFloat("F", -1), 1.5f);
    EXPECT_FLOAT_EQ(KLeserKonstanten::getFloat("G", -1), -1.0f);
    EXPECT_FLOAT_EQ(KLeserKonstanten::getFloat("H", -1), 2.5f);
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konstanten.cfg, Zeile 5: Eintrag \"Kaputt\""));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konstanten.cfg, Zeile 11: Eintrag \"G\""));
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  }
}

TEST_F(GehaerteteLeserTest, SchlechterEintragImPfadverzeichnisUndInDenAusmassen)
{
  mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(),
                   "{\n%A% = a/\n%Kaputt%\n%ConfigDir% = benutzer/config/ %B% = b/\n}\n");
  mWurzel.schreibe("benutzer/config/Ausmasse_Auto.cfg",
                   "{\nEins = (1,2,3,4)\nKaputt = (1,2,\nZwei = (5,6,7,8)\n}\n");
  CPfadeVerzeichnis::zuruecksetzen();
  CLogMitschnitt log;
  EXPECT_EQ(CDateiName(std::string("%A%x")).getName(), "a/x");
  EXPECT_EQ(CDateiName(std::string("%B%x")).getName(), "b/x");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "PfadeVerzeichnis.cfg, Zeile 3: Eintrag \"%Kaputt%\""));
  CRechteckeVerzeichnis ausmasse;
  EXPECT_EQ(ausmasse.size(), 2);
  EXPECT_FLOAT_EQ(ausmasse.getRechteck("Zwei").getLinks(), 5.0f);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Ausmasse_Auto.cfg, Zeile 3: Eintrag \"Kaputt\""));
}

// Whatever is wrong with the two lists is named with file and line, and the keys before the damage
// keep their texts; behind it the lists read as written, so a key may show a neighbour's text.
TEST_F(GehaerteteLeserTest, WoerterbuchNenntJedenSchadenMitZeile)
{
  const std::wstring texte = L"{\r\n\"Text1\"\r\n\"Text2\"\r\n\"Text3\"\r\n\"Text4\"\r\n}\r\n";
  const std::string schluessel = "{\n\"K1\"\n\"K2\"\n\"K3\"\n\"K4\"\n}\n";
  struct SFall
  {
    const char * name;
    std::string schluessel;
    std::string texte;
    int richtigBis; // the keys K1 .. K<richtigBis> show their own texts
    const char * imLog;
  };
  const std::vector<SFall> faelle = {
    {"ungequotete Zeile nach der Klammer", "{\nSpieltitel\n\"K1\"\n\"K2\"\n\"K3\"\n\"K4\"\n}\n",
     wideNachUtf16le(texte, true), 0, "TexteDeutsch_code_auto.txt, Zeile 2: ein Eintrag"},
    {"ungequotete Zeile im UTF-16", schluessel,
     wideNachUtf16le(L"{\r\n\"Text1\"\r\nzuviel\r\n\"Text2\"\r\n\"Text3\"\r\n\"Text4\"\r\n}\r\n", true), 1,
     "TexteDeutsch_uni_auto.txt, Zeile 3: ein Eintrag"},
    {"offenes Anfuehrungszeichen", "{\n\"K1\"\n\"K2\n\"K3\"\n\"K4\"\n}\n", wideNachUtf16le(texte, true), 1,
     "TexteDeutsch_code_auto.txt, Zeile 4: ein Eintrag"},
    {"Texte in falscher Kodierung", schluessel, wideNachCp1252(texte), 0, "TexteDeutsch_uni_auto.txt, Zeile 1: die Liste"},
    {"ein Text mehr", schluessel,
     wideNachUtf16le(L"{\r\n\"Text1\"\r\n\"Text2\"\r\n\"Text3\"\r\n\"Text4\"\r\n\"Text5\"\r\n}\r\n", false), 4,
     "TexteDeutsch_code_auto.txt, Zeile 6: die Schluessel enden hier"},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CUebersetzer::reset();
    woerterbuch(fall.schluessel, fall.texte);
    CLogMitschnitt log;
    CUebersetzer("TexteDeutsch");
    for (int i = 1; i <= fall.richtigBis; ++i)
      EXPECT_EQ(CUText("K" + std::to_string(i)).getText(), L"Text" + std::to_wstring(i));
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
  }
}

TEST_F(GehaerteteLeserTest, WoerterbuchMitUngleichenListenNenntBeideDateienUndDenLetztenSchluessel)
{
  woerterbuch("{ \"K1\" \"K2\" \"K3\" }", wideNachUtf16le(L"{ \"Text1\" \"Text2\" }", true));
  CLogMitschnitt log;
  CUebersetzer("TexteDeutsch");
  EXPECT_EQ(CUebersetzer::getAnzahlEintraege(), 2);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "TexteDeutsch_uni_auto.txt, Zeile 1: die Texte enden hier, "))
    << log.zeile(CLog::EStufe::Fehler, "");
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "TexteDeutsch_code_auto.txt hat ab Zeile 1 weitere Schluessel; es gelten 2 "
                                                 "Eintraege, der letzte ist \"K2\""));
}

// The shipped dictionary damaged line by line, in either list, as an edit damages it: every quote lost
// or doubled, every line deleted, a brace lost or doubled reads the same or is named with the file
// and a line, and the keys above the damage still show their own texts. A key or text misspelt, or a
// bracket inside a text, is a key or text like another: every other key keeps its text.
TEST_F(GehaerteteLeserTest, MitgeliefertesWoerterbuchNenntJedenSchadenUndLiestDieAnderenTexte)
{
  const std::string schluessel = mitgelieferteDatei("global/data/config/vorgaben/TexteDeutsch_code_auto.txt");
  const std::string texteUtf16 = mitgelieferteDatei("global/data/config/vorgaben/TexteDeutsch_uni_auto.txt");
  const std::string texte = wideNachUtf8(utf16leNachWide(texteUtf16));
  const std::vector<std::string> schluesselZeilen = teileInZeilen(schluessel);
  ASSERT_GT(schluesselZeilen.size(), 100u);
  ASSERT_EQ(teileInZeilen(texte).size(), schluesselZeilen.size());

  // What each shipped key shows, one line each: "<line> <text>", "-" for a key without its text.
  const auto lies = [&](const std::string & schluesselText, const std::string & texteText) {
    woerterbuch(schluesselText, texteText);
    CUebersetzer::reset();
    CUebersetzer("TexteDeutsch");
    std::vector<std::string> gelesen;
    for (const std::string & zeile : schluesselZeilen)
    {
      const std::size_t anfang = zeile.find('"');
      const std::string name = anfang == std::string::npos ? std::string() : zeile.substr(anfang + 1, zeile.rfind('"') - anfang - 1);
      // A line without a key (a brace) has none, whatever a damage makes of the empty key.
      gelesen.push_back(anfang != std::string::npos && CUebersetzer::kennt(CText(name)) ? wideNachUtf8(CUText(name).getText()) : "-");
    }
    CUebersetzer::reset();
    return gelesen;
  };
  std::vector<std::string> ganz;
  {
    CLogMitschnitt log;
    ganz = lies(schluessel, texteUtf16);
    ASSERT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << log.zeile(CLog::EStufe::Fehler, "");
  }
  ASSERT_EQ(std::count(ganz.begin(), ganz.end(), "-"), 2) << "every key but the braces has its text";

  // Inside the quotes every character is text: a name, a number or a bracket of a text changed there.
  std::set<std::string> freierText = {"Name verschrieben", "letzter Name verschrieben", "Zahl zu gross"};
  for (const char * klammer : {"(", ")", "[", "]"})
    for (const char * art : {"\" verloren", "\" doppelt"})
      freierText.insert("\"" + std::string(klammer) + art);
  struct SListe
  {
    const char * datei;
    const std::string & text;
    bool utf16;
  };
  for (const SListe & liste : {SListe{"TexteDeutsch_code_auto.txt", schluessel, false},
                               SListe{"TexteDeutsch_uni_auto.txt", texte, true}})
  {
    int gemeldet = 0;
    for (const SDatenDateiSchaden & schaden : erzeugeDatenDateiSchaeden(liste.text, 40))
    {
      const std::size_t beschaedigt = static_cast<std::size_t>(schaden.mZeile - 1);
      SCOPED_TRACE(std::string(liste.datei) + ", Zeile " + std::to_string(schaden.mZeile) + ": " + schaden.mArt);
      CLogMitschnitt log;
      const std::vector<std::string> gelesen =
        liste.utf16 ? lies(schluessel, wideNachUtf16le(utf8NachWide(schaden.mText), true)) : lies(schaden.mText, texteUtf16);
      const std::string meldung = log.zeile(CLog::EStufe::Fehler, liste.datei);
      const bool frei = freierText.count(schaden.mArt) != 0;
      if (!frei && !(gelesen == ganz && meldung.empty()))
      {
        EXPECT_NE(meldung.find(", Zeile "), std::string::npos)
          << "not named with file and line: " << log.zeile(CLog::EStufe::Fehler, "");
        gemeldet += meldung.empty() ? 0 : 1;
      }
      // Behind a quote lost or doubled the next entry opens with its first letter, and "Xname" reads as
      // the key "name": a key above the damage spelt so may take that later text, as a repeated key does.
      std::set<std::string> wiederGelesen;
      for (std::size_t i = beschaedigt; i < schluesselZeilen.size(); ++i)
        if (const std::size_t anfang = schluesselZeilen[i].find('"'); anfang != std::string::npos)
          wiederGelesen.insert(schluesselZeilen[i].substr(anfang + 2, schluesselZeilen[i].rfind('"') - anfang - 2));
      const std::size_t bis = frei ? gelesen.size() : beschaedigt;
      for (std::size_t i = 0; i < bis; ++i)
      {
        const std::string & zeile = schluesselZeilen[i];
        const std::size_t anfang = zeile.find('"');
        const bool verdeckt = anfang != std::string::npos &&
                              wiederGelesen.count(zeile.substr(anfang + 1, zeile.rfind('"') - anfang - 1)) != 0;
        if (i != beschaedigt && (frei || !verdeckt))
        {
          EXPECT_EQ(gelesen[i], ganz[i]) << "the key of line " << i + 1 << " reads otherwise";
        }
      }
    }
    EXPECT_GT(gemeldet, 100) << liste.datei;
    std::cout << liste.datei << ": " << gemeldet << " Schaeden mit Datei und Zeile gemeldet\n";
  }
}

// Broken settings files: each odd value named with its line and read as written, the good settings
// around it kept.
TEST_F(GehaerteteLeserTest, KonfigurationMeldetWasSieAblehnt)
{
  struct SFall
  {
    const char * name;
    std::string inhalt;
    const char * imLog; // empty: nothing named
    int detail;         // expected detail level afterwards
  };
  const std::vector<SFall> faelle = {
    {"abgeschnitten", "DETAILSTUFE 2\nAUFLOESUNG 1024x", "\"AUFLOESUNG\": der Wert fehlt, die Datei ist zu Ende", 2},
    {"leer", "", "", 0},
    {"Zufallsbytes", std::string("\x8f\x01\xfe\x22 7\n\x13\x9a=\x80 an\nDETAILSTUFE 1\n"), "Zeile 1:", 1},
    {"UTF-16", wideNachUtf16le(L"DETAILSTUFE 2\r\nFENSTERMODUS an\r\n", true), "kein Schalter", 0},
    {"zu grosse Aufloesung", "AUFLOESUNG 16384x16384\nDETAILSTUFE 1\n", "16384x16384 liegt ausserhalb", 1},
    {"Aufloesung null", "AUFLOESUNG 0x0\nDETAILSTUFE 1\n", "0x0 liegt ausserhalb", 1},
    {"Zahl zu gross", "DETAILSTUFE 99999999999\nFENSTERMODUS an\n", "der Wert 99999999999 liegt ausserhalb; es gilt 2",
     2},
    {"Textdatei mit Pfad", "TEXTDATEI ../../etc/passwd\nDETAILSTUFE 2\n", "\"../../etc/passwd\" abgelehnt", 2},
    {"Schrift ohne Anfuehrungszeichen", "FONT Arial Black\nDETAILSTUFE 2\n", "\"FONT\": \"A\" statt", 0},
  };
  for (const SFall & fall : faelle)
  {
    SCOPED_TRACE(fall.name);
    CHelfer::reset();
    mWurzel.schreibe("benutzer/config/konfiguration.ini", fall.inhalt);
    CLogMitschnitt log;
    CHelfer::ladeKonfiguration();
    if (*fall.imLog == '\0')
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
    else
    {
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, fall.imLog)) << log.zeile(CLog::EStufe::Fehler, "");
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "konfiguration.ini"));
    }
    EXPECT_EQ(CHelfer::getDetailStufe(), fall.detail);
    EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 640);
    EXPECT_EQ(CHelfer::getTextDatei(), "TexteDeutsch");
    EXPECT_EQ(mWurzel.lies("benutzer/config/konfiguration.ini"), fall.inhalt);
  }
}

TEST_F(GehaerteteLeserTest, AufloesungIstBegrenztAuchImSetterUndDurchDieAnzeige)
{
  CLogMitschnitt log;
  CHelfer::setAufloesung(16384, 16384);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 640);
  CHelfer::setAufloesung(7680, 4320);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 7680);
  CHelfer::setAnzeigeGroesse(1920, 1080);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 640);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Warnung, "passt nicht auf die Anzeige"));
  CHelfer::setAufloesung(2560, 1440);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungX(), 640);
  CHelfer::setAufloesung(1920, 1080);
  EXPECT_EQ(CHelfer::getBildschirmAufloesungY(), 1080);
}

// A wide text after a narrow one in the same stream reads back whatever blanks stand between them.
TEST_F(GehaerteteLeserTest, BreiterTextNachSchmalemTextMitBeliebigenLeerzeichen)
{
  for (const char * zwischen : {"", " ", "  ", "\n", "\r\n", "\t ", " 7 "})
  {
    SCOPED_TRACE(::testing::PrintToString(std::string(zwischen)));
    std::stringstream strom;
    strom << CText("a") << zwischen << CWText(std::wstring(L"b\u00e4\u20ac")) << ' ' << 5;
    CText a;
    CWText b;
    int zahl = 0;
    strom >> a;
    if (std::string(zwischen) == " 7 ")
      strom >> zahl;
    strom >> b >> zahl;
    EXPECT_TRUE(strom);
    EXPECT_EQ(a.getText(), "a");
    EXPECT_EQ(b.getText(), L"b\u00e4\u20ac");
    EXPECT_EQ(zahl, 5);
  }
  // Anything but the opening mark is refused, never taken as a text out of step.
  for (const std::string & falsch : {std::string("x\"\0b\0\"\0", 7), std::string("\"", 1), std::string()})
  {
    std::istringstream ein(falsch);
    CWText t(std::wstring(L"alt"));
    ein >> t;
    EXPECT_TRUE(ein.fail());
  }
  EXPECT_EQ(CWText(std::wstring(L"Hotel \"Sonne\"")).getText(), L"Hotel 'Sonne'");
}

TEST_F(GehaerteteLeserTest, LogZeileEndetNichtAmNullByte)
{
  std::string zeile;
  CLog::setEmpfaenger([&](CLog::EStufe, const std::string & text) { zeile = text; });
  CLog::fehler(std::string("vor\0nach", 8));
  CLog::setEmpfaenger({});
  EXPECT_EQ(zeile, "vor\\0nach");
}

TEST_F(GehaerteteLeserTest, MeldungenZeigenEchtePfadeUndDeutscheSystemfehler)
{
  EXPECT_EQ(CDatei::anzeigeName("%Unbekannt%Ausmasse_Auto.cfg").find("%"), std::string::npos);
  EXPECT_NE(CDatei::anzeigeName("%Unbekannt%Ausmasse_Auto.cfg").find("Ausmasse_Auto.cfg"), std::string::npos);
  EXPECT_EQ(CDatei::systemFehlerText(ENOENT), "Datei oder Verzeichnis nicht vorhanden");
  EXPECT_EQ(CDatei::systemFehlerText(EACCES), "Zugriff verweigert");
  mWurzel.schreibe("ordner/x", "");
  EXPECT_EQ(CDatei::zustandsText("ordner"), "ordner ist ein Verzeichnis, keine Datei");
  EXPECT_EQ(CDatei::zustandsText("ORDNER/X"), "");
  EXPECT_EQ(CDatei::zustandsText("weg.txt"), "weg.txt fehlt");
  // A file its owner may not read (the test may run as root, who reads everything).
  mWurzel.schreibe("geheim.txt", "x");
  std::filesystem::permissions(mWurzel.pfad() / "geheim.txt", std::filesystem::perms::none);
  if (CDatei::pruefe("geheim.txt") != CDatei::EZustand::Lesbar)
  {
    EXPECT_EQ(CDatei::zustandsText("geheim.txt"), "geheim.txt ist nicht lesbar: Zugriff verweigert");
  }
}

// The shipped files pass every reader without a single complaint.
TEST_F(GehaerteteLeserTest, MitgelieferteDatenLesenSichOhneFehler)
{
  const std::filesystem::path quelle = std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data/global/data/config";
  std::filesystem::copy(quelle, mWurzel.pfad() / "global/data/config",
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  alleZuruecksetzen();
  CLogMitschnitt log;
  CPfadeVerzeichnis pfade;
  EXPECT_GT(pfade.size(), 30);
  const std::string vorgaben = CDateiName(std::string("%DefaultsDir%")).getName();
  std::filesystem::create_directories(CDateiName(std::string("%ConfigDir%")).getName());
  for (const char * datei : {"TexteDeutsch_code_auto.txt", "TexteDeutsch_uni_auto.txt", "Ausmasse_Auto.cfg"})
    std::filesystem::copy_file(vorgaben + datei, CDateiName(std::string("%ConfigDir%") + datei).getName());
  EXPECT_GT(KKonstanten::getAnzahlIntKonstanten(), 50);
  CHelfer::ladeKonfiguration();
  EXPECT_TRUE(CHelfer::istAufloesungErlaubt(CHelfer::getBildschirmAufloesungX(), CHelfer::getBildschirmAufloesungY()));
  CUebersetzer woerterbuch(CHelfer::getTextDatei());
  EXPECT_GT(CUebersetzer::getAnzahlEintraege(), 10);
  CRechteckeVerzeichnis ausmasse;
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Warnung), 0u);
}

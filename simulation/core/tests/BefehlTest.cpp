/*
 * Checks how commands are written as text, rebuilt from it, numbered, queued and carried out, and
 * how CBefehlAlsText frames such a text for a stream. Each test command class registers a static
 * prototype under its name; baueAuf passes a text or stream on, the name at its front selects the
 * prototype, and the new command made from it reads its parameters from between the two marks.
 * What was carried out is noted in statics of the command classes, because a rebuilt command is a
 * different object from the one written. The fixture resets the shared command state around each
 * test.
 */
#include "foundation/CText.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "simulation/core/ASimulationsBefehl.h"
#include "simulation/core/CBefehlAlsText.h"
#include "simulation/core/CBefehlsVermittlerLokal.h"
#include "simulation/factories/TRegistrierung.h"

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace
{
// A command without parameters that counts how often it was carried out.
class CTestBefehlLeer : public ASimulationsBefehl
{
public:
  // Makes an ordinary command, which takes the next command number.
  CTestBefehlLeer() = default;
  // Makes a prototype instead: the object enters the registry under the given name and keeps the
  // number 0.
  explicit CTestBefehlLeer(const CKlassenName & name) : ASimulationsBefehl(name) {}

  void fuehreAus() override { ++msAusgefuehrt; }
  // Writes nothing, so only the two blanks that frame the parameters remain between the quotes.
  void serialisiereNach(std::ostream &) const override {}
  void serialisiereVon(std::istream &) override {}
  // Called on the prototype to get an empty command, which then reads its own parameters. The
  // caller owns the result.
  ISimulationsBefehl * newObjekt() override { return new CTestBefehlLeer(); }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  static const CKlassenName mKlassenName;
  static const CTestBefehlLeer mRegistriereDies;
  static int msAusgefuehrt;
};
// Has to stand before mRegistriereDies: statics of one source file are initialised in the order of
// their definitions, and the prototype's constructor is handed this name.
const CKlassenName CTestBefehlLeer::mKlassenName("CTestBefehlLeer");
const CTestBefehlLeer CTestBefehlLeer::mRegistriereDies(CTestBefehlLeer::mKlassenName);
int CTestBefehlLeer::msAusgefuehrt = 0;

// A command with a number and a word; carrying it out notes both.
class CTestBefehlZahl : public ASimulationsBefehl
{
public:
  CTestBefehlZahl() = default;
  explicit CTestBefehlZahl(const CKlassenName & name) : ASimulationsBefehl(name) {}
  CTestBefehlZahl(int zahl, std::string wort) : mZahl(zahl), mWort(std::move(wort)) {}

  void fuehreAus() override { msAusgefuehrt.push_back(std::to_string(mZahl) + "/" + mWort); }
  void serialisiereNach(std::ostream & aus) const override { aus << mZahl << " " << mWort; }
  // The word ends at the first blank, so "6 Bar Hotel" reads 6 and "Bar" and leaves "Hotel" over,
  // which gets the command refused. A missing or malformed parameter leaves the stream failed,
  // which is how the caller learns of it.
  void serialisiereVon(std::istream & ein) override { ein >> mZahl >> mWort; }
  ISimulationsBefehl * newObjekt() override { return new CTestBefehlZahl(); }
  const std::string & getBefehlsName() const override { return mBefehlsName.getName(); }

  int mZahl = 0;
  std::string mWort;

  static const CKlassenName mBefehlsName;
  static const CTestBefehlZahl mRegistriereDies;
  static std::vector<std::string> msAusgefuehrt;
};
const CKlassenName CTestBefehlZahl::mBefehlsName("CTestBefehlZahl");
const CTestBefehlZahl CTestBefehlZahl::mRegistriereDies(CTestBefehlZahl::mBefehlsName);
std::vector<std::string> CTestBefehlZahl::msAusgefuehrt;

// A command with a text, which may hold blanks.
class CTestBefehlText : public ASimulationsBefehl
{
public:
  CTestBefehlText() = default;
  explicit CTestBefehlText(const CKlassenName & name) : ASimulationsBefehl(name) {}
  explicit CTestBefehlText(const std::string & text) : mText(text) {}

  void fuehreAus() override {}
  void serialisiereNach(std::ostream & aus) const override { aus << mText; }
  // Unlike a std::string, the CText takes blanks and tabs as part of its value, up to the end of
  // the parameters.
  void serialisiereVon(std::istream & ein) override { ein >> mText; }
  ISimulationsBefehl * newObjekt() override { return new CTestBefehlText(); }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  CText mText;

  static const CKlassenName mKlassenName;
  static const CTestBefehlText mRegistriereDies;
};
const CKlassenName CTestBefehlText::mKlassenName("CTestBefehlText");
const CTestBefehlText CTestBefehlText::mRegistriereDies(CTestBefehlText::mKlassenName);

// Something a command can name by its identity text, as commands name buildings and players.
struct STestObjekt
{
  int mWert;
};

// The registry is created at the first call, so it exists whenever a command asks for it, whatever
// the order of static initialisation.
TRegistrierung<STestObjekt> & testObjekte()
{
  static TRegistrierung<STestObjekt> objekte;
  return objekte;
}

// A command that refers to an object by identity; a name that resolves to nothing fails the read.
class CTestBefehlVerweis : public ASimulationsBefehl
{
public:
  CTestBefehlVerweis() = default;
  explicit CTestBefehlVerweis(const CKlassenName & name) : ASimulationsBefehl(name) {}

  // Needs a resolved mpObjekt. It is null until serialisiereVon has found the object, so only a
  // command that was rebuilt successfully may be carried out.
  void fuehreAus() override { msSumme += mpObjekt->mWert; }
  // Writes the identity text and not the pointer, since an address means nothing to whoever reads
  // the command.
  void serialisiereNach(std::ostream & aus) const override { aus << mID; }
  void serialisiereVon(std::istream & ein) override
  {
    ein >> mID;
    mpObjekt = testObjekte().finde(mID);
    // The method returns nothing, so the fail bit is its only way to report an unknown identity.
    // The command is then refused before fuehreAus could use the null pointer.
    if (mpObjekt == nullptr)
      ein.setstate(std::ios::failbit);
  }
  ISimulationsBefehl * newObjekt() override { return new CTestBefehlVerweis(); }
  const std::string & getBefehlsName() const override { return mKlassenName.getName(); }

  std::string mID;
  STestObjekt * mpObjekt = nullptr;

  static const CKlassenName mKlassenName;
  static const CTestBefehlVerweis mRegistriereDies;
  static int msSumme;
};
const CKlassenName CTestBefehlVerweis::mKlassenName("CTestBefehlVerweis");
const CTestBefehlVerweis CTestBefehlVerweis::mRegistriereDies(CTestBefehlVerweis::mKlassenName);
int CTestBefehlVerweis::msSumme = 0;

// Takes a text that must hold exactly one command and nothing behind it. The result is null if the
// text is refused; otherwise the caller owns the new command.
std::unique_ptr<ISimulationsBefehl> baueAuf(const std::string & text)
{
  return std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(text));
}

// Takes the next command from the stream and leaves those behind it for later calls. Null means a
// refused command or the end of the input.
std::unique_ptr<ISimulationsBefehl> baueAuf(std::istream & ein)
{
  return std::unique_ptr<ISimulationsBefehl>(ASimulationsBefehl::newNachricht(ein));
}

class BefehlTest : public ::testing::Test
{
protected:
  BefehlTest()
  {
    // The command state is static and shared by all tests, so it is reset before each one: the
    // numbering test counts from 1, and the queue test expects to start empty. The registered
    // prototypes survive the reset.
    ASimulationsBefehl::zuruecksetzen();
    CTestBefehlLeer::msAusgefuehrt = 0;
    CTestBefehlZahl::msAusgefuehrt.clear();
  }
  // Runs after the test body, when its locals are already gone, among them a dispatcher or queued
  // commands that were handed over by address.
  ~BefehlTest() override { ASimulationsBefehl::zuruecksetzen(); }
};
} // namespace

TEST_F(BefehlTest, TextformMitAbschliessendemLeerzeichen)
{
  // One blank follows the opening mark and one precedes the closing mark, hence two in a row
  // without parameters. The blank at the very end separates the command from the next one in a
  // stream.
  EXPECT_EQ(CTestBefehlLeer().getAlsString(), "CTestBefehlLeer ().serialisiereVon(istrstream(\"  \")) ");
  EXPECT_EQ(CTestBefehlZahl(-7, "M\xE4rz").getAlsString(),
            "CTestBefehlZahl ().serialisiereVon(istrstream(\" -7 M\xE4rz \")) ");
}

TEST_F(BefehlTest, ZweiBefehleAusEinemStromUndUnveraendertWiederhergestellt)
{
  std::stringstream strom;
  CTestBefehlZahl(12, "Hotel").serialisiereBefehlNach(strom);
  CTestBefehlLeer().serialisiereBefehlNach(strom);
  CTestBefehlZahl(3, "Weg").serialisiereBefehlNach(strom);

  auto erster = baueAuf(strom);
  auto zweiter = baueAuf(strom);
  auto dritter = baueAuf(strom);
  ASSERT_TRUE(erster && zweiter && dritter);
  // Commands are compared by their text form, which covers the name and all parameters at once.
  EXPECT_EQ(erster->getAlsString(), CTestBefehlZahl(12, "Hotel").getAlsString());
  EXPECT_EQ(zweiter->getBefehlsName(), "CTestBefehlLeer");
  erster->fuehreAus();
  dritter->fuehreAus();
  EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, (std::vector<std::string>{"12/Hotel", "3/Weg"}));
}

// A peer's cycle as one stream: each broken command is refused with one log line, and the one
// behind it still reads, whatever the break was.
TEST_F(BefehlTest, JederBefehlWirdAnSeinenMarkenAbgegrenzt)
{
  // The marks as a peer would write them, each with its framing blank, so that the entries below
  // can be broken at one chosen place.
  const std::string anfang = " ().serialisiereVon(istrstream(\" ";
  const std::string ende = " \")) ";
  std::stringstream strom;
  strom << CTestBefehlZahl(1, "eins").getAlsString()                    // good
        << "CTestBefehlZahl" << anfang << "5" << ende                   // a parameter missing
        << CTestBefehlZahl(2, "zwei").getAlsString()                    // good
        << "CTestBefehlZahl" << anfang << "6 Bar Hotel" << ende         // one parameter too many
        << CTestBefehlLeer().getAlsString()                             // good
        << "CTestBefehlZahl ().serialisiereVon(\" 7 Kiosk" << ende      // a broken opening
        << "CTestBefehlLeer" << anfang << "x" << ende                   // a parameter where none belongs
        << "CTestBefehlZahl 8 Palme" << ende                            // no opening at all
        << CTestBefehlZahl(3, "drei").getAlsString()                    // good
        << "CTestBefehlZahl" << ende                                    // nothing but the closing
        << "\")) "                                                      // a closing without a command
        << "CTestBefehlZahl" << anfang << "9 Haus" << ende;             // good, written by hand

  CLogMitschnitt log;
  std::vector<std::string> namen;
  // baueAuf returns null for a broken command as well as at the end, so the end has to be
  // recognised here. Skipping white space first keeps the blank behind the last command from
  // counting as more input. A failed stream would also make peek report the end, so the loop
  // relies on a refusal leaving the stream readable.
  while ((strom >> std::ws).peek() != std::char_traits<char>::eof())
    if (std::unique_ptr<ISimulationsBefehl> befehl = baueAuf(strom))
    {
      namen.push_back(befehl->getBefehlsName());
      befehl->fuehreAus();
    }
  // Five of the twelve entries are good. The third name belongs to the command without parameters,
  // which is why the next list has only four results.
  EXPECT_EQ(namen, (std::vector<std::string>{"CTestBefehlZahl", "CTestBefehlZahl", "CTestBefehlLeer",
                                             "CTestBefehlZahl", "CTestBefehlZahl"}));
  EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, (std::vector<std::string>{"1/eins", "2/zwei", "3/drei", "9/Haus"}));
  // One line for each of the seven broken entries, and none for the good ones between them.
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 7u);
  for (const char * grund : {"Parameter unvollstaendig", "ueberzaehlige Parameter ab \"Hotel\"",
                             "ueberzaehlige Parameter ab \"x\"", "Parameteranfang fehlt oder ist verfaelscht",
                             "Parameteranfang fehlt", "Befehlsende ohne Befehl"})
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, grund)) << grund;
}

// The case that used to lose a command: the closing mark was read as the missing word, and the
// next command's name as the closing.
TEST_F(BefehlTest, FehlenderLetzterParameterNimmtDemNaechstenNichtsWeg)
{
  std::stringstream strom("CTestBefehlZahl ().serialisiereVon(istrstream(\" 5 \")) "
                          "CTestBefehlZahl ().serialisiereVon(istrstream(\" 8 Bar \")) ");
  CLogMitschnitt log;
  // The 5 is read, the word is missing, and reading stops at this command's own closing mark, so
  // "8 Bar" stays whole for the next call.
  EXPECT_FALSE(baueAuf(strom));
  auto befehl = baueAuf(strom);
  ASSERT_TRUE(befehl);
  befehl->fuehreAus();
  EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, std::vector<std::string>{"8/Bar"});
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// Parameters reach their reader exactly as written, blanks inside a text included.
TEST_F(BefehlTest, TextParameterBehaeltSeineLeerzeichen)
{
  std::stringstream strom;
  // Only the one framing blank on each side is removed: the text's own leading blank, the double
  // blank in the middle and the tab at the end must all come back.
  CTestBefehlText(" zwei  Worte\t").serialisiereBefehlNach(strom);
  CTestBefehlText("").serialisiereBefehlNach(strom);
  // This text contains the closing mark itself. Its double quote comes back as a single one, as
  // the expected value below shows, so the text cannot end the command early.
  CTestBefehlText("Bar \"))").serialisiereBefehlNach(strom);
  for (const std::string erwartet : {" zwei  Worte\t", "", "Bar '))"})
  {
    auto befehl = baueAuf(strom);
    ASSERT_TRUE(befehl) << erwartet;
    EXPECT_EQ(dynamic_cast<CTestBefehlText &>(*befehl).mText.getText(), erwartet);
  }
}

TEST_F(BefehlTest, ZweiterPrototypUnterDemselbenNamenWirdIgnoriert)
{
  const ISimulationsBefehl * erster = ASimulationsBefehl::getRegistrierung().finde("CTestBefehlZahl");
  ASSERT_EQ(erster, &CTestBefehlZahl::mRegistriereDies);
  {
    // A prototype of another class under a name already taken. The first entry stays, and texts
    // with that name still produce a CTestBefehlZahl.
    CTestBefehlLeer zweiter(CKlassenName("CTestBefehlZahl"));
    EXPECT_EQ(ASimulationsBefehl::getRegistrierung().finde("CTestBefehlZahl"), erster);
    auto befehl = baueAuf(CTestBefehlZahl(1, "a").getAlsString());
    EXPECT_NE(dynamic_cast<CTestBefehlZahl *>(befehl.get()), nullptr);
  }
  // The refused one goes without taking the first entry along.
  EXPECT_EQ(ASimulationsBefehl::getRegistrierung().finde("CTestBefehlZahl"), erster);
}

TEST_F(BefehlTest, ZerstoerterPrototypVerlaesstDieRegistrierung)
{
  {
    // The registry refers to the prototype itself and does not copy it, so the entry has to go
    // when the object is destroyed at the end of this block.
    CTestBefehlLeer kurzlebig(CKlassenName("CTestBefehlKurzlebig"));
    EXPECT_EQ(ASimulationsBefehl::getRegistrierung().finde("CTestBefehlKurzlebig"), &kurzlebig);
  }
  EXPECT_EQ(ASimulationsBefehl::getRegistrierung().finde("CTestBefehlKurzlebig"), nullptr);
  CLogMitschnitt log;
  EXPECT_FALSE(baueAuf("CTestBefehlKurzlebig ().serialisiereVon(istrstream(\"  \")) "));
}

TEST_F(BefehlTest, BefehlsnummernLaufenWeiterPrototypenHaltenNull)
{
  CTestBefehlLeer a;
  CTestBefehlZahl b(1, "x");
  CTestBefehlVerweis c;
  EXPECT_EQ(a.getBefehlsNummer(), 1u);
  EXPECT_EQ(b.getBefehlsNummer(), 2u);
  EXPECT_EQ(c.getBefehlsNummer(), 3u);
  // A copy keeps the number of its source and uses up none: a, b and c took 1 to 3, the copy
  // repeats 2, and the rebuilt command below gets 4.
  const CTestBefehlZahl kopie(b);
  EXPECT_EQ(kopie.getBefehlsNummer(), 2u);
  EXPECT_EQ(CTestBefehlZahl::mRegistriereDies.getBefehlsNummer(), 0u);
  EXPECT_EQ(CTestBefehlLeer::mRegistriereDies.getBefehlsNummer(), 0u);
  // Rebuilding makes a new command, which takes the next number.
  auto neu = baueAuf(b.getAlsString());
  ASSERT_TRUE(neu);
  EXPECT_EQ(dynamic_cast<ASimulationsBefehl &>(*neu).getBefehlsNummer(), 4u);
}

// What a peer could send: each is refused with the text in the log, and nothing is carried out.
TEST_F(BefehlTest, UnbrauchbarerTextWirdAbgelehnt)
{
  STestObjekt haus{40};
  // The registry is given the address of a local object, so the entry is taken out again at the
  // end of the test.
  testObjekte().registriere("#1", &haus);
  const std::string anfang = "CTestBefehlZahl ().serialisiereVon(istrstream(\" ";
  // The texts cover an unknown name, blank input, commands cut off at various places, parameters
  // that cannot be read or resolved, damaged marks and surplus text. Two commands in one text are
  // refused here, while a stream would yield them one after the other. The plain literals are
  // wrapped in std::string because all elements of a braced list in a range-based for must have
  // the same type.
  for (const std::string & text : {
         std::string("CGibtEsNicht ().serialisiereVon(istrstream(\" 1 \")) "),
         std::string(""),
         std::string("   \n "),
         std::string("CTestBefehlZahl"),
         std::string("CTestBefehlZahl ().serialisiereVon(istrstream(\""),
         anfang + "7",
         anfang + "7 Haus",
         anfang + "sieben Haus \")) ",
         std::string("CTestBefehlVerweis ().serialisiereVon(istrstream(\" #99 \")) "),
         std::string("CTestBefehlVerweis ().serialisiereVon(istrstream(\" "),
         // The marks are checked, not just skipped.
         std::string("CTestBefehlZahl irgendwas 5 Strand \")) "),
         anfang + "5 Strand etwas ",
         anfang + "5 Strand \"))x ",
         anfang + "5 \")) ",
         anfang + "5 Strand Bar \")) ",
         std::string("().serialisiereVon(istrstream(\" 5 Strand \")) "),
         std::string("\")) "),
         // One text holds one command.
         CTestBefehlZahl(1, "a").getAlsString() + CTestBefehlZahl(2, "b").getAlsString(),
         CTestBefehlZahl(1, "a").getAlsString() + "Rest",
       })
  {
    CLogMitschnitt log;
    EXPECT_FALSE(baueAuf(text)) << text;
    // One line per refusal, however many things are wrong with the text. For the check after it, "
    // \n " has its line break at position 3, so three blanks are looked for; without a line break
    // find returns npos and the minimum becomes 120.
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << text;
    // The log names the text by its first line, up to 120 characters.
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, text.substr(0, std::min<std::size_t>(text.find('\n'), 120)))) << text;
  }
  // The counterpart to "#99" above: the same kind of command with a registered identity is
  // accepted, and carrying it out adds the 40 of haus.
  auto gut = baueAuf("CTestBefehlVerweis ().serialisiereVon(istrstream(\" #1 \")) ");
  ASSERT_TRUE(gut);
  gut->fuehreAus();
  EXPECT_EQ(CTestBefehlVerweis::msSumme, 40);
  testObjekte().deregistriere("#1");
}

TEST_F(BefehlTest, NachAbgelehntemBefehlGehtDerStromWeiter)
{
  // The first command has a name without a prototype, so nobody can read its parameters and it
  // must be skipped by its closing mark. The second fails at "kein", which is not a number.
  // Neither may touch "8 Bar".
  std::stringstream strom("CGibtEsNicht ().serialisiereVon(istrstream(\" 1 2 3 \")) "
                          "CTestBefehlZahl ().serialisiereVon(istrstream(\" kein Zahl \")) "
                          "CTestBefehlZahl ().serialisiereVon(istrstream(\" 8 Bar \")) ");
  CLogMitschnitt log;
  EXPECT_FALSE(baueAuf(strom));
  EXPECT_FALSE(baueAuf(strom));
  auto befehl = baueAuf(strom);
  ASSERT_TRUE(befehl);
  befehl->fuehreAus();
  EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, std::vector<std::string>{"8/Bar"});
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 2u);
  EXPECT_FALSE(baueAuf(strom)); // end of input
}

// The receiver's loop over one cycle's commands: a broken entry is skipped, the others run in order.
TEST_F(BefehlTest, EmpfaengerUeberspringtKaputteBefehleImZyklus)
{
  std::stringstream leitung;
  // Each text goes out as an entry of its own between angle brackets, so the one cut off at ".ser"
  // ends at its bracket and cannot swallow the command behind it.
  for (const CBefehlAlsText & eintrag :
       std::list<CBefehlAlsText>{CTestBefehlZahl(1, "eins").getAlsString(), std::string("CTestBefehlZahl ().ser"),
                                 CTestBefehlZahl(2, "zwei").getAlsString()})
    leitung << eintrag;

  CLogMitschnitt log;
  CBefehlAlsText eintrag;
  // The loop ends when no further entry can be read. A broken command inside a complete entry only
  // makes baueAuf return null and does not affect the stream leitung.
  while (leitung >> eintrag)
    if (std::unique_ptr<ISimulationsBefehl> befehl = baueAuf(eintrag.getText()))
      befehl->fuehreAus();
  EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, (std::vector<std::string>{"1/eins", "2/zwei"}));
}

TEST_F(BefehlTest, LokalerVermittlerFuehrtVorDerRueckkehrAus)
{
  CBefehlsVermittlerLokal vermittler;
  // Only the address is handed over, so the dispatcher has to outlive every schickeAb that is to
  // use it.
  ASimulationsBefehl::setBefehlsVermittler(&vermittler);
  {
    CTestBefehlZahl befehl(4, "Kiosk");
    befehl.schickeAb();
    // Checked while befehl still exists and directly after schickeAb: the local dispatcher carries
    // the command out within the call and does not queue it.
    EXPECT_EQ(CTestBefehlZahl::msAusgefuehrt, std::vector<std::string>{"4/Kiosk"});
  }
  CTestBefehlLeer leer;
  // Handing the command to the dispatcher directly has the same effect, and 0 is returned once it
  // has been carried out.
  EXPECT_EQ(vermittler.behandleAbschicken(leer), 0);
  EXPECT_EQ(CTestBefehlLeer::msAusgefuehrt, 1);
}

TEST_F(BefehlTest, OhneVermittlerWirdNichtsAusgefuehrt)
{
  CLogMitschnitt log;
  // Without a dispatcher, sending ends with one error line and the command is not carried out.
  CTestBefehlLeer().schickeAb();
  EXPECT_EQ(CTestBefehlLeer::msAusgefuehrt, 0);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(BefehlTest, WarteschlangeGibtInDerReihenfolgeZurueck)
{
  // An empty queue returns null at once and does not wait for a command.
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), nullptr);
  CTestBefehlLeer a, b, c;
  ASimulationsBefehl::pushSimulationsBefehl(&a);
  ASimulationsBefehl::pushSimulationsBefehl(&b);
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), &a);
  // Pushed between two pops, c must still queue up behind b. The queue hands back the very
  // pointers it was given and does not own the commands, which live on the stack here.
  ASimulationsBefehl::pushSimulationsBefehl(&c);
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), &b);
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), &c);
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), nullptr);
}

// A network worker thread pushes while the main thread pops: nothing is lost or reordered.
TEST_F(BefehlTest, WarteschlangeZwischenZweiThreads)
{
  constexpr std::size_t anzahl = 20000;
  // Created at full size before the thread starts: the queue holds addresses of the elements,
  // which would become invalid if the vector had to grow.
  std::vector<CTestBefehlLeer> befehle(anzahl);
  std::thread arbeiter([&befehle] {
    for (CTestBefehlLeer & befehl : befehle)
      ASimulationsBefehl::pushSimulationsBefehl(&befehl);
  });
  std::vector<ISimulationsBefehl *> erhalten;
  // Null only means that the worker has not pushed the next command yet, so the loop yields and
  // tries again. It ends after 20000 commands; a lost one would show as a test that does not
  // finish.
  while (erhalten.size() < anzahl)
    if (ISimulationsBefehl * befehl = ASimulationsBefehl::popSimulationsBefehl())
      erhalten.push_back(befehl);
    else
      std::this_thread::yield();
  // Joined before the checks, because a failed ASSERT leaves the function at once, and destroying
  // a thread that is still joinable terminates the program.
  arbeiter.join();
  for (std::size_t i = 0; i < anzahl; ++i)
    ASSERT_EQ(erhalten[i], &befehle[i]) << i;
  EXPECT_EQ(ASimulationsBefehl::popSimulationsBefehl(), nullptr);
}

TEST(CBefehlAlsTextTest, ZurueckGelesenMitLeerzeichenUndLeer)
{
  const std::string text = CTestBefehlZahl(9, "Palme").getAlsString();
  std::stringstream strom;
  // Three entries: a command text, an empty one and one with blanks of its own. The line break and
  // the blank between the first two lie outside the brackets and must not become part of an entry.
  strom << CBefehlAlsText(text) << "\r\n " << CBefehlAlsText() << CBefehlAlsText("  zwei  Worte ");
  // The 2 added to the length accounts for the two angle brackets around the text.
  EXPECT_EQ(strom.str().substr(0, text.size() + 2), "<" + text + ">");

  CBefehlAlsText a("alt"), b("alt"), c;
  // Reading an entry has to work even if the caller has switched off skipping of white space;
  // afterwards the flag is on again.
  strom >> std::noskipws;
  strom >> a;
  EXPECT_TRUE(strom.flags() & std::ios::skipws);
  strom >> b >> c;
  EXPECT_EQ(a.getText(), text);
  EXPECT_EQ(b.getText(), "");
  EXPECT_EQ(c.getText(), "  zwei  Worte ");
}

TEST(CBefehlAlsTextTest, TextMitEndezeichenWirdAbgelehnt)
{
  CLogMitschnitt log;
  // The ">" would end the entry too early when read back. A constructor cannot return a failure,
  // so the text stays empty and the log gets an error line.
  CBefehlAlsText befehl("CTestBefehlZahl ().serialisiereVon(istrstream(\" 1 a>b \")) ");
  EXPECT_EQ(befehl.getText(), "");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  CBefehlAlsText gut("gut");
  // setText reports the refusal by its result and leaves the former text in place.
  EXPECT_FALSE(gut.setText("x>y"));
  EXPECT_EQ(gut.getText(), "gut");
}

TEST(CBefehlAlsTextTest, EintragOhneAnfangszeichenWirdUebersprungen)
{
  // The second entry lacks its "<". It is used up as far as its ">", so the third one is still
  // read correctly.
  std::stringstream strom("<eins> zwei> <drei>");
  CLogMitschnitt log;
  CBefehlAlsText a, b("alt"), c;
  // The skipped entry does not put the stream into a failed state, otherwise the chain would stop
  // before c. It shows only as an empty text, which also replaces the "alt" in b, and as a log
  // line naming "zwei".
  ASSERT_TRUE(strom >> a >> b >> c);
  EXPECT_EQ(a.getText(), "eins");
  EXPECT_EQ(b.getText(), "");
  EXPECT_EQ(c.getText(), "drei");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
  EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "zwei"));
}

TEST(CBefehlAlsTextTest, EingabeEndetVorDemEndezeichen)
{
  // An entry cut off in its text, no input at all, and an opening bracket alone. Each must leave
  // the stream failed, which ends a receiver's reading loop, and the target empty, so that neither
  // half a command nor the former "alt" is taken for an entry.
  for (const char * eingabe : {"<CTestBefehlZahl 1 a", "", "<"})
  {
    std::stringstream strom(eingabe);
    CBefehlAlsText befehl("alt");
    CLogMitschnitt log;
    strom >> befehl;
    EXPECT_TRUE(strom.fail()) << eingabe;
    EXPECT_EQ(befehl.getText(), "") << eingabe;
  }
}

/*
 * Tests the static table of original picture sizes through its text form, its lookup and its data
 * file. The table and the path directory are static state that outlives a test, so the fixture
 * resets both before and after each one. Entries come in through trageEin, through lese from a
 * stream or through ladeWennNoetig from the file. They go out through schreibe or
 * speichereWennNoetig, and istGespeichert tells whether there is a change still to be written.
 */
#include "foundation/CIntvector2D.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "graphics/COriginalGrafikGroessen.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
class COriginalGrafikGroessenTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // %ConfigDir% decides where the table's file lies: the round trip below finds it again at
    // benutzer/config/originalgrafikgroessen.dat.
    mWurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", "{\n%ConfigDir% = benutzer/config/\n}\n");
    CPfadeVerzeichnis::zuruecksetzen();
    COriginalGrafikGroessen::reset();
  }
  void TearDown() override
  {
    COriginalGrafikGroessen::reset();
    CPfadeVerzeichnis::zuruecksetzen();
  }

  static std::string text()
  {
    std::ostringstream aus;
    COriginalGrafikGroessen::schreibe(aus);
    return aus.str();
  }

  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(COriginalGrafikGroessenTest, TextformGeordnetNachNamen)
{
  // The text is "[ ", then each entry followed by one blank, then " ]". That is why an empty table
  // shows two blanks and a filled one also ends in two.
  EXPECT_EQ(text(), "[  ]");
  // b.png goes in before a.png, so a table that kept the order of entry would fail the comparison.
  COriginalGrafikGroessen::trageEin("b.png", CIntvector2D(32, 16));
  COriginalGrafikGroessen::trageEin("a.png", CIntvector2D(640, 480));
  EXPECT_EQ(text(), "[ a.png -> (640,480) b.png -> (32,16)  ]");
  EXPECT_FALSE(COriginalGrafikGroessen::istGespeichert());
}

TEST_F(COriginalGrafikGroessenTest, LesenBehaeltErstenEintragUndEndetOhneKlammer)
{
  std::istringstream doppelt("[ a.png -> (1,2) a.png -> (3,4) b.png -> (5,6)  ]");
  COriginalGrafikGroessen::lese(doppelt);
  CIntvector2D g;
  ASSERT_TRUE(COriginalGrafikGroessen::finde("a.png", g));
  EXPECT_EQ(g, CIntvector2D(1, 2));
  EXPECT_EQ(COriginalGrafikGroessen::size(), 2u);
  // Entries read from the file are no change to write back.
  EXPECT_TRUE(COriginalGrafikGroessen::istGespeichert());

  COriginalGrafikGroessen::reset();
  // The stream ends after a complete entry without the closing bracket, and that entry still
  // counts.
  std::istringstream offen("[ c.png -> (7,8) ");
  COriginalGrafikGroessen::lese(offen);
  EXPECT_EQ(COriginalGrafikGroessen::size(), 1u);

  COriginalGrafikGroessen::reset();
  CLogMitschnitt log;
  // e.png has its arrow but no size: it is dropped with one logged error, while d.png, read before
  // it, stays.
  std::istringstream kaputt("[ d.png -> (7,8) e.png ->");
  COriginalGrafikGroessen::lese(kaputt);
  EXPECT_EQ(COriginalGrafikGroessen::size(), 1u);
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

TEST_F(COriginalGrafikGroessenTest, NamenMitLeerzeichenKommenNichtHinein)
{
  // Blanks separate the parts of the text form, so a name containing one could not be read back.
  // The refused entry also leaves nothing to save.
  COriginalGrafikGroessen::trageEin("mit blank.png", CIntvector2D(1, 1));
  EXPECT_EQ(COriginalGrafikGroessen::size(), 0u);
  EXPECT_TRUE(COriginalGrafikGroessen::istGespeichert());
}

TEST_F(COriginalGrafikGroessenTest, DateiWirdGelesenUndGeschrieben)
{
  // No file exists yet. Loading still counts as done and leaves an empty table.
  COriginalGrafikGroessen::ladeWennNoetig();
  EXPECT_TRUE(COriginalGrafikGroessen::istGeladen());
  EXPECT_EQ(COriginalGrafikGroessen::size(), 0u);
  COriginalGrafikGroessen::trageEin("global/grafik/knopf.png", CIntvector2D(64, 32));
  COriginalGrafikGroessen::speichereWennNoetig();
  EXPECT_TRUE(COriginalGrafikGroessen::istGespeichert());
  EXPECT_EQ(mWurzel.lies("benutzer/config/originalgrafikgroessen.dat"), "[ global/grafik/knopf.png -> (64,32)  ]");

  // Emptying the table first means that the size found below can only come from the file just
  // written.
  COriginalGrafikGroessen::reset();
  COriginalGrafikGroessen::ladeWennNoetig();
  CIntvector2D g;
  ASSERT_TRUE(COriginalGrafikGroessen::finde("global/grafik/knopf.png", g));
  EXPECT_EQ(g, CIntvector2D(64, 32));
}

TEST_F(COriginalGrafikGroessenTest, UnmoeglicheGroessenWerdenAbgelehnt)
{
  CLogMitschnitt log;
  // A negative side, a zero side and 70000 are refused, while 16384 is still accepted. The valid
  // entries stand behind refused ones, so a bad size must not end the reading.
  std::istringstream ein("[ a.png -> (-5,3) b.png -> (2,2) c.png -> (70000,1) d.png -> (0,4) e.png -> (16384,1) ]");
  COriginalGrafikGroessen::lese(ein);
  CIntvector2D g;
  EXPECT_TRUE(COriginalGrafikGroessen::finde("b.png", g));
  EXPECT_TRUE(COriginalGrafikGroessen::finde("e.png", g));
  for (const char * name : {"a.png", "c.png", "d.png"})
  {
    EXPECT_FALSE(COriginalGrafikGroessen::finde(name, g)) << name;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, std::string("\"") + name + "\"")) << name;
  }
  // The size check also applies to entries made directly, not just to those read from text.
  COriginalGrafikGroessen::trageEin("f.png", CIntvector2D(-1, 1));
  EXPECT_FALSE(COriginalGrafikGroessen::finde("f.png", g));
}

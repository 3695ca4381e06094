/*
 * Runs a calendar step by step and checks what it shows and which events it fires. The shared
 * fixture subscribes three connections to one calendar, and all three write into one protocol, so
 * the tests can compare the order of events as well as their number. Further tests take the
 * calendar through its text form and back, feed it broken or out-of-range input, and reset and
 * copy it. Two tests without the fixture read the steps per day from the constants file, and a
 * last one covers a small state object that has nothing to do with the calendar.
 */
#include "foundation/KKonstanten.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "simulation/core/CSchirmZustand.h"
#include "simulation/core/CZeit.h"
#include "simulation/core/KZeit.h"
#include "simulation/core/tests/CTestVerbindung.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// Makes the reader and its default value public, so the tests can name them directly.
class KTestZeit : public KZeit
{
public:
  using KZeit::leseSchritteProTag;
  using KZeit::mcStandardSchritteProTag;
};

// A calendar whose three events note themselves in one protocol, with the date they see.
class ZeitTest : public ::testing::Test
{
protected:
  // Subscribing in the body is late enough for the connections declared below to be complete. They
  // are also destroyed before mZeit, which is declared first.
  ZeitTest()
  {
    mZeit.anmeldenAnEreignisNeuerTag(&mNeuerTag);
    mZeit.anmeldenAnEreignisEndeDerWoche(&mEndeDerWoche);
    mZeit.anmeldenAnEreignisAnfangDerWoche(&mAnfangDerWoche);
  }

  // Steps up to the first step of the next day.
  void naechsterTag()
  {
    // One day's worth of steps crosses one day boundary; started at step 0, it does so with its
    // last call.
    for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
      mZeit.einSchritt();
  }
  void setzeDatum(int tag, int monat, int jahr)
  {
    // Months count from 0, so 4 is May and 11 is December. Weekday, week and step are not set
    // here.
    mZeit.setTag(tag);
    mZeit.setMonat(monat);
    mZeit.setJahr(jahr);
  }
  std::string datum() const { return mZeit.getDatumAlsString(); }

  CZeit mZeit;
  std::vector<std::string> mProtokoll;
  // The text is built while the event fires, so it shows how far the calendar has already moved at
  // that moment.
  CTestVerbindung mNeuerTag{[this] { mProtokoll.push_back("NeuerTag " + mZeit.getWochenTagAlsString()); }};
  CTestVerbindung mEndeDerWoche{
    [this] { mProtokoll.push_back("EndeDerWoche " + std::to_string(mZeit.getWocheSeitBeginnAlsInt())); }};
  CTestVerbindung mAnfangDerWoche{
    [this] { mProtokoll.push_back("AnfangDerWoche " + mZeit.getWochenTagAlsString()); }};
};
} // namespace

TEST_F(ZeitTest, EinTagHatSchritteProTagSchritte)
{
  EXPECT_EQ(CZeit::getSchritteProTag(), KTestZeit::mcStandardSchritteProTag);
  // Starts at 1 to stop one step short of the day: with 1500 steps a day, 1499 are taken and the
  // date must not have moved.
  for (int i = 1; i < CZeit::getSchritteProTag(); ++i)
    mZeit.einSchritt();
  EXPECT_EQ(mZeit.getSchritte(), static_cast<std::uint32_t>(CZeit::getSchritteProTag() - 1));
  EXPECT_EQ(datum(), "2004Mai5");
  EXPECT_TRUE(mProtokoll.empty());
  mZeit.einSchritt();
  EXPECT_EQ(mZeit.getTagAlsInt(), 6);
  EXPECT_EQ(mZeit.getWochenTagAlsString(), "Di");
  EXPECT_EQ(mProtokoll, std::vector<std::string>{"NeuerTag Di"});
}

TEST_F(ZeitTest, WochenwechselNeuerTagDannEndeDannAnfang)
{
  // Six days lead from Mo to So, still in week 1; the seventh, taken after the protocol is
  // cleared, changes the week.
  for (int tag = 0; tag < 6; ++tag)
    naechsterTag();
  EXPECT_EQ(mZeit.getWochenTagAlsString(), "So");
  EXPECT_EQ(mZeit.getWocheSeitBeginnAlsInt(), 1u);
  mProtokoll.clear();
  naechsterTag();
  // The week number is already 2 and the weekday already Mo when the end of the week is reported.
  EXPECT_EQ(mProtokoll, (std::vector<std::string>{"NeuerTag Mo", "EndeDerWoche 2", "AnfangDerWoche Mo"}));
  EXPECT_EQ(mZeit.getWocheSeitBeginnAlsString(), L"2");
  EXPECT_EQ(datum(), "2004Mai12");
}

TEST_F(ZeitTest, MonateUndSchaltjahre)
{
  struct SFall
  {
    int tag, monat, jahr;
    const char * danach;
  };
  for (const SFall & fall : {
         SFall{28, 1, 2004, "2004Februar29"},
         SFall{29, 1, 2004, "2004M\xE4rz" "1"},
         SFall{28, 1, 2005, "2005M\xE4rz" "1"},
         SFall{28, 1, 2100, "2100Februar29"}, // every fourth year, no century rule
         SFall{30, 3, 2006, "2006Mai1"},
         SFall{30, 4, 2006, "2006Mai31"},
         SFall{31, 11, 2005, "2006Januar1"},
       })
  {
    // Only the date is set anew for each case. The full day run before brought the step back to
    // the start of a day, while the weekday simply runs on.
    setzeDatum(fall.tag, fall.monat, fall.jahr);
    naechsterTag();
    EXPECT_EQ(datum(), fall.danach) << fall.tag << "." << fall.monat << "." << fall.jahr;
  }
}

TEST_F(ZeitTest, NamenUndTexte)
{
  EXPECT_EQ(mZeit.getWochenTagAlsString(), "Mo");
  EXPECT_EQ(mZeit.getWocheSeitBeginnAlsString(), L"1");
  setzeDatum(31, 11, 2005);
  // The date text goes into file names: year, month name and day run together.
  EXPECT_EQ(datum(), "2005Dezember31");
  EXPECT_EQ(mZeit.getTagAlsString(), "31");
  EXPECT_EQ(mZeit.getJahrAlsString(), "2005");
  EXPECT_EQ(mZeit.getMonatAlsString(), "Dezember");
  mZeit.setMonat(2);
  EXPECT_EQ(mZeit.getMonatAlsString(), std::string("M\xE4rz"));
  EXPECT_EQ(mZeit.getMonatAlsString().size(), 4u); // one byte for the umlaut, not two
  mZeit.setTag(3);
  EXPECT_EQ(datum(), std::string("2005M\xE4rz") + "3");
  mZeit.setMonat(12);
  EXPECT_EQ(mZeit.getMonatAlsString(), ""); // no name, and no read past the table
}

TEST_F(ZeitTest, TextformUndZuruecklesen)
{
  std::ostringstream aus;
  aus << mZeit;
  // The order is day, month from 0, year, step in parentheses, weekday from 0 and week from 1.
  EXPECT_EQ(aus.str(), "5 . 4 . 2004 ( 0 ) 0 1 ");

  // Nine days and one step give 14 May, step 1, weekday 2 and week 2, so these values differ from
  // a fresh calendar and a value lost in reading would show.
  for (int tag = 0; tag < 9; ++tag)
    naechsterTag();
  mZeit.einSchritt();
  std::stringstream strom;
  strom << mZeit;
  CZeit gelesen;
  strom >> gelesen;
  EXPECT_TRUE(strom);
  EXPECT_TRUE(gelesen == mZeit) << strom.str();
  EXPECT_EQ(gelesen.getSchritte(), mZeit.getSchritte());
}

TEST_F(ZeitTest, KaputterBlockEndetUndBehaeltDenRest)
{
  mProtokoll.clear();
  CLogMitschnitt log;
  // The input stops after the step, before the closing parenthesis. Values read up to there are
  // taken over, the weekday and week behind it stay as they were, and one error is logged.
  std::istringstream ein("7 . 2 . 2010 ( 12");
  ein >> mZeit;
  EXPECT_TRUE(ein.fail());
  EXPECT_EQ(datum(), "2010M\xE4rz" "7");
  EXPECT_EQ(mZeit.getSchritte(), 12u);
  EXPECT_EQ(mZeit.getWochenTagAlsInt(), 0); // not reached: kept
  EXPECT_EQ(mZeit.getWocheSeitBeginnAlsInt(), 1u);
  EXPECT_TRUE(mProtokoll.empty());
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);
}

// A damaged save game must not make the step read past the month table or name nothing forever.
TEST_F(ZeitTest, DatumAusserhalbDerBereicheWirdBerichtigt)
{
  CLogMitschnitt log;
  // Day 40 becomes 31, month 13 becomes 11 and weekday 9 becomes 6, with a single error for all
  // three.
  std::istringstream ein("40 . 13 . 2004 ( 5 ) 9 3 ");
  ein >> mZeit;
  EXPECT_EQ(datum(), "2004Dezember31");
  EXPECT_EQ(mZeit.getWochenTagAlsString(), "So");
  EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u);

  mZeit.setMonat(-3); // the setters take anything; the step still cannot fail
  naechsterTag();
  naechsterTag();
  EXPECT_GE(mZeit.getTagAlsInt(), 1);
}

TEST_F(ZeitTest, ResetFeuertNichtsUndBehaeltAbonnenten)
{
  for (int tag = 0; tag < 3; ++tag)
    naechsterTag();
  mProtokoll.clear();
  mZeit.reset();
  EXPECT_TRUE(mProtokoll.empty());
  EXPECT_TRUE(mZeit == CZeit());
  naechsterTag();
  EXPECT_EQ(mProtokoll, std::vector<std::string>{"NeuerTag Di"});
  CZeit kopie(mZeit); // the date without the subscribers
  mProtokoll.clear();
  for (int i = 0; i < CZeit::getSchritteProTag(); ++i)
    kopie.einSchritt();
  EXPECT_TRUE(mProtokoll.empty());
}

TEST(KZeitTest, SchritteProTagUnterEinsFallenAufDieVorgabe)
{
  struct SFall
  {
    const char * wert;
    int erwartet;
    std::size_t fehler;
  };
  for (const SFall & fall : {SFall{"0", 1500, 1}, SFall{"-20", 1500, 1}, SFall{"1", 1, 0}, SFall{"1000", 1000, 0}})
  {
    // The order matters: the file is written first, then the constants are reset so that the next
    // read finds it, and the log is captured only around that read.
    CTestDatenWurzel wurzel;
    wurzel.schreibe(KKonstanten::getDateiName(), std::string("int { ZeitSchritteProTag = ") + fall.wert + " } float { }");
    KKonstanten::zuruecksetzen();
    CLogMitschnitt log;
    EXPECT_EQ(KTestZeit::leseSchritteProTag(), fall.erwartet) << fall.wert;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fall.fehler) << fall.wert;
  }
  // Drops the last case's value of 1000, which later tests would otherwise meet.
  KKonstanten::zuruecksetzen();
}

TEST(KZeitTest, MitgelieferteDateiHaeltDieVorgabe)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  // The working directory belongs to the whole process, so it is put back at the end; the EXPECT
  // checks do not leave the test early.
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  KKonstanten::zuruecksetzen();
  {
    CLogMitschnitt log;
    EXPECT_EQ(KTestZeit::leseSchritteProTag(), 1500);
    EXPECT_EQ(log.anzahl(), 0u);
  }
  KKonstanten::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

TEST(CSchirmZustandTest, NeuerSchirmIstOffenUndVerfallenUndBehaeltSeineFelder)
{
  CSchirmZustand schirm(2);
  EXPECT_EQ(schirm.getBesitzer(), 2);
  EXPECT_EQ(schirm.getOffen(), 1);
  EXPECT_EQ(schirm.getVerfallen(), 1);
  // Every field gets a value other than the one it started with, so a copy that fell back to the
  // starting values would fail.
  schirm.setOffen(0);
  schirm.setVerfallen(0);
  schirm.setBesitzer(3);
  CSchirmZustand kopie(schirm);
  EXPECT_EQ(kopie.getOffen(), 0);
  EXPECT_EQ(kopie.getVerfallen(), 0);
  EXPECT_EQ(kopie.getBesitzer(), 3);
}

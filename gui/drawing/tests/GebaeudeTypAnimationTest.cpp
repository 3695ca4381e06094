/*
 * Reads building animations from short texts and checks the fields, links, sounds and type names
 * that come out, and which texts are refused. The helpers build the text of one type and parse it
 * as a single animation or as a chain; the tests put option blocks in front and then ask the
 * finished object. A bad text still yields an object, so istGueltig() is checked before a test
 * goes into the links. The counter behind the generated type names is static, and tests that
 * depend on it set it first. The fixture supplies the environment whose factory takes in the types
 * that are read.
 */
#include "foundation/CHelfer.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// One link's animation type in its text form: two frames at the frequency given.
std::string gtaTyp(int frequenz = 2, int bilder = 2)
{
  // The frames lie side by side in one picture, 8 apart: two frames give (0,0,8,8) and (8,0,8,8).
  // With bilder = 0 the list stays empty, which the test of refused texts uses.
  std::string text = "{ " + std::to_string(frequenz) + " (3,4) GrafikObjekte [";
  for (int i = 0; i < bilder; ++i)
    text += " %Grafiken%a.png (" + std::to_string(8 * i) + ",0,8,8)";
  return text + " ] }";
}

// The stream lives only during this call, so everything the tests ask later must have been read by
// the constructor.
std::unique_ptr<CGebaeudeTypAnimation> gtaLies(const std::string & text,
                                               CGebaeudeTypAnimation::EForm form = CGebaeudeTypAnimation::EForm::Einzeln)
{
  std::istringstream ein(text);
  return std::make_unique<CGebaeudeTypAnimation>(ein, form);
}

class GebaeudeTypAnimationTest : public ::testing::Test
{
protected:
  CPavrinTestUmgebung u;
  CAnimationsFabrik & fabrik() { return u.manager->getNorveltManager().getAnimationsFabrik(); }
};
} // namespace

TEST(GebaeudeTypAnimationWerteTest, SekundenWerdenBilderUndJaNurInDreiSchreibweisen)
{
  // A second has 25 frames and the fraction is cut off, not rounded: 0.5 gives 12.5 and so 12,
  // 0.03 gives 0.75 and so 0.
  EXPECT_EQ(CGebaeudeTypAnimation::sekundenZuFrames(0.5f), 12);
  EXPECT_EQ(CGebaeudeTypAnimation::sekundenZuFrames(0.03f), 0);
  EXPECT_EQ(CGebaeudeTypAnimation::sekundenZuFrames(2.0f), 50);
  // Only these spellings count as yes; anything else, even "jA", quietly means no.
  for (const char * ja : {"ja", "Ja", "JA"})
    EXPECT_TRUE(CGebaeudeTypAnimation::istJa(ja)) << ja;
  for (const char * nein : {"jA", "nein", "yes", "j", ""})
    EXPECT_FALSE(CGebaeudeTypAnimation::istJa(nein)) << nein;
}

// Each option block against the fields it must set; the keys are matched in any case.
TEST_F(GebaeudeTypAnimationTest, OptionenSetzenIhreFelder)
{
  using A = CGebaeudeTypAnimation;
  // One options block and a predicate on the animation read from it, so that a row can check
  // several fields at once.
  struct SFall
  {
    const char * optionen;
    std::function<bool(const A &)> pruefe;
  };
  // When two options set the same field the later one wins, whether it is given in seconds or
  // frames: one second would be 25 frames, but the 7 behind it stands, and 30 replaces 9.
  const SFall faelle[] = {
    {"MINIMALZEITZWISCHENZWEIANIMATIONEN = 0.5", [](const A & a) { return a.getMinimalePause() == 12; }},
    {"minimalzeitzwischenzweianimationen = 0.03", [](const A & a) { return a.getMinimalePause() == 0; }},
    {"MinimalZeitZwischenZweiAnimationen = 1 MINIMALFRAMESZWISCHENZWEIANIMATIONEN = 7",
     [](const A & a) { return a.getMinimalePause() == 7; }},
    {"MAXIMALFRAMESZWISCHENZWEIANIMATIONEN = 9 MAXIMALFRAMESZWISCHENZWEIANIMATIONEN = 30",
     [](const A & a) { return a.getMaximalePause() == 30; }},
    {"BASISBILD = Ja ENDBILD = jA", [](const A & a) { return a.getBasisBild() && !a.getEndBild(); }},
    {"MINIMALAUSLASTUNG = 20.5 MAXIMALAUSLASTUNG = 80 MINIMALTIERQUOTE = 1 MAXIMALTIERQUOTE = 2",
     [](const A & a) {
       // The floats can be compared exactly, since 20.5, 80, 1 and 2 have exact binary forms.
       return a.getMinimaleAuslastung() == 20.5f && a.getMaximaleAuslastung() == 80.0f &&
              a.getMinimaleTierQuote() == 1.0f && a.getMaximaleTierQuote() == 2.0f;
     }},
    {"DURCHANKLICKENAKTIVIEREN = JA INBESITZERFARBEEINFAERBEN = ja",
     [](const A & a) { return a.getDurchAnklickenAktivieren() && a.getInBesitzerFarbeEinfaerben(); }},
    {"ISTNURBEIWERBUNGAKTIV = ja",
     [](const A & a) {
       // A plain "ja" only switches the condition on; it names neither a kind of advertising nor
       // the adviser, so all of these stay off.
       const auto & k = a.getWerbeArten();
       return a.getWerbungsBedingung() && !a.getWerbungDurchBerater() && !k.fitness && !k.kultur && !k.szene &&
              !k.familie;
     }},
    {"ISTNURBEIWERBUNGAKTIV = kulturBerater",
     [](const A & a) { return a.getWerbungsBedingung() && a.getWerbungDurchBerater() && a.getWerbeArten().kultur; }},
    {"ISTNURBEISABOTAGEAKTIV = nEiN", [](const A & a) { return !a.getSabotageBedingung(); }},
    {"ISTNURBEISABOTAGEAKTIV = SPIONAGESPION",
     [](const A & a) {
       // One word carries both parts, the kind and who does it, and is matched in any case; the
       // kind that is not named must stay off.
       return a.getSabotageBedingung() && a.getSabotageDurchSpion() && a.getSpionage() && !a.getSabotage();
     }},
    {"ISTNURBEISABOTAGEAKTIV = sabotage",
     [](const A & a) { return a.getSabotageBedingung() && !a.getSabotageDurchSpion() && a.getSabotage(); }},
    {"ISTNURBEIPREISAENDERUNGAKTIV = NORMAL",
     [](const A & a) { return a.getPreisBedingung() && a.getPreisNormal() && !a.getPreisHoch() && !a.getPreisNiedrig(); }},
    {"ISTNURBEIPREISAENDERUNGAKTIV = hoch", [](const A & a) { return a.getPreisHoch() && !a.getPreisNormal(); }},
    {"ISTNURBEISTILLLEGENAKTIV = StillGelegt",
     [](const A & a) { return a.getStillegungsBedingung() && a.getStillgelegt() && !a.getStillegenBerater(); }},
  };
  for (const SFall & f : faelle)
  {
    // An invalid animation stops the test here, before the predicate looks at its fields.
    const auto a = gtaLies(std::string("< ") + f.optionen + " > " + gtaTyp());
    ASSERT_TRUE(a->istGueltig()) << f.optionen;
    EXPECT_TRUE(f.pruefe(*a)) << f.optionen;
  }
  // A key no option has (misspelt, or "sound" in lower case, which is no animation key) changes nothing
  // and takes no value; the separator after a key is taken whatever it is. Both are read so and named
  // with the line and the key.
  const struct
  {
    const char * optionen;
    const char * grund;
    bool basisBild;
  } andere[] = {
    {"\nUNBEKANNT = BASISBILD = ja", "Zeile 2: Gebaeudeanimation: die Option \"UNBEKANNT\" gibt es nicht", true},
    {"sound = Glocke 1", "die Option \"sound\" gibt es nicht", false},
    {"BASISBILD ja", "\"j\" statt \"=\"", false},
    {"BASISBILD : ja", "\":\" statt \"=\"", true},
  };
  for (const auto & f : andere)
  {
    // The capture has to exist before the text is read, and a new one per round keeps the messages
    // of earlier rows out.
    CLogMitschnitt log;
    const auto a = gtaLies(std::string("< ") + f.optionen + " > " + gtaTyp());
    EXPECT_TRUE(a->istGueltig()) << f.optionen;
    EXPECT_EQ(a->getBasisBild(), f.basisBild) << f.optionen;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, f.grund)) << f.optionen << "\n" << log.zeile(CLog::EStufe::Fehler, "");
  }
}

TEST_F(GebaeudeTypAnimationTest, EinzelformMitTonUndNamenDerTypen)
{
  // Starting at 0 makes the generated name predictable: the first type without a name becomes
  // GebaeudeTypAnimation0.
  CGebaeudeTypAnimation::msAnimationsZaehler = 0;
  // The factory may already hold other types, so only the growth by one is checked.
  const std::size_t vorher = fabrik().getPrototypListe().size();
  // "Nein" reads no frame number; a later sound of the same frame replaces the earlier.
  const auto a = gtaLies("< Sound = Glocke 1 Sound = Nein BASISBILD = ja Sound = Gong 1 > " + gtaTyp(3));
  ASSERT_TRUE(a->istGueltig());
  ASSERT_EQ(a->getGlieder().size(), 1u);
  const CAnimationsKettenGlied & glied = *a->getGlieder().front();
  // The whole map is compared, which also shows that "Glocke" is gone and that "Nein" left no
  // entry.
  EXPECT_EQ(glied.getSounds(), (std::map<int, std::string>{{1, "Gong"}}));
  // This holds only if "Nein" took no frame number; otherwise it would have eaten the BASISBILD
  // key behind it.
  EXPECT_TRUE(a->getBasisBild());
  ASSERT_NE(glied.getAnimation(), nullptr);
  EXPECT_EQ(glied.getAnimation()->getAnimationsTyp().getName(), "GebaeudeTypAnimation0");
  EXPECT_EQ(glied.getAnimation()->getFrequenz(), 3u);
  EXPECT_EQ(glied.getAnimation()->getLaenge(), 2);
  EXPECT_EQ(fabrik().getPrototypListe().size(), vorher + 1) << "the type is registered with the factory";
  // A type that names itself keeps its own name; no options block at all is fine.
  const auto b = gtaLies("Eigen " + gtaTyp());
  ASSERT_TRUE(b->istGueltig());
  EXPECT_EQ(b->getGlieder().front()->getAnimation()->getAnimationsTyp().getName(), "Eigen");
  // The type with its own name counts as well, so two animations bring the counter from 0 to 2.
  EXPECT_EQ(CGebaeudeTypAnimation::msAnimationsZaehler, 2);
}

TEST_F(GebaeudeTypAnimationTest, KetteMitGliedOptionen)
{
  // A start other than 0 shows that the names follow the counter: the three links take 5, 6 and 7,
  // and it ends at 8.
  CGebaeudeTypAnimation::msAnimationsZaehler = 5;
  const auto a = gtaLies("< ENDBILD = ja > { < MinPause = 0.5 MaxPause = 1 BasisBild = Ja Sound = Tor 0 > " + gtaTyp() +
                           " < MinPauseFrames = 3 MaxPauseFrames = 4 > " + gtaTyp() + " " + gtaTyp() + " }",
                         CGebaeudeTypAnimation::EForm::Kette);
  ASSERT_TRUE(a->istGueltig());
  // The block before the outer brace belongs to the whole chain, those inside it to the link that
  // follows them.
  EXPECT_TRUE(a->getEndBild());
  ASSERT_EQ(a->getGlieder().size(), 3u);
  // Seconds are converted as for a whole animation, 0.5 to 12 and 1 to 25, while the frame options
  // of the next link are taken as they are.
  EXPECT_EQ(a->getGlieder()[0]->getMinimalePause(), 12);
  EXPECT_EQ(a->getGlieder()[0]->getMaximalePause(), 25);
  EXPECT_TRUE(a->getGlieder()[0]->getBasisBild());
  EXPECT_EQ(a->getGlieder()[0]->getSounds().at(0), "Tor");
  EXPECT_EQ(a->getGlieder()[1]->getMinimalePause(), 3);
  EXPECT_EQ(a->getGlieder()[1]->getMaximalePause(), 4);
  // Options do not carry over from one link to the next.
  EXPECT_FALSE(a->getGlieder()[1]->getBasisBild());
  EXPECT_EQ(a->getGlieder()[2]->getAnimation()->getAnimationsTyp().getName(), "GebaeudeTypAnimation7");
  EXPECT_EQ(CGebaeudeTypAnimation::msAnimationsZaehler, 8);
}

// Chains the player could never finish, and texts that break off, are refused where they are read.
TEST_F(GebaeudeTypAnimationTest, UnspielbareKettenWerdenAbgelehnt)
{
  struct SFall
  {
    const char * name;
    std::string text;
    CGebaeudeTypAnimation::EForm form;
  };
  using E = CGebaeudeTypAnimation::EForm;
  // The rows cover contents that cannot be played (no frame, frequency 0, a maximum pause below
  // the minimum, a chain without links), texts that stop too early, and a picture outside the data
  // tree. The pause rule applies to the whole animation, 3 below 9, and to a single link, 2 below
  // 5.
  const SFall faelle[] = {
    {"kein Bild", "< > " + gtaTyp(2, 0), E::Einzeln},
    {"Frequenz 0", gtaTyp(0), E::Einzeln},
    {"Pause max < min", "< MINIMALFRAMESZWISCHENZWEIANIMATIONEN = 9 MAXIMALFRAMESZWISCHENZWEIANIMATIONEN = 3 > " + gtaTyp(),
     E::Einzeln},
    {"Gliedpause max < min", "{ < MinPauseFrames = 5 MaxPauseFrames = 2 > " + gtaTyp() + " }", E::Kette},
    {"keine Glieder", "< > { }", E::Kette},
    {"abgebrochen", "< BASISBILD = ja > { 2 (3,4) GrafikObjekte [ %Grafiken%a.png", E::Einzeln},
    {"Kette ohne Ende", "{ " + gtaTyp(), E::Kette},
    {"leer", "", E::Einzeln},
    {"Bild ausserhalb", "{ 2 (0,0) GrafikObjekte [ ../../geheim.png (0,0,8,8) ] }", E::Einzeln},
  };
  // Refusal shows only in istGueltig(); the constructor still returns an object for each of these
  // texts, even the empty one. The check after the loop guards the exception to the pause rule: a
  // minimum of 9 with the maximum left at 0 must stay valid, although 0 is below 9.
  for (const SFall & f : faelle)
    EXPECT_FALSE(gtaLies(f.text, f.form)->istGueltig()) << f.name;
  // A maximum of 0 means no pause, whatever the minimum.
  EXPECT_TRUE(gtaLies("< MINIMALFRAMESZWISCHENZWEIANIMATIONEN = 9 > " + gtaTyp())->istGueltig());
}

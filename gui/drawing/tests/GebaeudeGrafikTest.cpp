// The building graphics records read in one pass, the billboards of a type, the drawer's
// placement arithmetic and the placement picture, on the recording engine.

#include "foundation/CHelfer.h"
#include "foundation/CRechteck.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CAufstellerGebaeudeAnimation.h"
#include "gui/drawing/CGebaeudeAnimationsKette.h"
#include "gui/drawing/CGebaeudeCursor.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/drawing/CGebaeudeTypGrafik.h"
#include "gui/drawing/CGebaeudeZeichner.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "foundation/tests/GleichGelesen.h"
#include "simulation/buildings/CGebaeudeTyp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace
{
// A building type of the extents a test needs.
class CGgTestTyp : public CGebaeudeTyp
{
public:
  // The name has to match an entry of the graphics list, because it is what ties the type to its
  // record; the two extents are then free to differ between types that share one picture.
  CGgTestTyp(const std::string & name, int no, int so) : mNO(no), mSO(so) { setName(name); }
  int getAusdehnungNO() const override { return mNO; }
  int getAusdehnungSO() const override { return mSO; }

private:
  int mNO;
  int mSO;
};

// One animation type in text form: frequency 2, reference point (5,6) and two frames of 10 by 12
// that lie side by side in the same picture.
const std::string ggTyp2 = "{ 2 (5,6) GrafikObjekte [ %Grafiken%f.png (0,0,10,12) %Grafiken%f.png (10,0,10,12) ] }";

// The module on the recording engine with one graphics list naming the given ".ggd" files.
class GebaeudeGrafikTest : public ::testing::Test
{
protected:
  // Each entry brings its own line end, since the closing brace is put straight after the text.
  // The list has to be written before the manager is initialised.
  void liste(const std::string & eintraege)
  {
    u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat", "Gebaeudegrafik {\n" + eintraege + "}\n");
  }
  void ggd(const std::string & name, const std::string & inhalt)
  {
    u.wurzel().schreibe("global/data/welt/" + name + ".ggd", inhalt);
  }
  // Looks up the record of a listed name. The first call initialises the manager, so the files a
  // test wants read through the list are written before it.
  CGebaeudeGrafikDaten & daten(const std::string & name)
  {
    // A test that has already initialised the manager itself, or an earlier call of this method,
    // leaves a collection behind, and that one is used again.
    if (!u.manager->existiertGebaeudeGrafikDatenSammlung())
      u.manager->initialisiere();
    CGebaeudeGrafikDaten * d = u.manager->getGebaeudeGrafikDatenSammlung().getGebaeudeGrafikDaten(name);
    // An ASSERT cannot stand here, as it needs a function without a return value; the name in the
    // message tells which entry failed.
    EXPECT_NE(d, nullptr) << name;
    return *d;
  }
  // The flag is global and would carry over into the next test. Switching it off here also works
  // when a failed ASSERT has left the test early.
  void TearDown() override { CHelfer::schalteGlobalesFlagAus("KeineGebaeudeAnimationen"); }

  CPavrinTestUmgebung u;
};
} // namespace

// Without a still picture of its own, a record borrows frame 0 of the special animation or, if
// there is none, of the first link of the first animation. The pointers are compared, so it must
// be the very same object and not an equal copy.
TEST_F(GebaeudeGrafikTest, GrundGrafikFaelltAufSpezialAnimationUndErstesGliedZurueck)
{
  liste("\"Spezial\" %WeltDaten%spezial.ggd i.png\n\"Ketten\" %WeltDaten%ketten.ggd i.png\n"
        "\"Bild\" %Grafiken%bild.png i.png\n\"Leer\" %WeltDaten%leer.ggd i.png\n");
  // The ordinary animation stands here with an empty options block, which must read like no block
  // at all.
  ggd("spezial", "{SpezialAnimation: " + ggTyp2 + " Animation: < > " + ggTyp2 + " }");
  ggd("ketten", "{ Animationskette: < > { " + ggTyp2 + " } Animation: " + ggTyp2 + " }");
  ggd("leer", "{ }");
  CGebaeudeGrafikDaten & spezial = daten("Spezial");
  ASSERT_NE(spezial.getSpezialAnimation(), nullptr);
  EXPECT_EQ(spezial.getGrundGrafik(), spezial.getSpezialAnimation()->getAnimationsTyp().getGrafikObjekt(0));
  // The special animation is kept apart: the file holds two animations, but this list has only the
  // ordinary one.
  EXPECT_EQ(spezial.getAnimationen().size(), 1u);

  CGebaeudeGrafikDaten & ketten = daten("Ketten");
  // A chain and a single animation go into the same list in file order, so front() below is the
  // chain.
  ASSERT_EQ(ketten.getAnimationen().size(), 2u);
  const CAnimation * erstes = ketten.getAnimationen().front()->getGlieder().front()->getAnimation();
  ASSERT_NE(erstes, nullptr);
  EXPECT_EQ(ketten.getGrundGrafik(), erstes->getAnimationsTyp().getGrafikObjekt(0));
  EXPECT_EQ(ketten.getSpezialAnimation(), nullptr);

  // A picture file is its own still picture and has no animations.
  CGebaeudeGrafikDaten & bild = daten("Bild");
  EXPECT_NE(bild.getGrundGrafik(), nullptr);
  EXPECT_TRUE(bild.getAnimationen().empty());
  EXPECT_EQ(bild.getSpezialAnimation(), nullptr);
  EXPECT_EQ(daten("Leer").getGrundGrafik(), nullptr);
}

TEST_F(GebaeudeGrafikTest, JedeDateiWirdHoechstensEinmalGelesen)
{
  liste("\"A\" %WeltDaten%a.ggd i.png\n");
  ggd("a", "{ GrundGrafik: %Grafiken%a.png (1,2,30,40) Animation: " + ggTyp2 + " Animationskette: { " + ggTyp2 +
             " " + ggTyp2 + " } }");
  // The counter is static and keeps its value from earlier tests, so it starts again at 0. The
  // single animation adds 1 and the chain's two links add 2, which gives 3; reading them a second
  // time would give 6.
  CGebaeudeTypAnimation::msAnimationsZaehler = 0;
  CGebaeudeGrafikDaten & a = daten("A");
  EXPECT_EQ(a.getAnimationen().size(), 2u);
  EXPECT_EQ(CGebaeudeTypAnimation::msAnimationsZaehler, 3) << "one type per link read";
  ASSERT_NE(a.getGrundGrafik(), nullptr);
  EXPECT_EQ(a.getGrundGrafik()->getAusschnitt(), CRechteck(1, 2, 30, 40));
  // The result is dropped on purpose; only the counter matters, and it must stay at 3 after
  // another access.
  a.getAnimationen();
  EXPECT_EQ(CGebaeudeTypAnimation::msAnimationsZaehler, 3) << "the still-picture pass does not read the animations again";
}

// With the flag the animations end at the first word that is neither a still picture nor a special
// animation; a still picture's cut-out is such a word, so a special animation after a still picture
// is not read. The still pictures are read to the end of the file all the same.
TEST_F(GebaeudeGrafikTest, OhneGebaeudeAnimationenBleibenNurGrundGrafikOderSpezialAnimation)
{
  // The flag has to be set before the records are read, as it decides how far the reading of the
  // animations goes.
  CHelfer::schalteGlobalesFlagEin("KeineGebaeudeAnimationen");
  liste("\"S\" %WeltDaten%s.ggd i.png\n\"G\" %WeltDaten%g.ggd i.png\n");
  ggd("s", "{ SpezialAnimation: " + ggTyp2 + " Animation: " + ggTyp2 + " }");
  ggd("g", "{ GrundGrafik: %Grafiken%g.png (0,0,8,8) SpezialAnimation: " + ggTyp2 + " }");
  CGebaeudeGrafikDaten & s = daten("S");
  EXPECT_NE(s.getSpezialAnimation(), nullptr);
  EXPECT_TRUE(s.getAnimationen().empty());
  CGebaeudeGrafikDaten & g = daten("G");
  EXPECT_EQ(g.getSpezialAnimation(), nullptr);
  EXPECT_TRUE(g.getAnimationen().empty());
  ASSERT_NE(g.getGrundGrafik(), nullptr);
  EXPECT_EQ(g.getGrundGrafik()->getAusschnitt(), CRechteck(0, 0, 8, 8));
  // This file appears after the manager was initialised and is not in the list, so the record is
  // built straight from the file name. Its first word already ends the animations, yet both still
  // pictures behind it are read and the later one, (2,2,6,6), wins.
  ggd("spaet", "{ Animation: " + ggTyp2 + " GrundGrafik: %Grafiken%g.png (1,1,4,4) GrundGrafik: %Grafiken%g.png (2,2,6,6) }");
  CGebaeudeGrafikDaten spaet(CDateiName(std::string("%WeltDaten%spaet.ggd")));
  EXPECT_TRUE(spaet.getAnimationen().empty());
  ASSERT_NE(spaet.getGrundGrafik(), nullptr);
  EXPECT_EQ(spaet.getGrundGrafik()->getAusschnitt(), CRechteck(2, 2, 6, 6));
}

// The brace that opens a file, the marks of a cut-out or a point, the separator after an option and
// the marks of an animation after its first are taken whatever they are: another character there reads the same
// graphics and is named with its line. A word that is no item is passed over; an option no
// animation has changes nothing and takes no value; both are named with their line.
TEST_F(GebaeudeGrafikTest, NichtGepruefteZeichenUndWoerterLesenSichWieDieUeblichen)
{
  int nummer = 0;
  // Writes the text to a fresh file, reads it and puts what was read into one line of text, so
  // that two spellings can be compared as strings. The running number gives each call its own
  // file, zeichen1, zeichen2 and so on.
  const auto lies = [&](const std::string & text) {
    const std::string name = "zeichen" + std::to_string(++nummer);
    ggd(name, text);
    CGebaeudeGrafikDaten d(CDateiName("%WeltDaten%" + name + ".ggd"));
    std::ostringstream aus;
    // A missing still picture simply leaves its part out of the line, so losing it shows up as a
    // difference.
    if (const IGrafikObjekt * grund = d.getGrundGrafik(); grund != nullptr)
      aus << "Grund " << grund->getAusschnitt();
    aus << " Spezial " << (d.getSpezialAnimation() != nullptr);
    for (const CGebaeudeTypAnimation * animation : d.getAnimationen())
    {
      aus << " | " << animation->getGlieder().size() << " Glieder, Pause " << animation->getMinimalePause() << '-'
          << animation->getMaximalePause() << ", Basisbild " << animation->getBasisBild();
      for (const auto & glied : animation->getGlieder())
        aus << ", Bilder " << glied->getAnimation()->getAnimationsTyp().getAnzahlAnimationen() << " Bezug "
            << glied->getAnimation()->getAnimationsTyp().getReferenzPunkt();
    }
    return aus.str();
  };
  const auto datei = [](const char * auf, const char * grund, const char * option, const char * typ) {
    return std::string(auf) + "\n  GrundGrafik: %Grafiken%a.png " + grund + "\n  Animation: < BASISBILD " + option +
           " ja MinimalFramesZwischenZweiAnimationen = 7 >\n  " + typ + "\n}\n";
  };
  const char * typ = "{ 2 (5,6) GrafikObjekte [ %Grafiken%f.png (0,0,10,12) %Grafiken%f.png (10,0,10,12) ] }";
  const std::string ueblich = datei("{", "(1,2,30,40)", "=", typ);
  // Each row holds a name, the usual text, the odd text and the line of the oddity. In the last
  // row "Farbe =" is followed directly by the next key: if the unknown option took a value, it
  // would swallow that key and the minimum pause of 7 would be lost.
  pruefeGleichGelesen(
    {{"die oeffnende Klammer", ueblich, datei("<", "(1,2,30,40)", "=", typ), 1},
     {"die Marken der Grundgrafik", ueblich, datei("{", "(1,2;30,40)", "=", typ), 2},
     {"der Trenner einer Option", ueblich, datei("{", "(1,2,30,40)", ":", typ), 3},
     {"die Marken des Bezugspunkts", ueblich,
      datei("{", "(1,2,30,40)", "=", "{ 2 [5,6) GrafikObjekte [ %Grafiken%f.png (0,0,10,12) %Grafiken%f.png (10,0,10,12) ] }"), 4},
     {"die schliessende Klammer des Typs", ueblich,
      datei("{", "(1,2,30,40)", "=", "{ 2 (5,6) GrafikObjekte [ %Grafiken%f.png (0,0,10,12) %Grafiken%f.png (10,0,10,12) ] )"), 4},
     {"ein Wort zwischen den Eintraegen", ueblich,
      "{\n  GrundGrafik: %Grafiken%a.png (1,2,30,40)\n  Ueberschrift\n  Animation: < BASISBILD = ja "
      "MinimalFramesZwischenZweiAnimationen = 7 >\n  " + std::string(typ) + "\n}\n", 3},
     {"eine unbekannte Option", ueblich,
      "{\n  GrundGrafik: %Grafiken%a.png (1,2,30,40)\n  Animation: < BASISBILD = ja Farbe = "
      "MinimalFramesZwischenZweiAnimationen = 7 >\n  " + std::string(typ) + "\n}\n", 3}},
    lies);
  // Equal results alone would also come from two texts that both read as nothing, so the usual
  // text is pinned to its full content once. The pause reads 7-0 because only the minimum is set.
  EXPECT_EQ(lies(ueblich), "Grund (1,2,30,40) Spezial 0 | 1 Glieder, Pause 7-0, Basisbild 1, Bilder 2 Bezug (5,6)");
}

TEST_F(GebaeudeGrafikTest, DateinamenBleibenImDatenBaum)
{
  // Two dots inside a name, as in a..b.png, are allowed; only a path part that is exactly ".."
  // leads out of the tree.
  for (const char * gut : {"grafik/a.png", "%Grafiken%a.png", "a..b.png", ""})
    EXPECT_TRUE(CGebaeudeGrafikDaten::istDateiNameImDatenBaum(gut)) << gut;
  // Refused are absolute paths, drive letters, network paths and each ".." part, even one behind a
  // folder that would cancel out the first step up.
  for (const char * schlecht : {"/etc/passwd", "../a.png", "grafik/../../a.png", "C:\\a.png", "\\\\rechner\\a.png", ".."})
    EXPECT_FALSE(CGebaeudeGrafikDaten::istDateiNameImDatenBaum(schlecht)) << schlecht;
  // The check applies at two levels: a list entry with a foreign path gets no record at all, while
  // a good record that names a foreign picture stays and merely has no still picture.
  liste("\"Fremd\" /etc/hosts i.png\n\"Gut\" %WeltDaten%gut.ggd i.png\n");
  ggd("gut", "{ GrundGrafik: ../../geheim.png (0,0,8,8) }");
  u.manager->initialisiere();
  // Asked directly and not through daten(), which expects the record to exist.
  EXPECT_EQ(u.manager->getGebaeudeGrafikDatenSammlung().getGebaeudeGrafikDaten("Fremd"), nullptr);
  EXPECT_EQ(daten("Gut").getGrundGrafik(), nullptr);
}

TEST_F(GebaeudeGrafikTest, TypGrafikBodenplatteJeAusdehnungUndTiefenJeAnimation)
{
  // "Quadrat" and "Lang" share one file, so a difference between their plates can come only from
  // the extents of the type.
  liste("\"Quadrat\" %WeltDaten%q.ggd i.png\n\"Lang\" %WeltDaten%q.ggd i.png\n\"Ohne\" %WeltDaten%o.ggd i.png\n");
  // Three animations with 1, 1 and 4 links; the chain stands last, which the check on back()
  // further down relies on.
  ggd("q", "{ GrundGrafik: %Grafiken%q.png (0,0,300,200) Animation: " + ggTyp2 + " Animation: " + ggTyp2 +
             " Animationskette: { " + ggTyp2 + " " + ggTyp2 + " " + ggTyp2 + " " + ggTyp2 + " } }");
  ggd("o", "{ }");
  u.manager->initialisiere();
  const CGgTestTyp quadrat("Quadrat", 2, 2), lang("Lang", 2, 3), ohne("Ohne", 1, 1);
  // The flag is static, so it is cleared first to show that building the first object sets it.
  CGebaeudeTypGrafik::msVorgeladen = false;
  {
    CGebaeudeTypGrafik q(&quadrat);
    EXPECT_TRUE(CGebaeudeTypGrafik::msVorgeladen);
    CGebaeudeTypGrafik l(&lang);
    CGebaeudeTypGrafik o(&ohne);
    ASSERT_NE(q.getGrundAufsteller(), nullptr);
    EXPECT_EQ(q.getGrundAufsteller()->getAnzahlKnotenProAufsteller(), 5) << "triangle plate";
    ASSERT_NE(l.getGrundAufsteller(), nullptr);
    EXPECT_EQ(l.getGrundAufsteller()->getAnzahlKnotenProAufsteller(), 6) << "rectangle plate";
    // The 88 are two fields of extent at 44 each, the same step as in the placement picture's
    // test, where extent 5 takes off 220.
    EXPECT_EQ(q.getGrundAufsteller()->getReferenzPunkt().getY(),
              static_cast<float>(q.getGrundAufsteller()->getGrafik()->getOriginalHoehe()) - 88.0f)
      << "on the ground line of the south-east extent";
    EXPECT_EQ(o.getGrundAufsteller(), nullptr);
    EXPECT_TRUE(o.getAnimationsAufsteller().empty());

    // One billboard per link, the animations one depth apart in file order.
    const auto & animationen = u.manager->getGebaeudeGrafikDatenSammlung().getGebaeudeGrafikDaten("Quadrat")->getAnimationen();
    // The map is keyed by the animation's address, so the keys have to come from the same record
    // the graphics were built from.
    auto & aufsteller = q.getAnimationsAufsteller();
    ASSERT_EQ(aufsteller.size(), 3u);
    // Holds the depth of the animation before; the first round only fills it, as there is nothing
    // yet to compare with.
    float letzteTiefe = 0.0f;
    int nummer = 0;
    for (const CGebaeudeTypAnimation * animation : animationen)
    {
      const auto & vektor = aufsteller.at(animation);
      ASSERT_EQ(vektor.size(), animation->getGlieder().size());
      // The vector does not give the concrete class, and a billboard of another kind would yield
      // null here and stop the test.
      auto * einer = dynamic_cast<CAufstellerGebaeudeAnimation *>(vektor.front());
      ASSERT_NE(einer, nullptr);
      EXPECT_EQ(einer->getBasisAufsteller(), q.getGrundAufsteller());
      ASSERT_NE(einer->getArray(), nullptr);
      // Each depth step moves a vertex one unit up and the camera shift toward the viewer.
      const float tiefe = einer->getArray()[0].z;
      if (nummer > 0)
      {
        EXPECT_NEAR(tiefe - letzteTiefe, 1.0f, 1e-3f) << nummer;
      }
      letzteTiefe = tiefe;
      ++nummer;
    }
    EXPECT_EQ(aufsteller.at(animationen.back()).size(), 4u);
  }
  // The three objects end with the block above, and the flag must be false again once they are
  // gone.
  EXPECT_FALSE(CGebaeudeTypGrafik::msVorgeladen) << "the next game's first object preloads again";
}

TEST(GebaeudeAnimationsAufstellerTest, LageZurGrundlinie)
{
  using L = CAufstellerGebaeudeAnimation::ELage;
  // The arguments are top edge, height and ground line. 50 starts on the line and lies on the
  // ground, 40 + 10 = 50 ends on it and stands, and 45 to 55 crosses it and overlaps.
  EXPECT_EQ(CAufstellerGebaeudeAnimation::getLage(50.0f, 10.0f, 50.0f), L::Liegend) << "top row on the line";
  EXPECT_EQ(CAufstellerGebaeudeAnimation::getLage(40.0f, 10.0f, 50.0f), L::Stehend) << "ending on the line";
  EXPECT_EQ(CAufstellerGebaeudeAnimation::getLage(45.0f, 10.0f, 50.0f), L::Ueberlappend);
}

TEST(GebaeudeZeichnerRechnungTest, PositionAufbauUndAufstieg)
{
  // One height level comes to about 30.68 units, so level 2 puts the building at 61.36 + 0.5 =
  // 61.86.
  const float stufe = 0.9f * 20.0f * 150.0f / 88.0f;
  const CFloatVektor3D oben = CGebaeudeZeichner::berechnePosition(CKoordinate(3, 4), 2);
  EXPECT_FLOAT_EQ(oben.getX(), 150.0f);
  EXPECT_FLOAT_EQ(oben.getY(), 300.0f);
  EXPECT_NEAR(oben.getZ(), 2.0f * stufe + 0.5f, 1e-3f);
  // By the sum above level 0 would give only 0.5; the lower bound lifts it to 6.5.
  EXPECT_FLOAT_EQ(CGebaeudeZeichner::berechnePosition(CKoordinate(1, 0), 0).getZ(), 6.5f)
    << "never below the highest water level";

  // Eight frames: five for the build-up, shown up to the fifth at 98 of 100.
  struct SFall
  {
    int laenge, q, frame;
  };
  // At 98 the frame reached is the length less three: 5 of 8 and 1 of 4. With 8 frames, 40 of 100
  // is two of the five, and a length of 3 leaves nothing for the build-up, so frame 0 stays.
  for (const SFall & f : {SFall{8, 0, 0}, SFall{8, 98, 5}, SFall{8, 40, 2}, SFall{4, 98, 1}, SFall{4, 0, 0}, SFall{3, 50, 0}})
    EXPECT_EQ(CGebaeudeZeichner::getAufbauFrame(f.laenge, f.q), f.frame) << f.laenge << " " << f.q;
  // The offset is the progress less 100, which gives -100 at 0 and -1 at 99; at 100 it would be 0,
  // but the upper bound holds it at -0.5.
  EXPECT_FLOAT_EQ(CGebaeudeZeichner::getAusbauVersatz(0), -100.0f);
  EXPECT_FLOAT_EQ(CGebaeudeZeichner::getAusbauVersatz(99), -1.0f);
  EXPECT_FLOAT_EQ(CGebaeudeZeichner::getAusbauVersatz(100), -0.5f) << "never higher than half a unit below its place";
  // The limit is exclusive: 10 is still refused and 11 is the first value allowed.
  EXPECT_FALSE(CGebaeudeZeichner::darfTonSpielen(10));
  EXPECT_TRUE(CGebaeudeZeichner::darfTonSpielen(11));
}

TEST(GebaeudeAnimationsKetteRechnungTest, AuslastungInGleitkommaBegrenzt)
{
  EXPECT_FLOAT_EQ(CGebaeudeAnimationsKette::getAuslastungInProzent(1, 3), 100.0f / 3.0f) << "no integer division";
  // A capacity of 0 must be caught before the division. The next two cases would come to 120 and
  // -30 and are cut to the range from 0 to 100.
  EXPECT_FLOAT_EQ(CGebaeudeAnimationsKette::getAuslastungInProzent(5, 0), 100.0f) << "no capacity counts as full";
  EXPECT_FLOAT_EQ(CGebaeudeAnimationsKette::getAuslastungInProzent(12, 10), 100.0f);
  EXPECT_FLOAT_EQ(CGebaeudeAnimationsKette::getAuslastungInProzent(-3, 10), 0.0f);
}

TEST_F(GebaeudeGrafikTest, PlatzierungsBildStehtAufDerGrundlinie)
{
  liste("\"Z\" %WeltDaten%z.ggd i.png\n\"Keins\" %WeltDaten%k.ggd i.png\n");
  ggd("z", "{ GrundGrafik: %Grafiken%z.png (0,0,150,200) }");
  ggd("k", "{ }");
  u.manager->initialisiere();
  // Two types with the same name use the same picture of 150 by 200, so only the extent moves the
  // reference point.
  const CGgTestTyp zwei("Z", 2, 2), fuenf("Z", 5, 5), keins("Keins", 1, 1);
  // Across it is half the width, 150 / 2 = 75. Down it is the height less 44 per field: 200 - 88 =
  // 112 for extent 2 and 200 - 220 = -20 for extent 5, where the negative value is kept and not
  // cut to 0.
  EXPECT_EQ(CGebaeudeCursor(zwei).getReferenzPunkt(), CFloatVektor2D(75.0f, 112.0f));
  EXPECT_EQ(CGebaeudeCursor(fuenf).getReferenzPunkt(), CFloatVektor2D(75.0f, -20.0f));
  CGebaeudeCursor ohne(keins);
  EXPECT_EQ(ohne.getTextur(), nullptr) << "no picture, nothing to show";
}

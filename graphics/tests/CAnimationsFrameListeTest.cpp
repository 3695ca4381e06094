#include "graphics/CAnimationsFrameListe.h"

#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/GleichGelesen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace
{
// Definition texts are Windows-1252: the degree sign after each direction is the single byte 176.
std::string cp1252(std::string text)
{
  for (std::size_t stelle = text.find("\xC2\xB0"); stelle != std::string::npos; stelle = text.find("\xC2\xB0", stelle))
    text.replace(stelle, 2, "\xB0");
  return text;
}

CAnimationsFrameListe lies(const std::string & text, bool * gelungen = nullptr)
{
  std::istringstream ein(cp1252(text));
  CAnimationsFrameListe liste;
  ein >> liste;
  if (gelungen)
    *gelungen = static_cast<bool>(ein);
  return liste;
}

CAnimationsFrame frame(int richtung, const std::string & bewegung, int nummer)
{
  CAnimationsFrame f;
  f.setAusrichtung(CGrad(richtung));
  f.setBewegungsTyp(bewegung);
  f.setSequenzNummer(nummer);
  return f;
}
} // namespace

TEST(CAnimationsFrameListeTest, GeneratorNummeriertJedeZeileAbDerErstenNummer)
{
  bool gelungen = false;
  const CAnimationsFrameListe liste = lies("Urlauber\n{\n  %Grafiken%urlauber.png 3 (16,40)\n  {\n"
                                           "    @ 32,48,3,2 [0° 90°] laufen 2,5\n"
                                           "    (0,96,32,48) 45° stehen 0\n  }\n}\n",
                                           &gelungen);
  ASSERT_TRUE(gelungen);
  EXPECT_EQ(liste.getName(), "Urlauber");
  ASSERT_EQ(liste.getAnzahlFrames(), 13);
  // Two rows (one per direction), three cells a row, each cell used for two consecutive numbers.
  for (int zeile = 0; zeile < 2; ++zeile)
    for (int k = 0; k < 6; ++k)
    {
      const CAnimationsFrame & f = liste.getFrameNachIndex(zeile * 6 + k);
      EXPECT_EQ(f.getSequenzNummer(), 5 + k);
      EXPECT_EQ(f.getAuschnitt(), CRechteck(k / 2 * 32, zeile * 48, 32, 48));
      EXPECT_EQ(f.getAusrichtung().getWinkel(), zeile * 90);
      EXPECT_EQ(f.getBewegeungsTyp(), "laufen");
    }
  const CAnimationsFrame & einzeln = liste.getFrameNachIndex(12);
  EXPECT_EQ(einzeln.getAuschnitt(), CRechteck(0, 96, 32, 48));
  EXPECT_EQ(einzeln.getAusrichtung().getWinkel(), 45);
  EXPECT_EQ(einzeln.getBewegeungsTyp(), "stehen");
  // Every frame takes its group's picture, period and reference point.
  for (int i = 0; i < liste.getAnzahlFrames(); ++i)
  {
    EXPECT_EQ(liste.getFrameNachIndex(i).getFrequenz(), 3u);
    EXPECT_EQ(liste.getFrameNachIndex(i).getReferenzPunkt(), CFloatVektor2D(16, 40));
    EXPECT_EQ(liste.getFrameNachIndex(i).getGrafikDateiName(), CDateiName("%Grafiken%urlauber.png").getName());
  }
  EXPECT_EQ(liste.getMaximaleSequenzNummer("laufen"), 11);
  EXPECT_EQ(liste.getMaximaleSequenzNummer("stehen"), 1);
  EXPECT_TRUE(liste.istBewegungsTypEnthalten("stehen"));
  EXPECT_FALSE(liste.istBewegungsTypEnthalten("Stehen"));
}

TEST(CAnimationsFrameListeTest, LeereListenGruppenUndGeneratorenErgebenKeineFrames)
{
  const char * texte[] = {
    "Leer { }",
    "Leer { a.png 1 (0,0) { } }",
    "Leer { a.png 1 (0,0) { @ 10,10,3,1 [0°] laufen 0,0 } }",
    "Leer { a.png 1 (0,0) { @ 10,10,0,1 [0°] laufen 1,0 } }",
    "Leer { a.png 1 (0,0) { @ 10,10,3,0 [0°] laufen 1,0 } }",
  };
  for (const char * text : texte)
  {
    bool gelungen = false;
    CAnimationsFrameListe liste = lies(text, &gelungen);
    EXPECT_TRUE(gelungen) << text;
    EXPECT_EQ(liste.getAnzahlFrames(), 0) << text;
    EXPECT_EQ(liste.getFrame(CGrad(0), "laufen", 0), nullptr) << text;
    EXPECT_EQ(liste.getMaximaleSequenzNummer("laufen"), 1) << text;
  }
}

TEST(CAnimationsFrameListeTest, WahlDesFramesNachNaechsterRichtungUeberNullGrad)
{
  struct SFall
  {
    std::vector<CAnimationsFrame> frames;
    int richtung;
    int sequenz;
    int erwartet; // index of the chosen frame
  };
  const SFall faelle[] = {
    // 350 degrees is 10 from 0 and 30 from 20, across the wrap.
    {{frame(20, "laufen", 0), frame(0, "laufen", 0)}, 350, 0, 1},
    {{frame(0, "laufen", 0), frame(340, "laufen", 0)}, 355, 0, 0},
    {{frame(10, "laufen", 0), frame(340, "laufen", 0)}, 355, 0, 1},
    // Equal distance: the earlier stays unless a later one has the wanted number.
    {{frame(80, "laufen", 0), frame(100, "laufen", 1)}, 90, 0, 0},
    {{frame(80, "laufen", 0), frame(100, "laufen", 1)}, 90, 1, 1},
    // The number never outweighs a nearer direction.
    {{frame(90, "laufen", 1), frame(180, "laufen", 0)}, 100, 0, 0},
    // Another movement kind is never chosen, however near.
    {{frame(180, "laufen", 0), frame(0, "stehen", 0)}, 0, 0, 0},
    {{frame(0, "stehen", 0), frame(180, "laufen", 0)}, 0, 0, 1},
  };
  for (const SFall & fall : faelle)
  {
    std::ostringstream text;
    text << "Wahl { a.png 1 (0,0) { ";
    for (const CAnimationsFrame & f : fall.frames)
      text << f.getAuschnitt() << ' ' << f.getAusrichtung() << ' ' << f.getBewegeungsTyp() << ' '
           << f.getSequenzNummer() << ' ';
    text << "} }";
    std::istringstream ein(text.str());
    CAnimationsFrameListe liste(ein);
    ASSERT_EQ(liste.getAnzahlFrames(), static_cast<int>(fall.frames.size()));
    const CAnimationsFrame * gewaehlt = liste.getFrame(CGrad(fall.richtung), "laufen", fall.sequenz);
    ASSERT_NE(gewaehlt, nullptr);
    EXPECT_EQ(gewaehlt, &liste.getFrameNachIndex(fall.erwartet)) << "Richtung " << fall.richtung;
  }
  EXPECT_FALSE(frame(0, "stehen", 0).istBesserAls(frame(90, "laufen", 0), CGrad(0), "laufen", 0));
}

TEST(CAnimationsFrameListeTest, GleichheitUndKopien)
{
  CAnimationsFrame a = frame(90, "laufen", 2);
  CAnimationsFrame b = a;
  b.setGrafikDateiName(CDateiName("anders.png"));
  b.setReferenzPunkt(CFloatVektor2D(3, 4));
  b.setFrequenz(7);
  EXPECT_TRUE(a == b);
  b.setSequenzNummer(3);
  EXPECT_FALSE(a == b);

  CAnimationsFrameListe quelle = lies("Quelle { a.png 2 (1,1) { @ 8,8,2,1 [0°] laufen 1,0 } }");
  CAnimationsFrameListe kopie(quelle);
  EXPECT_EQ(kopie.getName(), "");
  ASSERT_EQ(kopie.getAnzahlFrames(), 2);
  EXPECT_NE(&kopie.getFrameNachIndex(0), &quelle.getFrameNachIndex(0));
  EXPECT_TRUE(kopie.getFrameNachIndex(1) == quelle.getFrameNachIndex(1));
  // Assigned lists own their frames apart: both end without freeing a frame twice.
  CAnimationsFrameListe zugewiesen;
  zugewiesen = quelle;
  const CAnimationsFrameListe & selbst = zugewiesen;
  zugewiesen = selbst;
  EXPECT_EQ(zugewiesen.getName(), "Quelle");
  EXPECT_EQ(zugewiesen.getAnzahlFrames(), 2);
  EXPECT_NE(&zugewiesen.getFrameNachIndex(0), &quelle.getFrameNachIndex(0));
}

TEST(CAnimationsFrameListeTest, KaputteDefinitionenWerdenGemeldetUndNieUeberDasEndeGelesen)
{
  struct SFall
  {
    const char * text;
    bool gelungen; // whether the stream stays good
    int frames;
  };
  const SFall faelle[] = {
    // More rows than directions: the entry is refused, the rest of the text is read.
    {"K { a.png 1 (0,0) { @ 8,8,2,3 [0° 90°] laufen 1,0 (0,0,8,8) 0° stehen 0 } }", true, 1},
    // A negative column count breaks the rule of counts (it would arrive as a huge unsigned number).
    {"K { a.png 1 (0,0) { @ 8,8,-1,1 [0°] laufen 1,0 } }", false, 0},
    {"K { a.png 1 (0,0) { @ 8,8,2,1 [0°] laufen 1,2147483647 } }", true, 0},
    {"K { a.png 1 (0,0) { @ 2000000000,8,3,1 [0°] laufen 1,0 } }", true, 0},
    // Texts that end before their closing marks.
    {"K { a.png 1 (0,0) { (0,0,8,8) 0° stehen 0 ", false, 1},
    {"K { a.png 1 (0,0) { @ 8,8,2,1 [0° 90°", false, 0},
    {"K { a.png 1 (0,0) { (0,0,8,8) x stehen 0 } }", false, 0},
    {"K {", false, 0},
    {"", false, 0},
  };
  for (const SFall & fall : faelle)
  {
    CLogMitschnitt log;
    bool gelungen = true;
    const CAnimationsFrameListe liste = lies(fall.text, &gelungen);
    EXPECT_EQ(gelungen, fall.gelungen) << fall.text;
    EXPECT_EQ(liste.getAnzahlFrames(), fall.frames) << fall.text;
    if (fall.gelungen)
    {
      EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 1u) << fall.text;
    }
    else
    {
      // A broken text is named with the line where it broke.
      EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "Zeile 1: ")) << fall.text << "\n" << log.zeile(CLog::EStufe::Fehler, "");
    }
  }
}

// A bracket doubled or lost in an edit would read one group's frames into another or end the
// definition early: named with the line where it stands.
TEST(CAnimationsFrameListeTest, KlammerDoppeltOderVerlorenWirdMitZeileGenannt)
{
  const std::string kopf = "K\n{\n  a.png 1 (0,0)\n";
  for (const auto & [text, grund] : std::vector<std::pair<std::string, std::string>>{
         {kopf + "  { {\n    @ 8,8,1,1 [0°] laufen 1,0\n  }\n}\n", "Zeile 4: Animationsdefinition \"K\": die Gruppe a.png: \"}\" erwartet, \"{\" gefunden"},
         {kopf + "  {\n    @ 8,8,1,1 [0° laufen 1,0\n  }\n}\n", "Zeile 5: Animationsdefinition \"K\""},
         {kopf + "  {\n    @ 8,8,1,1 [0°] laufen 1,0\n", "Zeile 6: Animationsdefinition \"K\": die Gruppe a.png: \"}\" fehlt"}})
  {
    CLogMitschnitt log;
    bool gelungen = true;
    lies(text, &gelungen);
    EXPECT_FALSE(gelungen) << text;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, grund)) << text << "\n" << log.zeile(CLog::EStufe::Fehler, "");
  }
}

// The characters at bracket and separator places are taken whatever they are: another one there
// reads the same frames and is named with its line.
TEST(CAnimationsFrameListeTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  const auto text = [](const char * liste, const char * gruppe, const char * generator) {
    return cp1252(std::string("K\n") + liste + "\n  a.png 3 (16,40)\n  " + gruppe + "\n    " + generator +
                  "\n  }\n}\n");
  };
  const auto inhalt = [](const std::string & definition) {
    const CAnimationsFrameListe liste = lies(definition);
    std::ostringstream aus;
    for (int i = 0; i < liste.getAnzahlFrames(); ++i)
      aus << liste.getFrameNachIndex(i) << ' ' << liste.getFrameNachIndex(i).getFrequenz() << '\n';
    return aus.str();
  };
  const char * generator = "@ 32,48,3,2 [0° 90°] laufen 2,5";
  const std::string ueblich = text("{", "{", generator);
  pruefeGleichGelesen({{"die Klammer der Liste", ueblich, text("<", "{", generator), 2},
                       {"die Klammer der Gruppe", ueblich, text("{", "(", generator), 4},
                       {"der erste Trenner", ueblich, text("{", "{", "@ 32;48,3,2 [0° 90°] laufen 2,5"), 5},
                       {"der dritte Trenner", ueblich, text("{", "{", "@ 32,48,3|2 [0° 90°] laufen 2,5"), 5},
                       {"die Klammer der Richtungen", ueblich, text("{", "{", "@ 32,48,3,2 <0° 90°] laufen 2,5"), 5},
                       {"der Trenner der Nummern", ueblich, text("{", "{", "@ 32,48,3,2 [0° 90°] laufen 2;5"), 5}},
                      inhalt);
  EXPECT_EQ(lies(ueblich).getAnzahlFrames(), 12);
}

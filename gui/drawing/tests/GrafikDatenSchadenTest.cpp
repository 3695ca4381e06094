// The graphics data as shipped, damaged as an edit damages a file (each bracket and quote lost and
// doubled, each name the grammar knows misspelt, each number pushed beyond its range), read through
// the game's own readers: a damaged file that reads as something else than the whole one must be named
// in the log with its file and line. Holds for every shipped file of a kind, not one hand-picked case.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/CLogMitschnitt.h"
#include "foundation/tests/DatenSchaeden.h"
#include "graphics/CAnimation.h"
#include "graphics/CAnimationsTyp.h"
#include "graphics/IGrafikObjekt.h"
#include "gui/drawing/CAnimationsKettenGlied.h"
#include "gui/drawing/CGebaeudeGrafikDaten.h"
#include "gui/drawing/CGebaeudeGrafikDatenSammlung.h"
#include "gui/drawing/CGebaeudeTypAnimation.h"
#include "gui/drawing/CGestrueppZeichner.h"
#include "gui/drawing/CMobilZeichner.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "simulation/core/CNorveltManager.h"
#include "simulation/factories/CAnimationsFabrik.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

// Root of the shipped data in the source tree. The tests only read from here; the damaged copies
// are written below u.wurzel().
const fs::path gsDaten = fs::path(FERIANT_QUELLVERZEICHNIS) / "data";

// Returns the file's content byte for byte. A file that cannot be opened gives an empty string and
// no error here.
std::string gsText(const fs::path & pfad)
{
  // Binary mode keeps line ends as they are on disk, so the damage is applied to the shipped
  // bytes.
  std::ifstream ein(pfad, std::ios::binary);
  std::ostringstream text;
  text << ein.rdbuf();
  return text.str();
}

// A missing picture gives "-", so a picture lost through damage makes the text differ from that of
// the whole file.
std::string gsBild(const IGrafikObjekt * bild)
{
  if (bild == nullptr)
    return "-";
  std::ostringstream aus;
  aus << bild->getGrafikDateiName().getName() << bild->getAusschnitt();
  return aus.str();
}

// Builds a text to compare by: frequency, reference point, then the pictures in index order
// between brackets. Two types count as the same when these texts are equal, so a property not
// printed here cannot show up as changed.
std::string gsTyp(const CAnimationsTyp & typ)
{
  std::ostringstream aus;
  aus << typ.getFrequenz() << typ.getReferenzPunkt() << "[";
  for (int i = 0; i < typ.getAnzahlAnimationen(); ++i)
    aus << gsBild(typ.getGrafikObjekt(i)) << " ";
  return aus.str() + "]";
}

// What a building's graphics record holds, as the drawer asks for it.
std::string gsGebaeudeGrafik(CGebaeudeGrafikDaten & daten)
{
  std::ostringstream aus;
  // A record without special animation prints "-", so losing the animation changes the text just
  // as altering it does.
  aus << "Grund " << gsBild(daten.getGrundGrafik()) << " Spezial "
      << (daten.getSpezialAnimation() != nullptr ? gsTyp(daten.getSpezialAnimation()->getAnimationsTyp()) : "-");
  // Animations are printed in the order the record holds them; a swapped order therefore counts as
  // a changed reading.
  for (const CGebaeudeTypAnimation * animation : daten.getAnimationen())
  {
    aus << " Animation " << animation->getMinimalePause() << "/" << animation->getMaximalePause() << "/"
        << animation->getBasisBild() << animation->getEndBild() << "/" << animation->getMinimaleAuslastung() << "/"
        << animation->getInBesitzerFarbeEinfaerben();
    for (const auto & glied : animation->getGlieder())
    {
      aus << " <" << glied->getMinimalePause() << "/" << glied->getMaximalePause() << "/" << glied->getBasisBild();
      for (const auto & [bild, ton] : glied->getSounds())
        aus << " " << bild << ton;
      // A link without an animation of its own stays visible as "-" behind its pauses, base
      // picture and sounds.
      aus << "> " << (glied->getAnimation() != nullptr ? gsTyp(glied->getAnimation()->getAnimationsTyp()) : "-");
    }
  }
  return aus.str();
}

// The counts of one file's campaign: each damaged text read as the whole one, refused with its line,
// or changed without a word.
struct SSchadensBilanz
{
  // Damage that left the reading unchanged, whether or not something was logged.
  int gleich = 0;
  int gemeldet = 0;
  // Kind and line of each unreported damage, kept as text for the failure message.
  std::vector<std::string> still;
};

// Reads the whole text and each damaged one with `lies` (which returns what was read), and counts.
SSchadensBilanz pruefeSchaeden(const std::string & datei, const std::string & text, const std::set<std::string> & namen,
                               const std::function<std::string(const std::string &)> & lies)
{
  SSchadensBilanz bilanz;
  std::string ganz;
  {
    // The block ends this capture before the damaged readings open their own.
    CLogMitschnitt log;
    ganz = lies(text);
    // The undamaged text must read without errors, since its result is the yardstick for all that
    // follows. EXPECT is used because a function that returns a value cannot use ASSERT.
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), 0u) << datei << " as shipped: " << log.zeile(CLog::EStufe::Fehler, "");
  }
  for (const SDatenSchaden & schaden : erzeugeDatenSchaeden(text, namen, 15))
  {
    // A new capture for each damage, so that the error of an earlier one cannot vouch for a later
    // one.
    CLogMitschnitt log;
    const std::string gelesen = lies(schaden.text);
    // Equality is asked first: harmless damage needs no message. Only a changed reading must have
    // the file name and "Zeile " among its errors; lacking either, it goes to the silent cases.
    if (gelesen == ganz)
      ++bilanz.gleich;
    else if (log.enthaelt(CLog::EStufe::Fehler, datei) && log.enthaelt(CLog::EStufe::Fehler, "Zeile "))
      ++bilanz.gemeldet;
    else
      bilanz.still.push_back(schaden.art + " in Zeile " + std::to_string(schaden.zeile));
  }
  std::cout << datei << ": " << bilanz.gemeldet << " Schaeden mit Datei und Zeile gemeldet, " << bilanz.gleich
            << " ohne Folgen, " << bilanz.still.size() << " still\n";
  return bilanz;
}

// Fixture for the campaigns: it sets up the path placeholders the readers resolve, and pruefe
// turns the counts of one file into test results. GoogleTest builds a new fixture for each test,
// so files written in one test belong to that test's environment.
class GrafikDatenSchadenTest : public ::testing::Test
{
protected:
  GrafikDatenSchadenTest()
  {
    // The member u is already constructed when this body runs. The entries decide where the tests
    // must write: %WeltDaten%Flughafen.ggd means data/welt/Flughafen.ggd, which the tests write as
    // global/data/welt/Flughafen.ggd.
    u.wurzel().schreibe("global/data/config/PfadeVerzeichnis.cfg",
                        "{\n%ConfigDir% = benutzer/config/\n%WeltDaten% = data/welt/\n%Grafiken% = grafik/\n"
                        "%MetaAussehenDatei% = data/urlauber/metaaussehen.dat\n}\n");
    // Must follow the write, so that paths asked for from now on come from the file above.
    CPfadeVerzeichnis::zuruecksetzen();
  }
  void pruefe(const SSchadensBilanz & bilanz, const std::string & datei)
  {
    // Guards against an empty success: a reader that returned the same result for every text would
    // have no silent case, but no reported one either.
    EXPECT_GT(bilanz.gemeldet, 0) << datei;
    std::string still;
    for (const std::string & fall : bilanz.still)
      still += "\n  " + fall;
    EXPECT_TRUE(bilanz.still.empty()) << datei << ": damage read as something else without a word:" << still;
  }

  CPavrinTestUmgebung u;
};
} // namespace

// Every building graphics file that animates, and the airport's still picture.
TEST_F(GrafikDatenSchadenTest, GebaeudeGrafikDateien)
{
  // Both spellings, BASISBILD and BasisBild, are listed because the damage works on the names
  // given here.
  const std::set<std::string> namen = {"GrundGrafik:", "Animation:", "Animationskette:", "SpezialAnimation:",
                                       "GrafikObjekte", "BASISBILD", "BasisBild", "Sound", "MinPause", "MaxPause",
                                       "MINIMALFRAMESZWISCHENZWEIANIMATIONEN", "MINIMALAUSLASTUNG",
                                       "INBESITZERFARBEEINFAERBEN"};
  int dateien = 0;
  for (const auto & eintrag : fs::directory_iterator(gsDaten / "global/data/welt/gebaeude"))
  {
    const std::string text = gsText(eintrag.path());
    // The search for "Animation" also finds "Animationskette:" and "SpezialAnimation:". The
    // airport has to be let in by its file name.
    if (eintrag.path().extension() != ".ggd" ||
        (text.find("Animation") == std::string::npos && eintrag.path().filename() != "Flughafen.ggd"))
      continue;
    ++dateien;
    const std::string name = eintrag.path().filename().string();
    pruefe(pruefeSchaeden(name, text, namen,
                          [&](const std::string & inhalt) {
                            // Each damaged text overwrites the same file, and a new record is
                            // built from it. The file name stays the one looked for in the log.
                            u.wurzel().schreibe("global/data/welt/" + name, inhalt);
                            CGebaeudeGrafikDaten daten{CDateiName("%WeltDaten%" + name)};
                            return gsGebaeudeGrafik(daten);
                          }),
           name);
  }
  // Without a lower bound, a filter that matched nothing would let the test pass unnoticed.
  EXPECT_GE(dateien, 6);
}

TEST_F(GrafikDatenSchadenTest, GebaeudeGrafikListe)
{
  const std::string text = gsText(gsDaten / "global/data/welt/gebaeudegrafik.dat");
  // The names as listed, to ask the collection for each.
  std::vector<std::string> typen;
  // Captures what stands between two quotes, without the quotes. The names come from the whole
  // text, so an entry lost in a damaged one is still asked for.
  const std::regex name("\"([^\"]+)\"");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), name); it != std::sregex_iterator(); ++it)
    typen.push_back((*it)[1]);
  ASSERT_GE(typen.size(), 50u);
  // The empty set means no names to misspell here; the other kinds of damage remain.
  pruefe(pruefeSchaeden("gebaeudegrafik.dat", text, {},
                        [&](const std::string & inhalt) {
                          u.wurzel().schreibe("global/data/welt/gebaeudegrafik.dat", inhalt);
                          CGebaeudeGrafikDatenSammlung sammlung;
                          // The count catches an entry that damage has renamed or added, as the
                          // loop below asks only for the names of the whole file.
                          std::string gelesen = std::to_string(sammlung.getAnzahl());
                          for (const std::string & typ : typen)
                            if (const CGebaeudeGrafikDaten * daten = sammlung.getGebaeudeGrafikDaten(typ))
                              gelesen += " " + typ + "=" + daten->getDateiName().getName();
                          return gelesen;
                        }),
         "gebaeudegrafik.dat");
}

// The indicators over buildings (price level, closing, advertising) and the tools' animated cursors,
// as the animation factory reads them.
TEST_F(GrafikDatenSchadenTest, AnzeigerUndCursorAnimationen)
{
  CAnimationsFabrik & fabrik = u.manager->getNorveltManager().getAnimationsFabrik();
  // Runs on over both folders and all files, so no file name is used twice.
  int fall = 0;
  int anzeiger = 0;
  int cursor = 0;
  for (const char * ordner : {"grafik/gebaeude", "grafik/cursor"})
    for (const auto & eintrag : fs::directory_iterator(gsDaten / "global" / ordner))
    {
      const std::string name = eintrag.path().filename().string();
      // rfind with position 0 tests only the start of the name; both spellings of the prefix are
      // accepted.
      const bool istAnzeiger = name.rfind("Anzeiger", 0) == 0 || name.rfind("anzeiger", 0) == 0;
      if (eintrag.path().extension() != ".txt" || (std::string(ordner) == "grafik/gebaeude" && !istAnzeiger))
        continue;
      ++(istAnzeiger ? anzeiger : cursor);
      // The log is searched for the plain name. It still matches, because the file written as,
      // say, "17_" + name contains it.
      pruefe(pruefeSchaeden(name, gsText(eintrag.path()), {"GrafikObjekte"},
                            [&](const std::string & inhalt) {
                              // A name of its own each time: the factory keeps what it read once.
                              const std::string datei = std::string(ordner) + "/" + std::to_string(++fall) + "_" + name;
                              u.wurzel().schreibe("global/" + datei, inhalt);
                              return gsTyp(fabrik.getPrototyp(CDateiName(datei)));
                            }),
             name);
    }
  // The indicators are a fixed set, so one more or less fails here; for the cursors a minimum is
  // enough and new ones may join.
  EXPECT_EQ(anzeiger, 4);
  EXPECT_GE(cursor, 30);
}

TEST_F(GrafikDatenSchadenTest, GestrueppDaten)
{
  std::set<std::string> namen = {"Variationen:", "eof", "baum", "palme", "busch"};
  const std::string text = gsText(gsDaten / "global/grafik/gestruepp/gestruepp.ggd");
  std::istringstream woerter(text);
  // Adds the picture names used in the file to the words to misspell. The size check keeps a bare
  // ".png" out, while "a.png" with its five characters is taken.
  for (std::string wort; woerter >> wort;)
    if (wort.size() > 4 && wort.compare(wort.size() - 4, 4, ".png") == 0)
      namen.insert(wort);
  pruefe(pruefeSchaeden("gestruepp.ggd", text, namen,
                        [](const std::string & inhalt) {
                          // This reader takes a stream, so nothing is written to disk; the file
                          // name passed along is the one expected in the log. The containers are
                          // new for each reading and hold nothing from the one before.
                          std::istringstream ein(inhalt);
                          CGestrueppZeichner::TReferenzPunkte punkte;
                          CGestrueppZeichner::TVariationen variationen;
                          CGestrueppZeichner::leseGestrueppDaten(ein, punkte, variationen, "gestruepp.ggd");
                          std::ostringstream aus;
                          for (const auto & [name, punkt] : punkte)
                            aus << name << punkt << " ";
                          for (const auto & [art, liste] : variationen)
                          {
                            aus << art << ":";
                            for (const auto & variation : liste)
                            {
                              aus << "[";
                              for (const auto & [nummer, versatz] : variation)
                                aus << nummer << versatz;
                              aus << "]";
                            }
                          }
                          return aus.str();
                        }),
         "gestruepp.ggd");
}

// The looks a group of guests or cars is drawn with; each look named has its motion sets.
TEST_F(GrafikDatenSchadenTest, MetaAussehen)
{
  const std::string text = gsText(gsDaten / "global/data/urlauber/metaaussehen.dat");
  std::set<std::string> teile;
  for (const auto & eintrag : fs::directory_iterator(gsDaten / "global/data/MotionSets"))
  {
    const std::string name = eintrag.path().filename().string();
    // The sets need no content here, they only have to exist: a group naming a look without one is
    // left out with an error, as MetaDateiLeseregeln checks.
    u.wurzel().schreibe("global/data/MotionSets/" + name, "{\n}\n");
    // Cuts three characters in front and four behind: "MS_x.txt" has eight, so substr(3, 1) leaves
    // "x". This relies on the files in the folder being named that way.
    teile.insert(name.substr(3, name.size() - 3 - 4));
  }
  pruefe(pruefeSchaeden("metaaussehen.dat", text, teile,
                        [&](const std::string & inhalt) {
                          u.wurzel().schreibe("global/data/urlauber/metaaussehen.dat", inhalt);
                          // Built after the write, since the drawer has the looks ready once
                          // constructed; a new one is needed for each damaged text.
                          CMobilZeichner zeichner;
                          std::string gelesen;
                          for (const auto & [meta, liste] : zeichner.getMetaAussehen())
                          {
                            // The braces keep an empty group, printed as its name and "{}", apart
                            // from a group that was left out.
                            gelesen += meta + "{";
                            for (const std::string & teil : liste)
                              gelesen += teil + " ";
                            gelesen += "}";
                          }
                          return gelesen;
                        }),
         "metaaussehen.dat");
}

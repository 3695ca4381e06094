/*
 * Checks how a file name with variables becomes the path that is stored, and how that path is then
 * split, streamed and found on disk. A test writes a register of variables and some files into a
 * temporary root, builds names and compares the stored text. The register and the setting folder
 * are shared by all names, and the register is kept once it has been loaded, so a test must write
 * it before the first name is resolved.
 */
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "foundation/tests/CLogMitschnitt.h"

#include <gtest/gtest.h>

#include <sstream>

namespace
{
class CDateiNameTest : public ::testing::Test
{
protected:
  // Register and setting folder are static state. They are cleared here and again in the
  // destructor, so that neither an earlier test nor a later one sees foreign values.
  CDateiNameTest()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }
  ~CDateiNameTest() override
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
  }

  // Adds the enclosing braces, so callers pass bare entries. A register that is already loaded
  // does not notice the new file.
  void schreibeRegister(const std::string & eintraege)
  {
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), "{\n" + eintraege + "}\n");
  }

  // As a member it exists before the constructor body runs and outlives the destructor body, so
  // both resets happen while the root is there.
  CTestDatenWurzel mWurzel;
};
} // namespace

TEST_F(CDateiNameTest, VariableWirdErsetztUndMedienordnerUmgeleitet)
{
  schreibeRegister("%D% = data/x/\r\n%C% = benutzer/config/\r\n%G% = global/data/x/\n");
  mWurzel.schreibe("data/x/da.txt", "");
  mWurzel.schreibe("global/data/x/nurglobal.txt", "");

  struct SFall
  {
    const char * name;
    const char * gespeichert;
  };
  // In the "%G%f" case the passed name holds no global/ yet, so its expansion global/data/x/f gets
  // the prefix a second time.
  for (const SFall & fall : {
         SFall{"%D%da.txt", "data/x/da.txt"},                     // found where the variable points
         SFall{"%D%nurglobal.txt", "global/data/x/nurglobal.txt"}, // else the global/ form
         SFall{"%D%fehlt.txt", "global/data/x/fehlt.txt"},         // also when it exists nowhere
         SFall{"%C%k.ini", "benutzer/config/k.ini"},               // no media folder: only expanded
         SFall{"%Unbekannt%k.ini", "%Unbekannt%k.ini"},            // unknown variables stay
         SFall{"%D%global/f", "%D%global/f"},                      // global/ in the name: stored as passed
         SFall{"%G%f", "global/global/data/x/f"},                  // judged before expansion
         SFall{"global/grafik/a.png", "global/grafik/a.png"},
         SFall{"grafik/ordner/", "global/grafik/ordner/"},
       })
    EXPECT_EQ(CDateiName(fall.name).getName(), fall.gespeichert) << fall.name;
}

TEST_F(CDateiNameTest, SettingOrdnerVorGlobal)
{
  schreibeRegister("%Grafiken% = grafik/\n");
  mWurzel.schreibe("strand/grafik/a.png", "");
  std::filesystem::create_directories(mWurzel.pfad() / "strand/grafik/unter");
  CDateiName::setWeltenPfad("strand/");
  EXPECT_EQ(CDateiName("grafik/a.png").getName(), "strand/grafik/a.png");
  EXPECT_EQ(CDateiName("%Grafiken%a.png").getName(), "strand/grafik/a.png");
  EXPECT_EQ(CDateiName("grafik/b.png").getName(), "global/grafik/b.png");
  // A directory never counts as an existing file.
  EXPECT_EQ(CDateiName("grafik/unter").getName(), "global/grafik/unter");
  // Already assigned to the setting: kept.
  EXPECT_EQ(CDateiName("strand/grafik/c.png").getName(), "strand/grafik/c.png");

  // The path is settled when the name is built: a.png existed under strand/ at that moment, and
  // the later setting only affects names built from text afterwards.
  const CDateiName a("grafik/a.png");
  CDateiName::setWeltenPfad("tiefsee/");
  // A copy names the same file, even after the setting changed.
  EXPECT_EQ(CDateiName(a).getName(), "strand/grafik/a.png");
}

TEST_F(CDateiNameTest, SchreibweiseAufDerPlatteWirdGefunden)
{
  schreibeRegister("%WeltDaten% = data/welt/\n");
  mWurzel.schreibe("global/Data/Welt/StrandWelt.DAT", "inhalt");
  mWurzel.schreibe("Strand/grafik/Baum.png", "");
  CDateiName::setWeltenPfad("strand/");

  const CDateiName welt("%WeltDaten%strandwelt.dat");
  // The name keeps the spelling that was asked for. Only the existence check and the opening go
  // looking for StrandWelt.DAT.
  EXPECT_EQ(welt.getName(), "global/data/welt/strandwelt.dat");
  EXPECT_TRUE(welt.existiertDatei());
  CDatei datei(welt);
  std::string wort;
  datei >> wort;
  EXPECT_EQ(wort, "inhalt");

  // The search for the setting's own file ignores case as well. If it did not,
  // Strand/grafik/Baum.png would be missed and the name would fall back to global/.
  EXPECT_EQ(CDateiName("grafik/baum.png").getName(), "strand/grafik/baum.png");
}

TEST_F(CDateiNameTest, NamensteileZerlegen)
{
  struct SFall
  {
    const char * name, *pfad, *dateiName, *ohneExtension, *extension;
  };
  // The extension starts at the first dot of the file name, hence "tar.gz". Without a dot it is
  // the whole file name, and an unknown variable in front is dropped from the parts.
  for (const SFall & fall : {
         SFall{"x/y/name.tar.gz", "x/y/", "name.tar.gz", "name", "tar.gz"},
         SFall{"x/LIESMICH", "x/", "LIESMICH", "LIESMICH", "LIESMICH"},
         SFall{"datei.txt", "", "datei.txt", "datei", "txt"},
         SFall{"%Fehlt%a/b.c", "a/", "b.c", "b", "c"},
         SFall{"%Fehlt%b.c", "", "b.c", "b", "c"},
         SFall{"x\\y.z", "", "x\\y.z", "x\\y", "z"}, // a backslash separates nothing
       })
  {
    const CDateiName name(fall.name);
    EXPECT_EQ(name.getPfad(), fall.pfad) << fall.name;
    EXPECT_EQ(name.getDateiName(), fall.dateiName) << fall.name;
    EXPECT_EQ(name.getDateiNameOhneExtension(), fall.ohneExtension) << fall.name;
    EXPECT_EQ(name.getExtension(), fall.extension) << fall.name;
  }

  CDateiName name("alt/datei.txt");
  name.setPfad("neu/");
  EXPECT_EQ(name.getName(), "neu/datei.txt");
}

TEST_F(CDateiNameTest, TextformMitLeeremNamen)
{
  schreibeRegister("%C% = benutzer/config/\n");
  std::ostringstream aus;
  // The empty name is written as a word of its own. Written as nothing, it would vanish between
  // the blanks and the next name would be read in its place.
  aus << CDateiName() << ' ' << CDateiName("%C%k.ini");
  EXPECT_EQ(aus.str(), "LeererDateiname benutzer/config/k.ini");

  std::istringstream ein(aus.str() + " %C%x.ini");
  CDateiName leer("vorher"), zweiter;
  ein >> leer >> zweiter;
  const CDateiName dritter(ein);
  EXPECT_EQ(leer.getName(), "");
  EXPECT_FALSE(leer.existiertDatei());
  EXPECT_EQ(zweiter.getName(), "benutzer/config/k.ini");
  EXPECT_EQ(dritter.getName(), "benutzer/config/x.ini"); // resolved again when read
}

TEST_F(CDateiNameTest, RegisterLetzterWertGiltUndFehlendeDateiWirdSpaeterGelesen)
{
  // No register file exists yet. This empty result is not kept, so the file written below is still
  // picked up.
  CPfadeVerzeichnis leer;
  EXPECT_EQ(leer.size(), 0);
  EXPECT_EQ(CDateiName("%A%f").getName(), "%A%f");

  schreibeRegister("%A% = erst/\n%B% = b/\n%A% = dann/\n");
  CPfadeVerzeichnis pfade;
  // Three entries make two variables, because the second %A% replaces the first.
  EXPECT_EQ(pfade.size(), 2);
  EXPECT_EQ(pfade.expandiere("%A%"), "dann/");
  EXPECT_EQ(pfade.expandiere("%X%"), "%X%");
  EXPECT_EQ(CDateiName("%A%f").getName(), "dann/f");

  // Loaded once: a changed file is not read again.
  schreibeRegister("%A% = wieder/\n");
  EXPECT_EQ(CDateiName("%A%f").getName(), "dann/f");
}

TEST_F(CDateiNameTest, KaputtesRegisterEndetAmDateiende)
{
  struct SFall
  {
    const char * inhalt;
    std::size_t fehler; // the missing brace, and the broken entry where there is one
  };
  // Each text lacks the closing brace, which is one error. A %B% without a value adds the second,
  // and %A% stays usable in all four cases.
  for (const SFall & fall : {SFall{"{ %A% = a/ %B% = b/", 1}, SFall{"{ %A% = a/ %B% =", 2}, SFall{"{ %A% = a/", 1},
                             SFall{"{ %A% = a/ %B%", 2}})
  {
    // Without this the register of the first case would stay loaded and the other texts would
    // never be read.
    CPfadeVerzeichnis::zuruecksetzen();
    mWurzel.schreibe(CPfadeVerzeichnis::getDateiName(), fall.inhalt);
    CLogMitschnitt log;
    CPfadeVerzeichnis pfade;
    EXPECT_EQ(pfade.expandiere("%A%"), "a/") << fall.inhalt;
    EXPECT_EQ(log.anzahl(CLog::EStufe::Fehler), fall.fehler) << fall.inhalt;
    EXPECT_TRUE(log.enthaelt(CLog::EStufe::Fehler, "PfadeVerzeichnis.cfg, Zeile 1: endet vor der schliessenden Klammer"));
  }
}

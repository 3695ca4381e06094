#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/tests/DatenDateiSchaeden.h"
#include "foundation/tests/GleichGelesen.h"
#include "foundation/tests/TestDatenWurzel.h"

#include <gtest/gtest.h>

#include <filesystem>

// The shipped register defines every variable the game uses; what the game writes lies under
// benutzer/, which git ignores, and the media values leave global/ to the redirection.
TEST(CPfadeVerzeichnisDatenTest, MitgeliefertesRegisterDefiniertJedeVariable)
{
  const std::filesystem::path vorher = std::filesystem::current_path();
  std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
  CPfadeVerzeichnis::zuruecksetzen();
  CDateiName::setWeltenPfad("");
  CPfadeVerzeichnis pfade;

  const char * const variablen[] = {
    "%Ingamemenue%", "%Startmenue%", "%ConfigDir%", "%LogDir%", "%DefaultsDir%", "%WeltDaten%", "%Szenarien%",
    "%SzenarioBilder%", "%Spielstaende%", "%Strassen%", "%Steuerelemente%", "%Grafiken%", "%AgentenGrafiken%",
    "%Wasser%", "%Untergrund%", "%Maps%", "%Gestruepp%", "%Filme%", "%Musik%", "%Data%", "%Autodaten%",
    "%TestWeltDatei%", "%UrlauberFabrikDatei%", "%StrassenTypVerzeichnisDatei%", "%SchienenTypenDatei%",
    "%SchienenTypenDateiNeu%", "%MetaAussehenDatei%", "%LFZFabrikDatei%", "%KFZFabrikDatei%", "%GebaeudeDatei%",
    "%DebugGebaeudeDatei%", "%EreignisKartenStapelDatei%", "%AnimationsTypenCache%", "%AnimationsTypenCacheNeu%",
    "%AnimationsManagerKonfiguration%", "%AnimationsFabrikDatei%", "%AngestelltenPrototypenDatei%",
    "%AngestelltenFabrikDatei%", "%Strassentyp2SchienenListeDatei%", "%TypDateien%"};
  for (const std::string variable : variablen)
  {
    const std::string wert = pfade.expandiere(variable);
    EXPECT_NE(wert, variable) << variable;
    EXPECT_EQ(wert.find("global/"), std::string::npos) << variable;
  }
  EXPECT_EQ(pfade.size(), static_cast<int>(std::size(variablen)));

  for (const char * beschreibbar : {"%ConfigDir%", "%LogDir%", "%Spielstaende%", "%Maps%"})
    EXPECT_EQ(CDateiName(std::string(beschreibbar) + "x").getName().rfind("benutzer/", 0), 0u) << beschreibbar;
  EXPECT_EQ(CDateiName("%DefaultsDir%konfiguration.ini").getName(), "global/data/config/vorgaben/konfiguration.ini");
  EXPECT_EQ(CDateiName("%WeltDaten%strandwelt.dat").getName(), "global/data/welt/strandwelt.dat");

  CPfadeVerzeichnis::zuruecksetzen();
  std::filesystem::current_path(vorher);
}

// The shipped register damaged line by line as an edit does it: every damage reads the same paths or
// is named with file and line. A variable misspelt or deleted, or a folder misspelt, is named where a
// file name asks for it ("das Pfadverzeichnis fehlt oder nennt ihn nicht", or the file that is not
// there), so those kinds are left out here.
TEST(CPfadeVerzeichnisDatenTest, SchaedenDesMitgeliefertenRegistersWerdenMitZeileGenannt)
{
  const std::string ausgeliefert = mitgelieferteDatei("global/data/config/PfadeVerzeichnis.cfg");
  const std::vector<std::string> zeilen = teileInZeilen(ausgeliefert);
  CTestDatenWurzel wurzel;
  const auto lies = [&](const std::string & text) {
    wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", text);
    CPfadeVerzeichnis::zuruecksetzen();
    CPfadeVerzeichnis pfade;
    return eintraegeJeZeile(zeilen, [&](const std::string & variable) { return pfade.expandiere(variable); });
  };
  const std::string ganz = lies(ausgeliefert);
  pruefeDatenDateiSchaeden(
    ausgeliefert, "PfadeVerzeichnis.cfg", lies,
    [&](const std::string & gelesen, int vorher) { return gleicheEintraegeBis(ganz, gelesen, vorher); },
    {"Name verschrieben", "letzter Name verschrieben", "Zeile geloescht"});
  CPfadeVerzeichnis::zuruecksetzen();
}

// The register's opening brace and the separator after a variable are taken whatever they are: the
// same paths, and the other character named with its line.
TEST(CPfadeVerzeichnisDatenTest, NichtGepruefteZeichenLesenSichWieDieUeblichen)
{
  CTestDatenWurzel wurzel;
  const auto lies = [&](const std::string & text) {
    wurzel.schreibe("global/data/config/PfadeVerzeichnis.cfg", text);
    CPfadeVerzeichnis::zuruecksetzen();
    CPfadeVerzeichnis pfade;
    return std::to_string(pfade.size()) + ' ' + CDateiName(std::string("%A%x")).getName() + ' ' +
           CDateiName(std::string("%B%y")).getName();
  };
  pruefeGleichGelesen({{"die oeffnende Klammer", "{\n%A% = a/\n%B% = b/\n}\n", "(\n%A% = a/\n%B% = b/\n}\n", 1},
                       {"der Trenner", "{\n%A% = a/\n%B% = b/\n}\n", "{\n%A% = a/\n%B% : b/\n}\n", 3}},
                      lies);
  EXPECT_EQ(lies("{\n%A% = a/\n%B% = b/\n}\n"), "2 a/x b/y");
  CPfadeVerzeichnis::zuruecksetzen();
}

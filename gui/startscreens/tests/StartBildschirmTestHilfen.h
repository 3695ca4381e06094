#pragma once

// Test aids of the start screens: a data root that reads the shipped data (through links) and keeps
// its own user folder and scenario maps, with the user-interface module on the recording engine,
// simulation parameters, a silent sound engine and a controller over an 800 by 600 screen.

#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "foundation/CViewRechteck.h"
#include "foundation/KKonstanten.h"
#include "foundation/tests/TestDatenWurzel.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/framework/views/CGlobal.h"
#include "gui/framework/views/CPavrinManager.h"
#include "gui/startscreens/CHauptMenueHinterGurndUndSteuerung.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CDummySpieler.h"

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

// The value lists the set-up screens read; short ones on purpose where a bound is tested.
inline const char * const mcStartTestSpinDaten = R"(Ganzzahlen
{
  Startgelder = { "G1"=100000 "G2"=250000 }
  Spielzeit = { "Z1"=10 "Z2"=20 "Z3"=40 }
}
Vektoren
{
}
Prozentwerte
{
}
Texte
{
  SiegBedingungenAuswahl = { "S0"="Keine" "S1"="SiegbedingungenFreiesSpielUrlauber" "S2"="SiegbedingungenFreiesSpielBilanzsumme" }
  SpielerAuswahlFreiesSpielErsterSpieler = { "P1"="Mensch" }
  SpielerAuswahlFreiesSpiel = { "F"="Frei" "C"="Computer" "G"="Geschlossen" "M"="Mensch" }
}
UrlauberMixturen
{
  UrlauberMixeFreiesSpiel = { "U1"={ UrlauberKomfort3 30 UrlauberKomfort4 30 UrlauberKomfort5 20 UrlauberKomfort3Wachstum 3 UrlauberKomfort4Wachstum 3 UrlauberKomfort5Wachstum 2 Flugtage { Mo 1 Di 1 Mi 1 Do 1 Fr 1 Sa 1 So 1 } } }
}
SpielEndeBedingungen
{
  SiegbedingungenFreiesSpielUrlauber = { "V1"=Gold Siegbedingungen: { Urlauber = N 0 J 500 } Silber Siegbedingungen: { Urlauber = N 0 J 300 } Bronze Siegbedingungen: { Urlauber = N 0 J 150 } "V2"=Gold Siegbedingungen: { Urlauber = N 0 J 2000 } Silber Siegbedingungen: { Urlauber = N 0 J 1200 } Bronze Siegbedingungen: { Urlauber = N 0 J 600 } }
  SiegbedingungenFreiesSpielBilanzsumme = { "B1"=Gold Siegbedingungen: { Bilanzsumme = 1000000 } Silber Siegbedingungen: { Bilanzsumme = 600000 } Bronze Siegbedingungen: { Bilanzsumme = 300000 } }
}
)";

class CStartBildschirmTestBasis : public ::testing::Test
{
protected:
  CStartBildschirmTestBasis() : CStartBildschirmTestBasis(mcStartTestSpinDaten) {}
  explicit CStartBildschirmTestBasis(const std::string & spinDaten)
  {
    verlinkeDaten();
    mWurzel.schreibe("benutzer/config/SpinButtonDaten.cfg", spinDaten);
    std::filesystem::copy_file(quelle() / "global/data/config/vorgaben/Ausmasse_Auto.cfg",
                               mWurzel.pfad() / "benutzer/config/Ausmasse_Auto.cfg");
    zuruecksetzen();
    CTonEngine::setSoundEngine(&ton);
    manager = std::make_unique<CPavrinManager>(&grafik);
    parameter = std::make_unique<CSimulationsParameter>();
  }
  ~CStartBildschirmTestBasis() override
  {
    steuerung.reset();
    CSLSimulation::beenden();
    ASpieler::loeschAlleSpielerAusListe();
    parameter.reset();
    manager.reset();
    CTonEngine::setSoundEngine(nullptr);
    for (const char * flag : {"Editieren", "ErsteTutorialSofortStarten"})
      CHelfer::schalteGlobalesFlagAus(flag);
    CPavrinManager::setStarteZumSzenarioDurch("Nein");
    CPavrinManager::setSpielZuende(false);
    CPavrinManager::setMitwirkendeZeigen(false);
    zuruecksetzen();
  }

  static std::filesystem::path quelle() { return std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data"; }

  void baueSteuerung()
  {
    steuerung = std::make_unique<CHauptMenueHinterGurndUndSteuerung>(CViewRechteck(CRechteck(0, 0, 800, 600)));
  }

  // A free-game scenario on a map of this root's scenario folder; its setting and player count come
  // from the beginning of the map file.
  std::unique_ptr<CSzenarioBeschreibung> szenario(const std::string & karte)
  {
    std::istringstream ein(
      "TypFreiesSpiel \"Testinsel\" \"Beschreibung\" \"Aufgabe\" " + karte +
      " LeererDateiname\n{ UrlauberKomfort3 40 UrlauberKomfort4 15 UrlauberKomfort5 5 UrlauberKomfort3Wachstum 4 "
      "UrlauberKomfort4Wachstum 2 UrlauberKomfort5Wachstum 1 Flugtage { Mo 1 Di 1 Mi 1 Do 1 Fr 2 Sa 3 So 1 } }\n"
      "Gold\nSiegbedingungen:\n{  }\nSilber\nSiegbedingungen:\n{  }\nBronze\nSiegbedingungen:\n{  }\n\n"
      "{\nStartGeldGesamt 50000\n}\n");
    auto s = std::make_unique<CSzenarioBeschreibung>();
    ein >> *s;
    EXPECT_TRUE(static_cast<bool>(ein)) << "Testszenario nicht lesbar";
    return s;
  }
  // A map file of the scenario folder that begins with these words.
  void karte(const std::string & name, const std::string & anfang) const
  {
    mWurzel.schreibe("global/data/szenarien/" + name, anfang);
  }

  // A left click at the point, through the root as the main view hands the states on.
  void klickeBei(IUnterView & wurzel, const CIntvector2D & punkt) { klickeDurchWurzel(wurzel, punkt, &tastatur); }

  const CTestDatenWurzel & wurzel() const { return mWurzel; }

  CTestDatenWurzel mWurzel;
  CAufzeichnendeGrafik grafik;
  CKnopfTestSoundEngine ton;
  CKnopfTestTastatur tastatur;
  std::unique_ptr<CPavrinManager> manager;
  std::unique_ptr<CSimulationsParameter> parameter;
  std::unique_ptr<CHauptMenueHinterGurndUndSteuerung> steuerung;

private:
  // Everything of the shipped data through links, except the user folder and the scenario folder,
  // whose files are linked one by one so that a test can add maps of its own.
  void verlinkeDaten()
  {
    namespace fs = std::filesystem;
    const fs::path q = quelle();
    for (const fs::directory_entry & e : fs::directory_iterator(q))
    {
      const std::string name = e.path().filename().string();
      if (name == "benutzer" || name == "global")
        continue;
      fs::create_directory_symlink(e.path(), mWurzel.pfad() / name);
    }
    fs::create_directories(mWurzel.pfad() / "global/data/szenarien");
    for (const fs::directory_entry & e : fs::directory_iterator(q / "global"))
      if (e.path().filename() != "data")
        fs::create_directory_symlink(e.path(), mWurzel.pfad() / "global" / e.path().filename());
    for (const fs::directory_entry & e : fs::directory_iterator(q / "global/data"))
      if (e.path().filename() != "szenarien")
      {
        const fs::path ziel = mWurzel.pfad() / "global/data" / e.path().filename();
        if (e.is_directory())
          fs::create_directory_symlink(e.path(), ziel);
        else
          fs::create_symlink(e.path(), ziel);
      }
    for (const fs::directory_entry & e : fs::directory_iterator(q / "global/data/szenarien"))
      fs::create_symlink(e.path(), mWurzel.pfad() / "global/data/szenarien" / e.path().filename());
  }

  static void zuruecksetzen()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
    CUebersetzer::reset();
    CRechteckeVerzeichnis::zuruecksetzen();
    CGlobal::reset();
    CDateiName::setWeltenPfad("");
  }
};

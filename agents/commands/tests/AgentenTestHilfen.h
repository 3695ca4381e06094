#pragma once

// Test aids of the agents' library: a running game on the shipped data in a throw-away data root
// (the shipped setting folders linked in, so saves, maps and settings land in the throw-away
// "benutzer/"), the user-interface module on the recording engine, the game state, a drawn parent
// view and the agent command factory; and mouse presses on controls.

#include "agents/commands/CAgentenBefehlsFabrik.h"
#include "foundation/CBenutzerVerzeichnis.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/views/CGlobal.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/core/tests/CMitAnderenSpielen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// A music or ambience engine that writes what it is told ("Musik an", "Athmo 80") into a shared list.
class CAgentenTestMusik : public CStummeMusikEngine
{
public:
  CAgentenTestMusik(std::vector<std::string> & protokoll, std::string name)
    : mProtokoll(protokoll), mName(std::move(name))
  {
  }
  void setMusikZustand(bool an) override
  {
    zustand = an;
    mProtokoll.push_back(mName + (an ? " an" : " aus"));
  }
  bool getMusikZustand() override { return zustand; }
  void setVolume(CIntProzentWert lautstaerke) override
  {
    mProtokoll.push_back(mName + " " + std::to_string(lautstaerke.getWert()));
  }
  bool zustand = true;

private:
  std::vector<std::string> & mProtokoll;
  std::string mName;
};

// The same for the effects.
class CAgentenTestSound : public CKnopfTestSoundEngine
{
public:
  explicit CAgentenTestSound(std::vector<std::string> & protokoll) : mProtokoll(protokoll) {}
  void setSoundZustand(bool an) override
  {
    zustand = an;
    mProtokoll.push_back(std::string("Sound") + (an ? " an" : " aus"));
  }
  bool getSoundZustand() override { return zustand; }
  void setVolume(CIntProzentWert lautstaerke) override
  {
    mProtokoll.push_back("Sound " + std::to_string(lautstaerke.getWert()));
  }
  bool zustand = true;

private:
  std::vector<std::string> & mProtokoll;
};

// The shipped free beach scenario with another type word ("TypMultiPlayer", "TypSzenario").
inline CSzenarioBeschreibung * agentenTestSzenarioVomTyp(const std::string & typ)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) /
                      "data/global/data/szenarien/freiesspiel_strand.dat",
                    std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  text.replace(0, std::string("TypFreiesSpiel").size(), typ);
  std::istringstream strom(text);
  return new CSzenarioBeschreibung(strom);
}

// The shipped free beach scenario, as a network game when asked: its type word is replaced.
inline CSzenarioBeschreibung * agentenTestSzenario(bool netzwerk)
{
  std::ifstream ein(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) /
                      "data/global/data/szenarien/freiesspiel_strand.dat",
                    std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (netzwerk)
    text.replace(0, std::string("TypFreiesSpiel").size(), "TypMultiPlayer");
  std::istringstream strom(text);
  return new CSzenarioBeschreibung(strom);
}

class CAgentenTestSpiel
{
public:
  enum class EArt
  {
    OhneSzenario,
    Einzelspieler,
    Netzwerk,
    Szenario // the same map and set-up as a scenario game
  };

  explicit CAgentenTestSpiel(EArt art = EArt::Einzelspieler)
  {
    for (const char * ordner : {"global", "strand", "safari", "tiefsee"})
      std::filesystem::create_directory_symlink(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data" / ordner,
                                                mWurzel.pfad() / ordner);
    zuruecksetzen();
    CDateiName::setWeltenPfad("");
    // As the program does at start: the shipped layouts, value lists and dictionary into "benutzer/config".
    CBenutzerVerzeichnis::richteEin();
    CTonEngine::setSoundEngine(&ton);
    CTonEngine::setMusikEngine(&musik);
    CTonEngine::setAthmoEngine(&athmo);
    manager = std::make_unique<CPavrinManager>(&grafik);
    parameter = std::make_unique<CSimulationsParameter>();
    if (art == EArt::Szenario)
      parameter->setSzenarioBeschreibung(agentenTestSzenarioVomTyp("TypSzenario"));
    else if (art != EArt::OhneSzenario)
      parameter->setSzenarioBeschreibung(agentenTestSzenario(art == EArt::Netzwerk));
    gestartet = CSLSimulation::initialisiere(*parameter);
    if (gestartet)
      zustand = std::make_unique<CSpielZustand>();
    // A network game is one with others in it: the map's kind alone does not make it one.
    if (art == EArt::Netzwerk)
      mitAnderen = std::make_unique<CMitAnderenSpielen>();
    wurzel = std::make_unique<CTView>(CViewRechteck(CRechteck(0, 0, 800, 600), CIntvector2D(800, 600)));
    manager->getGUIFabrik()->dekoriereReal(wurzel.get(), CFloatVektor2D(1.0f, 1.0f));
    wurzel->erstelleEigeneZeichenflaeche(manager->getZeichenflaechenFabrik().getNullZeichenflaeche());
    fabrik = std::make_unique<CAgentenBefehlsFabrik>();
  }
  ~CAgentenTestSpiel()
  {
    mitAnderen.reset();
    fabrik.reset();
    wurzel.reset();
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    CTonEngine::setSoundEngine(nullptr);
    CTonEngine::setMusikEngine(nullptr);
    CTonEngine::setAthmoEngine(nullptr);
    CPavrinManager::setSpielZuende(false);
    CPavrinManager::setZurueckZumMenue(false);
    CPavrinManager::setStarteZumSzenarioDurch("Nein");
    CDateiName::setWeltenPfad("");
    zuruecksetzen();
  }
  CAgentenTestSpiel(const CAgentenTestSpiel &) = delete;
  CAgentenTestSpiel & operator=(const CAgentenTestSpiel &) = delete;

  // A press (and a release unless told otherwise) of the left button over the control.
  void druecke(IUnterView & view, bool shift = false)
  {
    halte(view, true, shift);
    halte(view, false, shift);
  }
  void halte(IUnterView & view, bool links, bool shift = false)
  {
    tastatur.reset();
    if (shift)
      tastatur.gehalten = {STastenBlick::shift};
    CMausZustand m(&tastatur);
    m.setLinks(links);
    m.setLinksGeradeGeaendert(true);
    m.setRelativeMausPosition(CIntvector2D(1, 1));
    m.setViewDieEingabeHat(&view);
    view.verteileMausEingabe(&m);
    tastatur.reset();
  }

  bool gibtDatei(const std::string & relativ) const { return std::filesystem::exists(mWurzel.pfad() / relativ); }
  const std::filesystem::path & pfad() const { return mWurzel.pfad(); }
  // The save files in the save folder.
  std::vector<std::string> spielstaende() const
  {
    std::vector<std::string> namen;
    std::error_code fehler;
    for (const auto & e : std::filesystem::directory_iterator(mWurzel.pfad() / "benutzer/spielstaende", fehler))
      if (e.path().extension() == ".sav")
        namen.push_back(e.path().filename().string());
    return namen;
  }

  std::unique_ptr<CMitAnderenSpielen> mitAnderen; // in a network game: the others playing along
  std::vector<std::string> tonProtokoll; // what the engines were told
  CAufzeichnendeGrafik grafik;
  CAgentenTestSound ton{tonProtokoll};
  CAgentenTestMusik musik{tonProtokoll, "Musik"};
  CAgentenTestMusik athmo{tonProtokoll, "Athmo"};
  CKnopfTestTastatur tastatur;
  std::unique_ptr<CPavrinManager> manager;
  std::unique_ptr<CSimulationsParameter> parameter;
  bool gestartet = false;
  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CTView> wurzel;
  std::unique_ptr<CAgentenBefehlsFabrik> fabrik;

private:
  static void zuruecksetzen()
  {
    CPfadeVerzeichnis::zuruecksetzen();
    CHelfer::reset();
    CUebersetzer::reset();
    CRechteckeVerzeichnis::zuruecksetzen();
    CGlobal::reset();
    CBenutzerVerzeichnis::zuruecksetzen();
  }

  CTestDatenWurzel mWurzel;
};

#pragma once

// Test aids of the in-game surface without a display: a game on the shipped data (the beach set-up of
// the default parameters) with the shipped layout and dictionary, the user-interface module on the
// recording engine, the game's application object, and keys and mouse states handed to the surface.

#include "app/CAnwendungFeriant.h"
#include "app/CSpieloberflaeche.h"
#include "foundation/CDatei.h"
#include "foundation/CDateiName.h"
#include "foundation/CHelfer.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "foundation/CRechteckeVerzeichnis.h"
#include "foundation/CUebersetzer.h"
#include "gui/framework/controls/tests/KnopfTestHilfen.h"
#include "gui/framework/input/CMausZustand.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/CSzenarioBeschreibung.h"
#include "simulation/core/ISimulationIntern.h"
#include "simulation/players/ASpieler.h"
#include "simulation/players/CComputerSpieler.h"
#include "simulation/players/CLokalerSpieler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

class CSpielAnwendungTestBasis : public ::testing::Test
{
protected:
  // With a scenario file (below the data root's path variables) its description is the game's.
  // With computer opponents, the seats are taken before the game is built, as the free game's set-up
  // takes them: the local player first, then each computer player.
  explicit CSpielAnwendungTestBasis(const char * szenario = nullptr, int computer = 0)
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CRechteckeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    CTonEngine::setSoundEngine(&ton);
    // Layout and dictionary as shipped, read where the program reads its copies.
    CPfadeVerzeichnis::setzeUm("%ConfigDir%", "data/config/vorgaben/");
    CUebersetzer::reset();
    CUebersetzer("TexteDeutsch");
    CRechteckeVerzeichnis().lade(CDateiName(std::string(CRechteckeVerzeichnis::getAutoDateiName())));
    CPfadeVerzeichnis::zuruecksetzen();
    manager = std::make_unique<CPavrinManager>(&grafik);
    parameter = std::make_unique<CSimulationsParameter>();
    if (szenario != nullptr)
    {
      CDatei datei{CDateiName(szenario)};
      if (!datei.is_open())
        return;
      parameter->setSzenarioBeschreibung(new CSzenarioBeschreibung(datei));
      if (computer > 0)
      {
        ASpieler::erstelle<CLokalerSpieler>();
        for (int i = 0; i < computer; ++i)
        {
          CComputerSpieler::erstelleEinen();
          CComputerSpieler::setParameterAusDerSezanrioBeschreibungFuerDenLetztenInDerListe(*parameter->getSzenarioBeschreibung());
        }
      }
    }
    gestartet = CSLSimulation::initialisiereUndStarte(*parameter);
    if (gestartet)
      anwendung = std::make_unique<CAnwendungFeriant>();
  }
  ~CSpielAnwendungTestBasis() override
  {
    anwendung.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    CTonEngine::setSoundEngine(nullptr);
    CRechteckeVerzeichnis::zuruecksetzen();
    CUebersetzer::reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }

  CSpieloberflaeche & oberflaeche() { return *anwendung->getSpieloberflaeche(); }
  CSpielZustand & zustand() { return *anwendung->getSpielZustandObjekt(); }
  ISimulationIntern & simulation() { return CSLSimulation::getSimulation(); }

  // One keyboard state through the surface's view tree: the keys held, of which all were just pressed.
  void tasten(const std::set<int> & codes)
  {
    tastatur.reset();
    tastatur.gehalten = codes;
    tastatur.gerade = codes;
    CTastaturZustand t(&tastatur);
    oberflaeche().verteileTastaturEingabe(&t);
  }
  void taste(int code) { tasten({code}); }
  // One keyboard state with the keys held but none just pressed.
  void halte(const std::set<int> & codes)
  {
    tastatur.reset();
    tastatur.gehalten = codes;
    CTastaturZustand t(&tastatur);
    oberflaeche().verteileTastaturEingabe(&t);
  }

  CAufzeichnendeGrafik grafik;
  CKnopfTestSoundEngine ton;
  CKnopfTestTastatur tastatur;
  std::unique_ptr<CPavrinManager> manager;
  std::unique_ptr<CSimulationsParameter> parameter;
  bool gestartet = false;
  std::unique_ptr<CAnwendungFeriant> anwendung;

private:
  std::filesystem::path mVorher;
};

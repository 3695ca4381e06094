/*
 * Turns what the game state does into text that a test can compare line by line. A test first
 * builds the game, which sets the working folder and brings up engine, simulation and state in
 * that order, and then puts a recorder on the state. Each event runs a small lambda that appends
 * one line to the recorder's list. The recorder has to go before the state it watches, because its
 * destructor still calls that state. The working folder and the simulation are process-wide, so
 * two of these games must not overlap.
 */
#pragma once

// Test aids of the game state: a recorder that writes every event of the game state and its menu
// mode into one shared list as text, a mouse handler that only keeps the permitted area, and a
// running game on the shipped data with the game state made after it.

#include "foundation/CDateiName.h"
#include "foundation/CPfadeVerzeichnis.h"
#include "gui/framework/input/CEingabe.h"
#include "gui/framework/input/IMausVerarbeiter.h"
#include "gui/framework/tests/PavrinTestUmgebung.h"
#include "gui/gamestate/CSpielAnsicht.h"
#include "gui/gamestate/CSpielZustand.h"
#include "simulation/core/CSLSimulation.h"
#include "simulation/core/CSimulationsParameter.h"
#include "simulation/core/ISimulationIntern.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

// Adapter from a lambda to an event connection: the event calls aufrufen, which passes its
// argument on. An empty function would throw std::bad_function_call at the first event.
template <class A>
class CSzTestVerbindung1 : public CEreignisVerbindung1<A>
{
public:
  explicit CSzTestVerbindung1(std::function<void(A)> f) : mF(std::move(f)) {}
  void aufrufen(A a) override { mF(a); }

private:
  std::function<void(A)> mF;
};

template <class A, class B>
class CSzTestVerbindung2 : public CEreignisVerbindung2<A, B>
{
public:
  explicit CSzTestVerbindung2(std::function<void(A, B)> f) : mF(std::move(f)) {}
  void aufrufen(A a, B b) override { mF(a, b); }

private:
  std::function<void(A, B)> mF;
};

template <class T>
std::string szText(const T & wert)
{
  std::ostringstream aus;
  aus << wert;
  return aus.str();
}

// Every event of one game state, in firing order: "Modus 8", "Menue 0>3", "Gebaeude <ptr>" ...
class CSpielZustandMitschrift
{
public:
  // The connections are members and already built when the body registers their addresses. Events
  // fired before this point are not in the list.
  explicit CSpielZustandMitschrift(CSpielZustand & z) : mZ(z)
  {
    z.anmeldenAnEreignisAenderungSelektierterAngestellter(&mAngestellter);
    z.anmeldenAnEreignisAenderungSelektierterUrlauber(&mUrlauber);
    z.anmeldenAnEreignisAenderungSelektiertesGebaeude(&mGebaeude);
    z.anmeldenAnEreignisAenderungSpielAnsichtsPosition(&mPosition);
    z.anmeldenAnEreignisAenderungSpielAnsichtsPositionUmWieViel(&mPositionUm);
    z.anmeldenAnEreignisAenderungMapAusschnitt(&mAusschnitt);
    z.anmeldenAnEreignisAenderungZoomFaktor(&mZoom);
    z.anmeldenAnEreignisAenderungSpielModus(&mModus);
    z.anmeldenAnEreignisAenderungBeduerfnisModus(&mBeduerfnis);
    z.anmeldenAnEreignisAenderungOffenesMenue(&mMenue);
    z.anmeldenAnEreignisAenderungBauflaecheWirdAufgezogen(&mBauflaeche);
    z.getSpielMenueModus()->mEreignisAenderungSpielAnsichtsModus.anmelden(&mMenueModus);
  }
  // Takes back every registration of the constructor, so that the state keeps no pointer to a
  // destroyed member. A connection added above needs its counterpart here.
  ~CSpielZustandMitschrift()
  {
    mZ.abmeldenVonEreignisAenderungSelektierterAngestellter(&mAngestellter);
    mZ.abmeldenVonEreignisAenderungSelektierterUrlauber(&mUrlauber);
    mZ.abmeldenVonEreignisAenderungSelektiertesGebaeude(&mGebaeude);
    mZ.abmeldenVonEreignisAenderungSpielAnsichtsPosition(&mPosition);
    mZ.abmeldenVonEreignisAenderungSpielAnsichtsPositionUmWieViel(&mPositionUm);
    mZ.abmeldenVonEreignisAenderungMapAusschnitt(&mAusschnitt);
    mZ.abmeldenVonEreignisAenderungZoomFaktor(&mZoom);
    mZ.abmeldenVonEreignisAenderungSpielModus(&mModus);
    mZ.abmeldenVonEreignisAenderungBeduerfnisModus(&mBeduerfnis);
    mZ.abmeldenVonEreignisAenderungOffenesMenue(&mMenue);
    mZ.abmeldenVonEreignisAenderungBauflaecheWirdAufgezogen(&mBauflaeche);
    mZ.getSpielMenueModus()->mEreignisAenderungSpielAnsichtsModus.abmelden(&mMenueModus);
  }
  // A copy's lambdas would still hold the original's this pointer, and the addresses registered
  // with the state would still be the original's.
  CSpielZustandMitschrift(const CSpielZustandMitschrift &) = delete;
  CSpielZustandMitschrift & operator=(const CSpielZustandMitschrift &) = delete;

  std::vector<std::string> liste;
  // The list without the given kinds of entry ("Modus", "MenueModus" ...).
  std::vector<std::string> ohne(const std::vector<std::string> & arten) const
  {
    std::vector<std::string> rest;
    for (const std::string & e : liste)
    {
      // The space after the kind makes the match exact: "Menue" removes "Menue 0>3" but keeps
      // "MenueModus 0>1". With no kinds given, the result is a full copy.
      bool weg = false;
      for (const std::string & art : arten)
        weg = weg || e.rfind(art + " ", 0) == 0;
      if (!weg)
        rest.push_back(e);
    }
    return rest;
  }

private:
  // Writes no address, since addresses change from run to run and could not be compared with a
  // fixed text.
  static std::string zeiger(const void * p) { return p == nullptr ? "null" : "obj"; }

  CSpielZustand & mZ;
  CSzTestVerbindung1<CAngestellter *> mAngestellter{[this](CAngestellter * a) { liste.push_back("Angestellter " + zeiger(a)); }};
  CSzTestVerbindung1<CUrlauber *> mUrlauber{[this](CUrlauber * u) { liste.push_back("Urlauber " + zeiger(u)); }};
  CSzTestVerbindung1<IGebaeude *> mGebaeude{[this](IGebaeude * g) { liste.push_back("Gebaeude " + zeiger(g)); }};
  CSzTestVerbindung1<const CIntvector2D &> mPosition{
    [this](const CIntvector2D & p) { liste.push_back("Position " + szText(p)); }};
  CSzTestVerbindung1<const CIntvector2D &> mPositionUm{
    [this](const CIntvector2D & p) { liste.push_back("PositionUm " + szText(p)); }};
  CSzTestVerbindung1<const CRechteck &> mAusschnitt{
    [this](const CRechteck & r) { liste.push_back("Ausschnitt " + szText(r)); }};
  // This event delivers the new value first, unlike the menu events below: a change from 1 to 0.5
  // is written "Zoom 0.5<1".
  CSzTestVerbindung2<float, float> mZoom{[this](float neu, float alt) {
    liste.push_back("Zoom " + szText(neu) + "<" + szText(alt));
  }};
  CSzTestVerbindung1<int> mModus{[this](int m) { liste.push_back("Modus " + std::to_string(m)); }};
  CSzTestVerbindung1<TBeduerfnisTypen> mBeduerfnis{
    [this](TBeduerfnisTypen b) { liste.push_back("Beduerfnis " + std::to_string(static_cast<int>(b))); }};
  // Old value first, so opening menu 3 from menu 0 reads "Menue 0>3".
  CSzTestVerbindung2<TMenue, TMenue> mMenue{[this](TMenue alt, TMenue neu) {
    liste.push_back("Menue " + std::to_string(static_cast<int>(alt)) + ">" + std::to_string(static_cast<int>(neu)));
  }};
  // The std::string is needed because two plain character pointers cannot be added.
  CSzTestVerbindung1<bool> mBauflaeche{[this](bool b) { liste.push_back(std::string("Bauflaeche ") + (b ? "1" : "0")); }};
  CSzTestVerbindung2<TSpielansichtsModus, TSpielansichtsModus> mMenueModus{
    [this](TSpielansichtsModus alt, TSpielansichtsModus neu) {
      liste.push_back("MenueModus " + std::to_string(static_cast<int>(alt)) + ">" +
                      std::to_string(static_cast<int>(neu)));
    }};
};

// Keeps the permitted area; everything else does nothing.
class CSzTestMaus : public IMausVerarbeiter
{
public:
  void verarbeiteWndMausMsg(unsigned int, unsigned int, long) override {}
  void verarbeiteDIMaus() override {}
  CMausZustand * getErstenMausZustand() override { return nullptr; }
  void loescheErstenMausZustand() override {}
  void setViewDieEingabeHat(IView *) override {}
  void setZulaessigerMausBereich(const CRechteck & bereich) override { mBereich = bereich; }
  const CRechteck & getZulaessigerMausBereich() const override { return mBereich; }
  void aquiriereMaus() override {}
  void klickeLinks(CIntvector2D) override {}
  void klickeRechts(CIntvector2D) override {}

  // Starts at -1 in all four values, so a test can tell an area that was never set from one
  // starting at 0.
  CRechteck mBereich{-1, -1, -1, -1};
};

// A game on the shipped data (the beach set-up of the default parameters) with the user-interface
// module on the recording engine (800 by 600); the game state is made after the simulation, the
// game view (1024 by 768 unless told otherwise) only when a test asks for it.
class CSpielZustandSpiel
{
public:
  // The folder is switched before anything is built, so relative paths resolve in the data folder
  // from the start. If the simulation does not start, gestartet stays false and zustand stays
  // null, so a test checks gestartet first.
  CSpielZustandSpiel()
  {
    mVorher = std::filesystem::current_path();
    std::filesystem::current_path(std::filesystem::path(FERIANT_QUELLVERZEICHNIS) / "data");
    CPfadeVerzeichnis::zuruecksetzen();
    CDateiName::setWeltenPfad("");
    manager = std::make_unique<CPavrinManager>(&grafik);
    parameter = std::make_unique<CSimulationsParameter>();
    gestartet = CSLSimulation::initialisiere(*parameter);
    if (gestartet)
      zustand = std::make_unique<CSpielZustand>();
  }
  // Undoes the set-up in reverse. The explicit resets matter: left to the members' own
  // destruction, view and state would only go after the simulation had ended.
  ~CSpielZustandSpiel()
  {
    ansicht.reset();
    zustand.reset();
    CSLSimulation::beenden();
    parameter.reset();
    manager.reset();
    CDateiName::setWeltenPfad("");
    CPfadeVerzeichnis::zuruecksetzen();
    std::filesystem::current_path(mVorher);
  }
  CSpielZustandSpiel(const CSpielZustandSpiel &) = delete;
  CSpielZustandSpiel & operator=(const CSpielZustandSpiel &) = delete;

  void macheAnsicht(int breite = 1024, int hoehe = 768)
  {
    // When called again, the new view is complete before the old one is destroyed, so both exist
    // for a moment.
    ansicht = std::make_unique<CSpielAnsicht>(CViewRechteck(CRechteck(0, 0, breite, hoehe)), true);
  }
  ISimulationIntern & simulation() { return CSLSimulation::getSimulation(); }

  // Declared before manager, which holds a pointer to it, so it is built earlier and destroyed
  // later.
  CAufzeichnendeGrafik grafik;
  std::unique_ptr<CPavrinManager> manager;
  std::unique_ptr<CSimulationsParameter> parameter;
  bool gestartet = false;
  std::unique_ptr<CSpielZustand> zustand;
  std::unique_ptr<CSpielAnsicht> ansicht;

private:
  std::filesystem::path mVorher;
};

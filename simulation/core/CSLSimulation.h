#pragma once

#include "foundation/CEreignis0.h"
#include "foundation/CEreignisVerbindung0.h"
#include "simulation/NorveltAPI.h"
#include "simulation/core/ALokalerSpielerKlient.h"
#include "simulation/core/ASimulationsParameterKlient.h"

#include <memory>
#include <string>

class ASimulationsParameter;
class CDateiName;
class CSimulation;
class CSimulationsParameter;
class ISimulationIntern;

// The one entry point through which the program, the command brokers and the network layer
// create, pause and end the simulation of a game, and through which a game is saved and loaded.
// There is at most one simulation; it exists from initialisiere to beenden.
//
// Save games only ever go to "%Spielstaende%" under a plain base name ending in ".sav": a name
// that comes from a player or a peer can never reach another folder.
class NORVELT_API CSLSimulation : public ALokalerSpielerKlient, public ASimulationsParameterKlient
{
public:
  // Creates the simulation and lets it run. False as initialisiere.
  static bool initialisiereUndStarte(ASimulationsParameter & parameter);
  // Creates the simulation, paused. When the parameters name a save game that cannot be read to
  // its end, the half-read game is taken down again: false, with the reason in the log.
  static bool initialisiere(ASimulationsParameter & parameter);
  // Ends the game and deletes the players; nothing without a game.
  static void beenden();
  // A simulation must exist.
  static void pausiere(bool pausiert);
  static bool istPausiert();
  static ISimulationIntern & getSimulation();
  static CSimulation & getSimulationsObjekt();
  static bool istInitialisiert();
  static void anmeldenAnSimulationInitialisieren(CEreignisVerbindung0 * verbindung);
  static void abmeldenVonSimulationInitialisieren(CEreignisVerbindung0 * verbindung);
  // Fills the current map with a random landscape; no part of the program calls it.
  static void generiereZufallsMap();

  // A base name without folders, "..", or control characters, ending in ".sav".
  static bool istGueltigerSpielstandName(const std::string & name);
  // "%Spielstaende%" followed by the name; the caller checked the name.
  static CDateiName getSpielstandDateiName(const std::string & name);
  // Writes the running game to a temporary file beside the target, flushes it to the disk, reads it
  // back to check it and only then renames it over the target and flushes the folder: a failed save,
  // a kill or a power cut at any moment leaves the previous file or the new one whole.
  static bool speichereSpielstand(const std::string & name);
  // Reads the save into a fresh simulation; only when the whole file read does it replace the
  // running game, which otherwise goes on as it was. Paused afterwards, as a new game is.
  static bool ladeSpielstand(const std::string & name);
  // The same two steps on a file path as the operating system names it, for tools and tests.
  static bool speichereSpielstandUnter(const std::string & pfad);
  static bool ladeSpielstandVon(const std::string & pfad);
  // The save the running game was read from: the one named at its start or the one loaded since,
  // as it was named then; empty for a game begun from its scenario and when no game runs.
  static const std::string & getGeladenerSpielstand() { return geladenerSpielstand(); }
  // Why the last save failed, in one German sentence with the system's cause (read-only, full, no
  // permission); empty after a save that succeeded.
  static const std::string & getLetzterSpeicherFehler() { return letzterSpeicherFehler(); }

protected:
  CSLSimulation() = default;
  ~CSLSimulation() override = default;

private:
  static std::unique_ptr<CSimulation> & simulation();
  static std::unique_ptr<CSimulationsParameter> & parameterDesSpiels();
  static CEreignis0 & simulationInitialisieren();
  static std::string & geladenerSpielstand();
  static std::string & letzterSpeicherFehler();
  static bool scheitertSpeichern(const std::string & grund);
  // Replaces the running game by the one in the text; false (running game unchanged) when the
  // text does not read to its end.
  static bool ersetzeDurch(const std::string & text);
};

#pragma once

#include "gui/framework/PavrinAPI.h"

#include <functional>
#include <memory>
#include <string>

class CDateiName;
class CSzenarioBeschreibung;

// The one road from a start screen into a local game: the parameters get the scenario and a new
// setting object, the players are made, the start screens are marked finished and the initialisation
// command goes out, which with the local broker creates the simulation at once.
//
// Everything that can be checked is checked before anything changes (parameters, setting name); what
// fails after the command went out (no simulation came of it) is undone: the players made here are
// deleted and the start screens stay. A start screen that has started once starts nothing more.
class PAVRIN_API CSpielStarter
{
public:
  // Seats a game has at most, whatever a scenario file says.
  static constexpr int mcMaximaleSitze = 4;

  using TSpielerErstellung = std::function<void()>;

  // The copy becomes the parameters' scenario; the setting is made from its name. False, with a log
  // line, when the game did not come about.
  // With the player list the command carries the players' identities in seat order, as a network
  // game needs so that every machine rebuilds the same list.
  static bool starte(std::unique_ptr<CSzenarioBeschreibung> szenario, const std::string & weltName,
                     const TSpielerErstellung & erstelleSpieler, bool mitSpielerListe = false);

  // The road into a saved game: the parameters name the save file, no players are made (the save
  // brings them), and the initialisation command goes out. A save that cannot be read leaves the
  // start screens as they were; false, with a log line.
  static bool starteSpielstand(const CDateiName & datei);

  // A computer opponent set up from the scenario, or with the flag "Editieren" one more local player.
  // The editor flag changes the game outside the commands, which the other machines of a network
  // game would never see: there it counts for nothing. Otherwise a computer player with the
  // scenario's staff limits; the computer seats of a network game come from the network layer.
  static void erstelleComputerGegner(const CSzenarioBeschreibung & szenario, bool netzwerkSpiel);

  // Why the last start did not come about when a file every game needs is missing or broken: the page
  // that stays shows it; empty after a start that came about or failed otherwise.
  static const std::wstring & getLetzterStartFehler();

  // The two texts the trophy pictures are named by, mapped from the grades a chapter records; any
  // other grade names no picture (empty).
  static std::string getPokalBildName(const std::string & praefix, const std::string & grad);
};

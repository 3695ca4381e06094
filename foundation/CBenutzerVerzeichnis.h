#pragma once

#include "foundation/BrodminAPI.h"

#include <string>

// The user's configuration folder (%ConfigDir%) gets what the game ships in %DefaultsDir%, the way an
// installer would lay it out: files it lacks are copied; generated lists ("..._auto...") are renewed
// whenever the shipped ones differ, so a new dictionary reaches an existing installation. The user's
// own settings file is never overwritten (it is read from the defaults while the user has none).
//
// When the folder cannot be made or written (a read-only data root), the shipped files are copied
// into a fresh folder of the system's temporary directory and %ConfigDir% points there for the rest
// of the process: settings and dictionary still load, and nothing ever writes into the shipped
// folder. What the user changes in such a run is not kept.
class BRODMIN_API CBenutzerVerzeichnis
{
public:
  // Returns the number of files copied; errors are logged and leave the rest untouched.
  static int richteEin();
  // The folder this process uses in place of the user folder; empty while the user folder serves.
  static const std::string & getErsatzVerzeichnis();
  // Forgets the replacement (tests).
  static void zuruecksetzen();

  // Gives the player a name of his own: while "%ConfigDir%SpielerName.Dat" is missing, the system's
  // login name goes into it, as the name field would store it. Without a login name that makes a
  // name the file stays missing, so the game's "Spieler" stays. True when the file was written.
  static bool legeSpielerNamenAn();
  // The login name of the account running the game, as a player name: only the characters the name
  // field takes (letters A to Z and a to z, digits, the point; no blank, which would split it) and
  // no longer than a network name. Empty when none is left.
  static std::string alsSpielerName(const std::string & anmeldeName);

private:
  static int kopiereVorgaben(const std::string & vorgaben, const std::string & ziel);
  static int weicheAus(const std::string & benutzer, const std::string & vorgaben, const std::string & grund);
  static std::string & ersatz();
};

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

private:
  static int kopiereVorgaben(const std::string & vorgaben, const std::string & ziel);
  static int weicheAus(const std::string & benutzer, const std::string & vorgaben, const std::string & grund);
  static std::string & ersatz();
};

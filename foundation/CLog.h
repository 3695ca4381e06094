#pragma once

#include "foundation/BrodminAPI.h"

#include <functional>
#include <string>
#include <system_error>

// The program's log: errors about bad input and missing files land here instead of ending the game.
// Texts are narrow system text (Windows-1252 bytes); the terminal and the log file get them as UTF-8.
//
// Lines written before the program has announced itself (while the libraries load, or a constant
// asked for early) would otherwise come out before the program has said who it is and where its log
// goes. They are written with schreibeBeimLaden and held back: until the program's first line
// (beendeVorlauf), or, in a program that never announces itself, until its first ordinary line, a new
// receiver or the end of the process.
//
// A warning or error that repeats one of the last few warnings and errors on the terminal and in the
// file is counted instead of written again, and an info line that repeats the line right before it;
// the count follows as one line ("… 389 weitere Male: <line>") once the error has dropped out of those
// few (the info line: once another line comes), before the file changes, and at the end. A receiver
// gets every line.
class BRODMIN_API CLog
{
public:
  enum class EStufe
  {
    Debug, // chatter of the libraries below us: dropped unless FERIANT_LOG_DEBUG is set
    Info,
    Warnung,
    Fehler
  };

  using TEmpfaenger = std::function<void(EStufe, const std::string &)>;

  static void debug(const std::string & text);
  static void info(const std::string & text);
  static void warnung(const std::string & text);
  static void fehler(const std::string & text);
  static void schreibe(EStufe stufe, const std::string & text);
  // For lines of code that runs while the libraries load; see above.
  static void schreibeBeimLaden(EStufe stufe, const std::string & text);

  // From now on every line is held back until beendeVorlauf (the program calls this first thing,
  // so that nothing of its start-up comes before its first line).
  static void halteVorlaufZurueck();
  // Writes `ersteZeile` at its level, then every line held back, and lets later lines through.
  static void beendeVorlauf(EStufe stufe, const std::string & ersteZeile);

  // Replaces where log lines go (tests capture them); an empty receiver restores the terminal and
  // the file. Lines held back so far go to the old destination first.
  static void setEmpfaenger(TEmpfaenger empfaenger);

  // Info lines are quiet on the terminal unless asked for; warnings and errors always go out.
  static void setAusfuehrlich(bool ausfuehrlich);

  // Every line from now on also goes to this file (UTF-8, all levels), which is started afresh.
  // An empty path closes the file. False with a reason when it cannot be opened.
  static bool setDatei(const std::string & pfad, std::error_code & fehler);

  // Debug lines are dropped unless switched on (at start from the environment variable FERIANT_LOG_DEBUG).
  static void setDebug(bool an);

  // Back to the state of a fresh process: nothing held, no receiver, no file, quiet (tests).
  static void zuruecksetzen();
};

#pragma once

#include <filesystem>
#include <string>
#include <system_error>

// Where the program's log goes besides the terminal: "feriant.log" in the user folder, started afresh
// each run. The logs of the last few runs stay beside it ("feriant.1.log" is the run before, and so on);
// older ones are dropped, so the folder never grows.
class CProtokollDatei
{
public:
  static constexpr int mcAufbewahrteLaeufe = 5; // this run's file included

  // Makes the folder when it is missing, moves the older logs one place back, opens the new one as the log's file and returns its path.
  // Empty with the reason when the folder cannot take it; the log then stays on the terminal.
  static std::filesystem::path oeffne(const std::filesystem::path & ordner, std::error_code & fehler);

  // The name of the log `zurueck` runs back (0: this run); `basis` names other logs kept the same way
  // ("frames" for the frame times of each game).
  static std::string getName(int zurueck, const std::string & basis = "feriant");

  // Only the moving: the log of the oldest kept run is dropped.
  static void verschiebeAeltere(const std::filesystem::path & ordner, const std::string & basis = "feriant");
};

#pragma once

#include "simulation/NorveltAPI.h"

#include <cstddef>
#include <cstdint>
#include <string>

// The seal of a save file: a last line "Siegel: " and the check sum of all the text before that
// line (64-bit FNV-1a, 16 hex digits). A disk that lost a block, a copy cut short or a hand that
// edited the file changes the text but not the sum, and the save is refused as damaged before any
// of it is read, in words a player understands, instead of loading as another game. The sum only
// notices a change; it does not resist someone who means to forge a save.
//
// Saves written before the seal end with "]"; they carry no seal line and load as before. A text
// without the seal line that does not end so was cut short (the seal line is the first thing a cut
// takes) and is refused as damaged like a broken seal. The seal
// is the file's, not the game's: the game's text (operator<< of the simulation, the network's check
// sum of it) knows nothing of it.
class NORVELT_API CSpielstandSiegel
{
public:
  enum class EBefund
  {
    Versiegelt,   // the seal matched; it has been taken off the text
    Unversiegelt, // no seal line: a save of an earlier build
    Beschaedigt,  // a seal line that does not match the text (or is itself broken)
  };

  // The text with its seal line after it.
  static std::string versiegle(const std::string & text);
  // Checks the seal of a file's text and takes the seal line off, so that the text is the game's
  // again. A damaged text is left as it is.
  static EBefund oeffne(std::string & text);
  // The text without a last line that opens as a seal does, whether it matches or not (for the damage
  // tools, which seal again what they damaged).
  static std::string ohneSiegel(const std::string & text);
  // The same for a save about to be read from `datei`: a damaged one is logged and becomes the last
  // refusal (the load screen shows it); false then, and nothing must be read.
  static bool oeffneZumLesen(std::string & text, const std::string & datei);
  // Reads the file of a save whole: a regular file only (a folder, a device or a pipe is refused
  // without waiting on it) and no more than mcMaxBytes. A file that cannot be read is logged and
  // becomes the last refusal, "... laesst sich nicht oeffnen: " with the system's reason; false then.
  static bool leseDatei(const std::string & datei, std::string & text);

  // A save of the largest map (1024 x 1024 fields, each a line of a few dozen bytes) with every
  // guest the game allows stays far below this; anything larger is not a save of ours.
  static constexpr std::size_t mcMaxBytes = 512u * 1024u * 1024u;

  // Whether the last oeffneZumLesen found the file damaged (the runner ends with its own exit code).
  static bool warLetzterBeschaedigt();

  static std::uint64_t summe(const std::string & text);

private:
  static bool & letzterBeschaedigt();
};

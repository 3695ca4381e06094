#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

class CDateiName;

// The save and load commands name their file as the folder alias "%Spielstaende%" followed by a
// plain save name ending in ".sav"; nothing else reaches the file system through them.
class NORVELT_API CSpielstandBefehlsName
{
public:
  // The save name after the alias; empty, with a log line naming the command, for anything else.
  static std::string getSpielstandName(const std::string & befehl, const CDateiName * datei);
};

#pragma once

#include "foundation/BrodminAPI.h"

#include <functional>
#include <string>

// The program's log: errors about bad input and missing files land here instead of ending the game.
// Texts are narrow system text (Windows-1252 bytes); the terminal gets them as UTF-8.
class BRODMIN_API CLog
{
public:
  enum class EStufe
  {
    Info,
    Warnung,
    Fehler
  };

  using TEmpfaenger = std::function<void(EStufe, const std::string &)>;

  static void info(const std::string & text);
  static void warnung(const std::string & text);
  static void fehler(const std::string & text);
  static void schreibe(EStufe stufe, const std::string & text);

  // Replaces where log lines go (tests capture them); an empty receiver restores the terminal.
  static void setEmpfaenger(TEmpfaenger empfaenger);

  // Info lines are quiet unless asked for; warnings and errors always go out.
  static void setAusfuehrlich(bool ausfuehrlich);
};

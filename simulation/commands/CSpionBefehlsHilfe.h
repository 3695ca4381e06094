#pragma once

#include "simulation/NorveltAPI.h"

#include <iosfwd>
#include <string>

class CSpion;

// What the eight spy commands share: the money check of their price and the reading of the acting
// spy from a command text.
class NORVELT_API CSpionBefehlsHilfe
{
public:
  // Whether the spy's employer can pay the price; else the error text is "Nicht genug Geld". A spy
  // without employer cannot pay.
  static bool kannBezahlen(CSpion * spion, int preis);
  // A spy named in a command text: "#0" and spies that do not live here refuse the command.
  static std::istream & leseSpion(std::istream & ein, CSpion *& spion, const std::string & befehl);
};

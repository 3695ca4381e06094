#pragma once

#include "simulation/NorveltAPI.h"

#include <string>

class CBauFlaeche;
class CGebaeudeTyp;

// What a building's place lacks when the ground, the slope or the height refuse it, said the way a
// newcomer can act on: which ground lies there, which ground or slope the type needs, and the
// builder's tool that makes it, or that no tool does and another place must be found.
class NORVELT_API CBodenAnforderung
{
public:
  // The full reason for the placement rule's short one ("Falscher Untergrund", "Nicht eben genug",
  // "Falsche Hoehenstufe") on the area for the type (German, Windows-1252); empty for any other.
  static std::string beschreibe(const std::string & grund, const CBauFlaeche & flaeche, const CGebaeudeTyp & typ);
  // The ground kind's name in the game's setting ("Erde", "Fels", "Seegras", ...), and the builder's
  // tool that lays it, or null where none does.
  static const char * getUntergrundName(unsigned int untergrund);
  static const char * getWerkzeug(unsigned int untergrund);
};

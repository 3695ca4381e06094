#pragma once

#include "gui/framework/PavrinAPI.h"

class CSpielZustand;

// Access to the game state of a running game; the game state writes the pointer itself while it lives.
class PAVRIN_API ASpielZustandKlient
{
public:
  ASpielZustandKlient() = default;
  ASpielZustandKlient(const ASpielZustandKlient &) = default;
  ASpielZustandKlient & operator=(const ASpielZustandKlient &) = default;
  virtual ~ASpielZustandKlient() = default;

  static bool existiertSpielZustand() { return mpSpielZustand != nullptr; }

protected:
  static CSpielZustand & getSpielZustand() { return *mpSpielZustand; }

private:
  friend class CSpielZustand;

  static void setSpielZustand(CSpielZustand * zustand) { mpSpielZustand = zustand; }

  static CSpielZustand * mpSpielZustand;
};
